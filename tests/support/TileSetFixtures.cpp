/*
 * Makes tile set image files in a temporary folder and opens them in the main window. Test
 * pictures are computed from the tile number and the place within the tile, so that a misplaced
 * tile or pixel shows up as a wrong colour. They are encoded in memory, by Qt for BMP and PNG and
 * by the code here for GIF, and then written through file(), which gives back the path. Failures
 * throw std::runtime_error, so a test does not go on with a broken fixture.
 */
#include "support/TileSetFixtures.h"

#include "tilemap/MapHistory.h"

#include "app/frmMain.h"
#include "support/ScriptedDialogs.h"

#include <QAction>
#include <QBuffer>
#include <QFile>
#include <QHash>
#include <QVector>

#include <stdexcept>

namespace quil {

namespace {

constexpr int TileSize = 8;

// Numbers tiles row by row: at width 32, pixel (17, 9) is in tile 2 + 1 * 4 = 6. The width should
// be a multiple of 8, or a cut-off tile at the right edge shares its number with the first tile of
// the next row.
int TileAt(int width, int x, int y)
{
    return x / TileSize + (y / TileSize) * (width / TileSize);
}

QImage GifPattern(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Four different tiles of 64 colours make 256, exactly what a GIF palette can hold;
            // hence the tile number modulo 4.
            image.setPixel(x, y, TileSetFixtures::TilePixel(TileAt(width, x, y) % 4, x % 8, y % 8));
        }
    }
    return image;
}

QByteArray Saved(const QImage& image, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, format)) {
        throw std::runtime_error("Qt could not write the test image");
    }
    return bytes;
}

void AppendLittle16(QByteArray& bytes, int value)
{
    bytes.append(static_cast<char>(value & 0xff));
    bytes.append(static_cast<char>((value >> 8) & 0xff));
}

std::int32_t Little32At(const QByteArray& bytes, int offset)
{
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i) {
        // Goes from the highest byte down. The cast to an unsigned byte keeps values from 0x80 up
        // from being sign-extended over the bytes already gathered.
        value = (value << 8) | static_cast<std::uint8_t>(bytes[offset + i]);
    }
    return static_cast<std::int32_t>(value);
}

void PutLittle32(QByteArray& bytes, int offset, std::int32_t value)
{
    for (int i = 0; i < 4; ++i) {
        // Shifting the unsigned form gives the two's complement bytes of a negative value: -16 is
        // stored as f0 ff ff ff.
        bytes[offset + i] = static_cast<char>((static_cast<std::uint32_t>(value) >> (8 * i)) & 0xff);
    }
}

// Image data of 8-bit colour indexes as GIF LZW codes of 9 bits. A clear
// code every 128 codes keeps the table from growing past 9-bit codes, so no
// string ever needs to be looked up: each index is sent as its own code.
QByteArray LzwCodes(const QVector<std::uint8_t>& indexes)
{
    constexpr int ClearCode = 256;
    constexpr int EndCode = 257;
    // After a clear the first free code is 258, and 128 codes add at most 127 entries, up to 384.
    // That stays below 512, where codes would become 10 bits wide.
    constexpr int CodesPerClear = 128;
    QByteArray packed;
    std::uint32_t bitBuffer = 0;
    int bitCount = 0;
    auto put = [&](int code) {
        // Codes are packed from the lowest bit up. The first clear code, 256, gives the byte 0x00
        // and leaves one set bit; index 5 then goes in above it as 5 << 1, and the next byte is
        // 0x0b.
        bitBuffer |= static_cast<std::uint32_t>(code) << bitCount;
        bitCount += 9;
        while (bitCount >= 8) {
            packed.append(static_cast<char>(bitBuffer & 0xff));
            bitBuffer >>= 8;
            bitCount -= 8;
        }
    };
    for (int i = 0; i < indexes.size(); ++i) {
        if (i % CodesPerClear == 0) {
            put(ClearCode);
        }
        put(indexes[i]);
    }
    put(EndCode);
    // The last bits go out in a byte of their own, filled up with zero bits.
    if (bitCount > 0) {
        packed.append(static_cast<char>(bitBuffer & 0xff));
    }
    return packed;
}

// The LZW data cut into sub-blocks of at most 255 bytes, ended by an empty one.
QByteArray SubBlocks(const QByteArray& data)
{
    QByteArray blocks;
    // The length has to fit in the single byte before the data: 600 bytes become blocks of 255,
    // 255 and 90.
    for (int start = 0; start < data.size(); start += 255) {
        const QByteArray part = data.mid(start, 255);
        blocks.append(static_cast<char>(part.size()));
        blocks.append(part);
    }
    blocks.append('\0');
    return blocks;
}

}  // namespace

TileSetFixtures::TileSetFixtures()
{
    if (!dir_.isValid()) {
        throw std::runtime_error("no temporary folder for tile set files");
    }
}

QRgb TileSetFixtures::TilePixel(int tile, int x, int y)
{
    // Green tells the 64 places in a tile apart, since y * 4 stays below the step of 32 for x. Red
    // and blue carry the low 12 bits of the tile number, so colours repeat after 4096 tiles. Tile
    // 300 at (3, 2) gives red 44, green 104 and blue 24.
    return qRgb(tile & 0xff, x * 32 + y * 4, ((tile >> 8) & 0x0f) * 16 + 8);
}

QImage TileSetFixtures::TilePattern(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            image.setPixel(x, y, TilePixel(TileAt(width, x, y), x % 8, y % 8));
        }
    }
    return image;
}

QByteArray TileSetFixtures::BmpBytes(const QImage& image) { return Saved(image, "BMP"); }

QByteArray TileSetFixtures::PngBytes(const QImage& image) { return Saved(image, "PNG"); }

QByteArray TileSetFixtures::GifBytes(const QImage& image)
{
    QVector<QRgb> palette;
    QHash<QRgb, int> indexOf;
    QVector<std::uint8_t> indexes;
    indexes.reserve(image.width() * image.height());
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb colour = image.pixel(x, y);
            if (!indexOf.contains(colour)) {
                // Checked before a new colour is added, so an index never exceeds 255 and fits the
                // byte it is stored in.
                if (palette.size() == 256) {
                    throw std::runtime_error("a GIF holds at most 256 colours");
                }
                indexOf.insert(colour, static_cast<int>(palette.size()));
                palette.append(colour);
            }
            indexes.append(static_cast<std::uint8_t>(indexOf.value(colour)));
        }
    }
    // The header below announces 256 entries, so the table must be filled up even for a picture
    // with fewer colours.
    palette.resize(256, qRgb(0, 0, 0));

    QByteArray bytes("GIF89a");
    AppendLittle16(bytes, image.width());
    AppendLittle16(bytes, image.height());
    bytes.append(static_cast<char>(0xf7));  // global colour table of 256 entries
    bytes.append('\0');                      // background colour index
    bytes.append('\0');                      // no aspect ratio
    for (QRgb colour : palette) {
        bytes.append(static_cast<char>(qRed(colour)));
        bytes.append(static_cast<char>(qGreen(colour)));
        bytes.append(static_cast<char>(qBlue(colour)));
    }
    bytes.append(',');  // image descriptor: the whole screen, not interlaced
    AppendLittle16(bytes, 0);
    AppendLittle16(bytes, 0);
    AppendLittle16(bytes, image.width());
    AppendLittle16(bytes, image.height());
    bytes.append('\0');
    bytes.append('\x08');  // LZW minimum code size
    bytes.append(SubBlocks(LzwCodes(indexes)));
    bytes.append(';');
    return bytes;
}

QString TileSetFixtures::bmp(int width, int height, const QString& name)
{
    return write(width, height, name, "bmp", BmpBytes(TilePattern(width, height)));
}

QString TileSetFixtures::png(int width, int height, const QString& name)
{
    return write(width, height, name, "png", PngBytes(TilePattern(width, height)));
}

QString TileSetFixtures::gif(int width, int height, const QString& name)
{
    return write(width, height, name, "gif", GifBytes(GifPattern(width, height)));
}

QString TileSetFixtures::topDownBmp(int width, int height, const QString& name)
{
    QByteArray bytes = BmpBytes(TilePattern(width, height));
    constexpr int PixelDataOffsetField = 10;
    constexpr int HeightField = 22;
    const int dataStart = Little32At(bytes, PixelDataOffsetField);
    // Derived from the file size, so any padding at the end of a row is included. The height must
    // not be zero.
    const int rowBytes = (static_cast<int>(bytes.size()) - dataStart) / height;
    // A copy of the rows in their bottom-up order; reversing them in place would overwrite rows
    // that are still to be read.
    QByteArray rows = bytes.mid(dataStart);
    for (int row = 0; row < height; ++row) {
        const int fromRow = height - 1 - row;
        bytes.replace(dataStart + row * rowBytes, rowBytes, rows.mid(fromRow * rowBytes, rowBytes));
    }
    // A negative height is how a BMP says that its first stored row is the top one.
    PutLittle32(bytes, HeightField, -height);
    // With the usual default name this file would replace the one that bmp() writes for the same
    // size.
    return write(width, height, name.isEmpty() ? QStringLiteral("topdown.bmp") : name, "bmp", bytes);
}

QString TileSetFixtures::file(const QString& name, const QByteArray& bytes)
{
    const QString filePath = path(name);
    QFile out(filePath);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size()) {
        throw std::runtime_error("cannot write a test file");
    }
    return filePath;
}

QString TileSetFixtures::path(const QString& name) const { return dir_.filePath(name); }

QString TileSetFixtures::write(int width, int height, const QString& name, const char* kind,
                               const QByteArray& bytes)
{
    const QString fileName =
        name.isEmpty() ? QStringLiteral("%1x%2.%3").arg(width).arg(height).arg(QLatin1String(kind))
                       : name;
    return file(fileName, bytes);
}

void OpenTileSet(frmMain& form, ScriptedDialogs& dialogs, const QString& path)
{
    // The answer is queued just when the question about the changed map is expected. An unused one
    // would stay in the queue and answer some later message box.
    if (!form.State.TileSetPath.isEmpty() && form.History->IsChanged()) {
        dialogs.queueAnswer(AnswerNo);  // do not save the map first
    }
    // The answers must be queued before the trigger, which runs the command and its dialogs.
    dialogs.queueFile(path);
    form.mnuOpenTileSet->trigger();
}

}  // namespace quil
