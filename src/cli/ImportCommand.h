#pragma once

#include <string>
#include <vector>

namespace quil {

// quil import IMAGE -o BASE ...: writes BASE.png (the tile set), BASE.bin
// (the map; .bin.lz or .bin.rl compressed), BASE.pal (JASC-PAL) and, when
// asked, BASE.c or BASE.s with BASE.h. Gives the counts.
std::string RunImport(const std::vector<std::string>& arguments);

}  // namespace quil
