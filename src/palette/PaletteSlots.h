#pragma once

#include <cstddef>
#include <cstdint>

#include "palette/ConsolePalette.h"
#include "palette/IndexedImage.h"

namespace quil {

constexpr int kTilePixels = 8;

// The palette slot that shows a tile pixel of colour index `index`. In 4BPP
// mode a cell uses index & 15 within its bank of 16 slots, and index 0 of
// every bank is transparent, so it shows slot 0, the backdrop. In 8BPP mode
// the index is the slot.
constexpr int PaletteSlot(std::uint8_t index, int bank, bool fourBpp)
{
    if (!fourBpp) return index;
    const int inBank = index % kBankColours;
    return inBank == 0 ? 0 : bank * kBankColours + inBank;
}

// How one map cell shows a tile.
struct CellLook {
    int tile = 0;
    int bank = 0;
    bool flipHorizontal = false;
    bool flipVertical = false;
};

// The 8 x 8 slots of a cell into rows `stride` bytes apart. A tile the image
// does not have shows the backdrop.
void CellSlots(const IndexedImage& tiles, const CellLook& look, bool fourBpp, std::uint8_t* slots,
               std::ptrdiff_t stride);

}  // namespace quil
