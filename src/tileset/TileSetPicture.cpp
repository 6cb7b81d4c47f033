#include "tileset/TileSetPicture.h"

#include "files/RegularFile.h"
#include "platform/DialogMessageReporter.h"
#include "platform/PictureArea.h"
#include "tileset/ImageCompleteness.h"
#include "window/PaletteColours.h"
#include "tileset/TileSetIndices.h"
#include "png/LoadPNG.h"

#include <QFile>
#include <QImageReader>

#include <optional>
#include <string>
#include <vector>

namespace quil {

namespace {

// A GIF's first image, with the colour table it uses, lies near the start
// of the file; no more than this is read to find it.
constexpr std::size_t kMaxGifTableReach = std::size_t{64} << 20;

bool LoadPng(const TileSetPictureTarget& target, const QString& path, TileSetSize probed)
{
    PictureArea& picture = target.picture;
    picture.setPictureSize(probed.width, probed.height);

    DialogMessageReporter reporter(picture.window());
    LoadPNG loader(&reporter);
    loader.PicBox(&picture.target());
    loader.SetToBkgrnd(true, 0, 0);
    loader.BackgroundPicture(&picture.target());
    loader.SetAlpha(false);
    loader.SetTrans(false);
    PngIndexCapture indices;
    loader.IndexSink(&indices);
    loader.OpenPNG(QFile::encodeName(path).toStdString());

    if (loader.ErrorNumber() != 0 || loader.Width() != probed.width || loader.Height() != probed.height) {
        return false;
    }
    target.colours.setTileSet(indices.take(picture.image()), picture.image());
    return true;
}

// A DIB is a bitmap file under another name, so both read as "bmp".
QByteArray QtFormatOf(TileSetKind kind)
{
    return kind == TileSetKind::Gif ? QByteArrayLiteral("gif") : QByteArrayLiteral("bmp");
}

bool LoadWithQt(const TileSetPictureTarget& target, const QString& path, TileSetKind kind, TileSetSize probed)
{
    const std::string name = QFile::encodeName(path).toStdString();
    if (!HoldsWholeImage(name, kind)) {
        return false;
    }
    // Qt's reader gets the file already opened as a regular file, so that
    // it never opens whatever the path may name by now.
    const std::optional<RegularFile> opened = RegularFile::Open(name);
    QFile file;
    if (!opened || !file.open(opened->Descriptor(), QIODevice::ReadOnly, QFileDevice::DontCloseHandle)) {
        return false;
    }
    QImageReader reader(&file, QtFormatOf(kind));
    // The header was probed as this kind; the decoder must be that kind too.
    reader.setAutoDetectImageFormat(false);
    const QImage image = reader.read();
    if (image.isNull() || image.size() != QSize(probed.width, probed.height)) {
        return false;
    }
    target.picture.setPicture(image);
    // A GIF's colour indices come from its file's colour table, read through
    // the same opened file.
    const std::vector<std::uint8_t> gifFile =
        kind == TileSetKind::Gif ? opened->ReadUpTo(kMaxGifTableReach).value_or(std::vector<std::uint8_t>{})
                                 : std::vector<std::uint8_t>{};
    target.colours.setTileSet(IndicesOfQtImage(image, gifFile), target.picture.image());
    return true;
}

}  // namespace

bool LoadTileSetPicture(const TileSetPictureTarget& target, const QString& path, TileSetKind kind, TileSetSize probed)
{
    if (kind == TileSetKind::Png) {
        return LoadPng(target, path, probed);
    }
    return LoadWithQt(target, path, kind, probed);
}

}  // namespace quil
