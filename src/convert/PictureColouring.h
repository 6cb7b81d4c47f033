#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "convert/ImportOptions.h"
#include "convert/SourcePicture.h"

namespace quil {

// A picture as palette indices: in 4BPP mode each pixel's index is its
// cell's bank times 16 plus its slot in the bank (0 for transparent); in
// the 8BPP modes the palette slot itself.
struct ColouredPicture {
    std::vector<std::uint8_t> indices;
    std::vector<std::uint8_t> cellBanks;  // one a cell, in reading order; 0 in the 8BPP modes
    std::array<std::uint16_t, 256> palette{};
    int paletteColours = 0;
    int banks = 0;
    int colours = 0;
    std::optional<std::string> refusal;
};

// The picture's colours cut to 15 bits and fitted into the mode's palette:
// an indexed picture keeps its indices and colour table; any other gets a
// palette built from its colours with the transparent colour at slot 0 (of
// every bank in 4BPP mode). The picture's sides must be multiples of 8.
ColouredPicture ColourPicture(const SourcePicture& picture, const ImportOptions& options);

}  // namespace quil
