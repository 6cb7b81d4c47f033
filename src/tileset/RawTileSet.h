#pragma once

#include "convert/RawTileData.h"

#include <QString>

#include <optional>

namespace quil {

class TileSetHost;

// Console tile data files opened as tile sets (see RawTileNameOf).
bool HasRawTileName(const QString& path);

// Reads the file as tiles of the window's colour mode and makes them the
// tile set: their indices with a grey ramp for colour table, their own
// picture in the palette's colours (see PaletteColours::setRawTiles), shown
// in picTileSet with TileSetWidth and TileSetHeight set. A refusal changes
// nothing and says why.
std::optional<RawTilesRefusal> LoadRawTileSet(TileSetHost& host, const QString& path);

// The two halves of that: the file read as tiles of the window's mode, and
// tiles so read made the tile set.
RawTilesRead ReadRawTileSet(TileSetHost& host, const QString& path);
void ShowRawTileSet(TileSetHost& host, RawTilesRead read);

}  // namespace quil
