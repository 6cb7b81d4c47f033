/*
 * Builds the tile set and palette files from formulas, so a test can work out any expected colour
 * instead of storing it. Files are opened through the form with scripted dialogs.
 */
#include "PaletteWindowTest.h"

#include <QBuffer>
#include <QComboBox>

#include <vector>

namespace quil {

void PaletteWindowTest::openTileSet()
{
    QImage image(32, 16, QImage::Format_Indexed8);
    QList<QRgb> table;
    // Entry 40 is (40, 215, 24).
    for (int i = 0; i < 256; ++i) table << qRgb(i, 255 - i, (i * 7) & 0xff);
    image.setColorTable(table);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 32; ++x) image.setPixel(x, y, static_cast<uint>((x * 5 + y * 11) % 256));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    OpenTileSet(*form, dialogs, files.file(QStringLiteral("tiles.png"), bytes));
    // Drops the records of this opening, so tests count only their own dialogs.
    dialogs.clearRecords();
}

// FileColour(1, 2) is (76, 65, 183); the masks wrap larger sums into a byte.
QRgb PaletteWindowTest::FileColour(int seed, int i)
{
    return qRgb((seed * 50 + i * 13) & 0xff, (i * 29 + 7) & 0xff, (seed + i * 91) & 0xff);
}

std::uint32_t PaletteWindowTest::Console(QRgb colour)
{
    // Five bits are kept and their top three repeated below, so 203 gives 200 | 6 = 206 and 255
    // stays 255.
    auto cut = [](int channel) { return static_cast<std::uint32_t>(((channel >> 3) << 3) | (channel >> 5)); };
    return 0xff000000u | (cut(qRed(colour)) << 16) | (cut(qGreen(colour)) << 8) | cut(qBlue(colour));
}

QString PaletteWindowTest::jascFile(const QString& name, int count, int seed)
{
    QByteArray text = "JASC-PAL\r\n0100\r\n" + QByteArray::number(count) + "\r\n";
    for (int i = 0; i < count; ++i) {
        const QRgb colour = FileColour(seed, i);
        text += QByteArray::number(qRed(colour)) + ' ' + QByteArray::number(qGreen(colour)) + ' ' +
                QByteArray::number(qBlue(colour)) + "\r\n";
    }
    return files.file(name, text);
}

void PaletteWindowTest::openPalette(const QString& path, int bank)
{
    // The bank must be selected before the menu action runs, as a 16-colour file goes into it.
    form->cmbPal->setCurrentIndex(bank);
    dialogs.queueFile(path);
    form->mnuOpenPalette->trigger();
}

PaletteRead PaletteWindowTest::ReadBack(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return PaletteRead::Failed({PaletteProblemKind::Unreadable});
    const QByteArray bytes = file.readAll();
    const std::vector<std::uint8_t> data(bytes.begin(), bytes.end());
    return ReadPaletteFile(data, QFile::encodeName(path).toStdString());
}

}  // namespace quil
