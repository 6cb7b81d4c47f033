#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "convert/SourcePicture.h"
#include "convert/TileSheet.h"

namespace quil {

// A PNG, BMP or GIF picture: indexed pictures keep their indices and colour
// table, any other gives its pixels.
SourcePicture ReadPicture(const std::string& path);

// A tile set picture; `indexed` says whether `sheet` holds its own indices
// (and `colours` its table) or `pixels` its colours.
struct TileSetPicture {
    bool indexed = false;
    TileSheet sheet;
    std::vector<std::uint32_t> colours;  // 0xffRRGGBB
    std::vector<std::uint32_t> pixels;   // 0xffRRGGBB, when not indexed
};
TileSetPicture ReadTileSet(const std::string& path);

}  // namespace quil
