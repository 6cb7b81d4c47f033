/*
 * Loads pictures through Qt and reduces them to plain arrays for the converters. ReadPicture fills
 * either indices with a colour table or direct pixels, depending on how the image is stored.
 * ReadTileSet builds on it, adding the size check and making the colours opaque.
 */
#include "cli/PictureFiles.h"

#include "cli/CommandFailure.h"
#include "cli/CommandFiles.h"

#include <QImage>

namespace quil {

namespace {

QImage LoadImage(const QString& path)
{
    const QByteArray bytes = ReadWholeFile(path);
    QImage image;
    // Qt recognises the format from the content, so the file's ending does not matter.
    if (!image.loadFromData(bytes) || image.isNull())
        throw CommandFailure{QStringLiteral("\"%1\" is no picture QUIL can read (PNG, BMP or GIF).").arg(path)};
    return image;
}

bool IsIndexed(const QImage& image)
{
    // One-bit pictures count as indexed too, as they carry a colour table. Greyscale ones do not
    // and are read as pixels.
    return image.format() == QImage::Format_Indexed8 || image.format() == QImage::Format_Mono ||
           image.format() == QImage::Format_MonoLSB;
}

}  // namespace

SourcePicture ReadPicture(const QString& path)
{
    QImage image = LoadImage(path);
    SourcePicture picture{image.width(), image.height(), {}, {}, {}};
    if (IsIndexed(image)) {
        // Brings one-bit images to one byte per pixel, which the row copy below depends on.
        image = image.convertToFormat(QImage::Format_Indexed8);
        for (const QRgb colour : image.colorTable()) picture.colourTable.push_back(colour);
        for (int y = 0; y < image.height(); ++y) {
            const uchar* row = image.constScanLine(y);
            // Copied row by row because QImage pads its scan lines to four bytes: a row 10 pixels
            // wide occupies 12 bytes, of which 10 are taken.
            picture.indices.insert(picture.indices.end(), row, row + image.width());
        }
        return picture;
    }
    // Gives four bytes per pixel with no transparency, so the cast to QRgb below fits the rows.
    image = image.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        picture.pixels.insert(picture.pixels.end(), row, row + image.width());
    }
    return picture;
}

TileSetPicture ReadTileSet(const QString& path)
{
    const SourcePicture picture = ReadPicture(path);
    if (picture.width % kTileSide != 0 || picture.height % kTileSide != 0)
        throw CommandFailure{QStringLiteral("The tile set is %1 x %2 pixels; its width and height must be multiples of 8.")
                                 .arg(picture.width)
                                 .arg(picture.height)};
    TileSetPicture tileSet;
    tileSet.indexed = picture.indexed();
    // The sheet gets its size even for a truecolour picture, whose indices are empty; rendering
    // uses that size to find tiles in `pixels`.
    tileSet.sheet = {picture.width, picture.height, picture.indices};
    // Table entries may carry alpha: 0x00ff0000 becomes 0xffff0000.
    for (const std::uint32_t colour : picture.colourTable) tileSet.colours.push_back(0xff000000u | colour);
    for (const std::uint32_t pixel : picture.pixels) tileSet.pixels.push_back(0xff000000u | pixel);
    return tileSet;
}

}  // namespace quil
