#pragma once

#include <cstddef>
#include <cstdint>

namespace quil {

// How a map stores its entries. FourBpp: 2 bytes, tile in bits 0-9, flips in
// bits 10 and 11, palette in bits 12-15. EightBpp: 1 byte, the tile.
// EightBppText: 256-colour tiles in the 4BPP layout; the palette bits mean
// nothing to the console, so they are kept as found and painted as 0.
enum class ColourMode { FourBpp, EightBpp, EightBppText };

constexpr std::size_t EntryBytesOf(ColourMode mode)
{
    return mode == ColourMode::EightBpp ? 1 : 2;
}

constexpr bool HasFlipBits(ColourMode mode)
{
    return mode != ColourMode::EightBpp;
}

constexpr bool HasPaletteBits(ColourMode mode)
{
    return mode == ColourMode::FourBpp;
}

// The parts of a 2-byte entry.
constexpr std::uint16_t kTileMask = 0x03ff;
constexpr std::uint16_t kHorizontalFlipBit = 0x0400;
constexpr std::uint16_t kVerticalFlipBit = 0x0800;
constexpr std::uint16_t kFlipMask = kHorizontalFlipBit | kVerticalFlipBit;
constexpr std::uint16_t kPaletteMask = 0xf000;

// What a paint writes into a cell: the whole entry, or only some of its bits.
enum class PaintWhat { All, PaletteOnly, FlipsOnly };

// A whole-entry paint writes every bit of the brush's entry, palette bits
// included: a brush from the controls holds 0 there in the text mode, and a
// block copied from a map holds what that map held.
constexpr std::uint16_t PaintMask(PaintWhat what, ColourMode mode)
{
    if (mode == ColourMode::EightBpp)
        return 0x00ff;
    switch (what) {
    case PaintWhat::PaletteOnly:
        return HasPaletteBits(mode) ? kPaletteMask : 0;
    case PaintWhat::FlipsOnly:
        return kFlipMask;
    case PaintWhat::All:
        break;
    }
    return 0xffff;
}

constexpr int TileOf(std::uint16_t entry, ColourMode mode)
{
    return mode == ColourMode::EightBpp ? entry & 0xff : entry & kTileMask;
}

}  // namespace quil
