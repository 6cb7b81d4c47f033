#pragma once

#include "tilemap/bytes/MapFileFormat.h"

#include <optional>

class QString;

namespace quil {

class EditorWindow;

// "&Open TileMap": reads a map file into TileMapBytes(), guesses the map size
// from the file's length and the colour mode, and draws the map.
void mnuOpenTileMap_Click(EditorWindow& form);

// The command's steps after its dialog, for a path chosen another way
// (command line, drop, recent files). A tile set must be loaded.
// A size given (by a project) lays the entries out in rows of its width
// instead of guessing the size from the length.
void LoadTileMapFile(EditorWindow& form, const QString& path, std::optional<MapSize> knownSize = std::nullopt);

}  // namespace quil
