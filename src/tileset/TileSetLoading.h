#pragma once

#include <cstdint>
#include <span>

class QString;

namespace quil {

class TileSetHost;

// "Open Tile&Set": offers to save the map, asks for an image or console tile
// data, checks them against the colour mode, shows them in picTileSet,
// clears the map to tile 0 and enables the editor. A refused or unreadable
// file leaves the editor disabled and no tile set loaded.
void mnuOpenTileSet_Click(TileSetHost& host);

// The command for a path chosen another way (command line, drop, recent
// files): the offer to save, then the load. False when the user stopped at
// the offer, so nothing was loaded.
bool OpenTileSetFile(TileSetHost& host, const QString& path);

// Console tile data of the colour mode from elsewhere than a file (a ROM
// image), named so: checked first, so that data refused change nothing;
// then the offer to save and the load. Whether they were loaded.
bool OpenTileSetData(TileSetHost& host, std::span<const std::uint8_t> tiles, const QString& name);

// The load alone, for a caller that has settled what becomes of the map.
void LoadTileSetFile(TileSetHost& host, const QString& path);

// File > Open TileMap, Save TileMap and the separator after them shown:
// there is a tile set to open and save a map on.
void ShowMapCommands(TileSetHost& host);

}  // namespace quil
