#pragma once

namespace quil {

// The kinds of file the editor opens, each through its own command.
enum class FileKind { TileSet, TileMap, Palette, Rom, Project };

}  // namespace quil
