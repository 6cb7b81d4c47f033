#pragma once

#include <cstdint>
#include <optional>

#include "convert/TileMode.h"

namespace quil {

struct ImportOptions {
    TileMode mode = TileMode::FourBpp;
    bool mergeIdentical = true;
    bool mergeFlipped = true;  // where the mode has flip bits
    // 0xRRGGBB; by default index 0 of an indexed picture, else the top-left
    // pixel's colour. An indexed picture keeps its indices only when this is
    // its colour 0.
    std::optional<std::uint32_t> transparent;
    bool startWithEmptyTile = true;  // tile 0 all colour 0
    int tileSetWidthTiles = 16;
};

}  // namespace quil
