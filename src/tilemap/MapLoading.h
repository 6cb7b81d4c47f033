#pragma once

#include "tilemap/bytes/MapFileFormat.h"

#include <QString>

#include <optional>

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

// Reads the map's own file again after another program changed it, without
// a message unless tookFileVersion (the user chose the file's version over
// unsaved changes) and the size can't be guessed. A file of the length a
// save of the map writes keeps the map's size and the marker; any other is
// sized as an open sizes it. Empty when read; otherwise why the map shown
// stays as it was, for the status bar.
QString ReloadTileMapFile(EditorWindow& form, const QString& path, bool tookFileVersion);

}  // namespace quil
