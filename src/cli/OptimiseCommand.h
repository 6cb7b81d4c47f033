#pragma once

#include <string>
#include <vector>

namespace quil {

// quil optimise TILESET MAP -o BASE ...: writes BASE.png (the tile set
// without copies) and BASE.bin (the map rewritten for it, compressed as the
// map was, as BASE.bin.lz or .bin.rl). Gives the counts.
std::string RunOptimise(const std::vector<std::string>& arguments);

}  // namespace quil
