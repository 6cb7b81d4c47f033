/*
 * Opens raw console tile data as a tile set in two steps that can also be used apart.
 * ReadRawTileSet turns the file into a tile sheet or a refusal without touching the window, and
 * ShowRawTileSet installs a sheet in the palette object, the picture and the stored size.
 */
#include "tileset/RawTileSet.h"

#include "tileset/TileSetHost.h"
#include "window/EditorModel.h"
#include "window/MenuItems.h"
#include "window/WindowControls.h"
#include "convert/ImportModes.h"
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

RawTilesRead ReadRawTileSet(TileSetHost& host, const QString& path)
{
    const std::optional<std::vector<std::uint8_t>> bytes = ReadFile(path);
    if (!bytes) {
        RawTilesRead unread;
        unread.refusal = RawTilesRefusal{RawTilesRefusal::Kind::Unusable, "The file can't be read."};
        return unread;
    }
    // The name is dereferenced directly, so callers must first have made sure with HasRawTileName
    // that the path has a raw tile name.
    return ReadRawTileFile(*bytes, *RawTileNameOf(NativeName(path)), TileModeOf(host.mode()));
}

std::optional<RawTilesRefusal> LoadRawTileSet(TileSetHost& host, const QString& path)
{
    RawTilesRead read = ReadRawTileSet(host, path);
    // Returning before ShowRawTileSet leaves the present tile set in place.
    if (!read.ok()) return read.refusal;
    ShowRawTileSet(host, std::move(read));
    return std::nullopt;
}

void ShowRawTileSet(TileSetHost& host, RawTilesRead read)
{
    // The ramp has as many greys as an index can select: one bank's worth for 4BPP tiles, the full
    // palette otherwise.
    const int colours = read.depth == RawTileDepth::FourBpp ? kBankColours : kPaletteColours;
    TileSheet& sheet = read.sheet;
    // This moves the indices out of the sheet; its width and height stay valid for the lines
    // below. ownPicture must be asked for afterwards to show the new tiles.
    host.model().Palette->setRawTiles({sheet.width, sheet.height, std::move(sheet.indices), GreyRamp(colours)});
    host.controls().picTileSet->setPicture(host.model().Palette->ownPicture());
    host.model().State.TileSetWidth = sheet.width;
    host.model().State.TileSetHeight = sheet.height;
}

}  // namespace quil
