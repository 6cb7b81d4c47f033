#include "tileset/RawTileSet.h"

#include "window/EditorWindow.h"
#include "tileset/ImportModes.h"
#include "files/RegularFile.h"
#include "palette/GreyRamp.h"
#include "platform/PictureArea.h"
#include "window/PaletteColours.h"

#include <QFile>

namespace quil {

namespace {

std::string NativeName(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

// One byte more than may be taken, so that a larger file is seen as such.
std::optional<std::vector<std::uint8_t>> ReadFile(const QString& path)
{
    const std::optional<RegularFile> file = RegularFile::Open(NativeName(path));
    if (!file) return std::nullopt;
    return file->ReadUpTo(kMaxRawTileFileBytes + 1);
}

}  // namespace

bool HasRawTileName(const QString& path)
{
    return RawTileNameOf(NativeName(path)).has_value();
}

RawTilesRead ReadRawTileSet(const EditorWindow& form, const QString& path)
{
    const std::optional<std::vector<std::uint8_t>> bytes = ReadFile(path);
    if (!bytes) {
        RawTilesRead unread;
        unread.refusal = RawTilesRefusal{RawTilesRefusal::Kind::Unusable, "The file can't be read."};
        return unread;
    }
    return ReadRawTileFile(*bytes, *RawTileNameOf(NativeName(path)), TileModeOf(form.Mode()));
}

std::optional<RawTilesRefusal> LoadRawTileSet(EditorWindow& form, const QString& path)
{
    RawTilesRead read = ReadRawTileSet(form, path);
    if (!read.ok()) return read.refusal;
    ShowRawTileSet(form, std::move(read));
    return std::nullopt;
}

void ShowRawTileSet(EditorWindow& form, RawTilesRead read)
{
    const int colours = read.depth == RawTileDepth::FourBpp ? kBankColours : kPaletteColours;
    TileSheet& sheet = read.sheet;
    form.Palette->setRawTiles({sheet.width, sheet.height, std::move(sheet.indices), GreyRamp(colours)});
    form.picTileSet->setPicture(form.Palette->ownPicture());
    form.State.TileSetWidth = sheet.width;
    form.State.TileSetHeight = sheet.height;
}

}  // namespace quil
