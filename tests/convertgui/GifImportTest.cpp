/*
 * Builds one random picture, stores it as a GIF and as a PNG with the same indices and colour
 * table, and runs both through the import command in two 8BPP modes. The command's output and the
 * three files it writes must be identical for both sources. This rests on AsTheGifKeepsIt
 * numbering the colours just as the GIF fixture does.
 */
#include "support/TileSetFixtures.h"

#include "cli/CommandRunner.h"

#include <QBuffer>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <random>

namespace quil {
namespace {

// The picture as the GIF fixture stores it: colours numbered in the order
// they first appear, the table filled up to 256 with black.
QImage AsTheGifKeepsIt(const QImage& picture)
{
    QImage indexed(picture.size(), QImage::Format_Indexed8);
    QList<QRgb> table;
    QHash<QRgb, int> indexOf;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb colour = picture.pixel(x, y);
            if (!indexOf.contains(colour)) {
                // The table's size before the append is the new colour's index, so hash and table
                // stay in step: pixels red, blue, red become 0, 1, 0. The picture may have at most
                // 256 colours.
                indexOf.insert(colour, static_cast<int>(table.size()));
                table << colour;
            }
        }
    while (table.size() < 256) table << qRgb(0, 0, 0);
    // The table has to be set before the pixels, because setPixel on an indexed image takes only
    // indices that the table holds.
    indexed.setColorTable(table);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) indexed.setPixel(x, y, static_cast<uint>(indexOf.value(picture.pixel(x, y))));
    return indexed;
}

QByteArray Read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// An indexed GIF imports exactly as the indexed PNG of the same indices and
// colour table does: its own indices and table, not a palette made anew.
TEST(GifImport, AnIndexedGifKeepsItsIndicesAndColourTableAsAPngDoes)
{
    // The fixed seed draws the same numbers in every run.
    std::mt19937 random(39);
    QImage picture(64, 32, QImage::Format_RGB32);
    QList<QRgb> colours;
    // Red runs from 8 to 240 and so is never 0, which keeps the picture's colours apart from the
    // black that fills the table. Steps of 8 survive the cut to 5 bits a channel unchanged.
    for (int i = 0; i < 39; ++i) colours << qRgb(8 + (random() % 30) * 8, (random() % 32) * 8, (random() % 32) * 8);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 64; ++x) picture.setPixel(x, y, colours[static_cast<int>(random() % 39)]);

    QTemporaryDir folder;
    const QString gif = folder.filePath(QStringLiteral("title.gif"));
    const QString png = folder.filePath(QStringLiteral("title.png"));
    QFile gifFile(gif);
    ASSERT_TRUE(gifFile.open(QIODevice::WriteOnly));
    gifFile.write(TileSetFixtures::GifBytes(picture));
    // Closing flushes the bytes to disk before the command opens the file.
    gifFile.close();
    ASSERT_TRUE(AsTheGifKeepsIt(picture).save(png));

    for (const char* mode : {"8bpp", "8bpp-text"}) {
        SCOPED_TRACE(mode);
        // Both modes use the bases g and p, so the second round writes over the files of the first
        // after they were compared.
        const auto import = [&](const QString& from, const QString& base) {
            return RunCommand({"import", from.toStdString(), "-o", folder.filePath(base).toStdString(), "--mode", mode});
        };
        const CommandOutcome fromGif = import(gif, QStringLiteral("g"));
        const CommandOutcome fromPng = import(png, QStringLiteral("p"));
        ASSERT_EQ(fromGif.exitCode, 0) << fromGif.error;
        ASSERT_EQ(fromPng.exitCode, 0) << fromPng.error;
        EXPECT_EQ(fromGif.output, fromPng.output);
        for (const char* suffix : {".png", ".bin", ".pal"})
            EXPECT_EQ(Read(folder.filePath(QStringLiteral("g") + suffix)), Read(folder.filePath(QStringLiteral("p") + suffix)))
                << suffix;
    }
}

}  // namespace
}  // namespace quil
