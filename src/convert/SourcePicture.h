#pragma once

#include <cstdint>
#include <vector>

namespace quil {

// A picture to import: either colour indices with their colour table (an
// indexed image) or 0x??RRGGBB pixels (alpha is not looked at), row by row.
struct SourcePicture {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;       // when not indexed
    std::vector<std::uint8_t> indices;       // when indexed
    std::vector<std::uint32_t> colourTable;  // 0x??RRGGBB; an index past it is black

    bool indexed() const { return !indices.empty(); }
};

}  // namespace quil
