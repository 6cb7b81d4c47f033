#pragma once

#include <cstddef>
#include <cstdint>

namespace quil {

// How a map stores its entries. FourBpp: 2 bytes, tile in bits 0-9, flips in
// bits 10 and 11, palette in bits 12-15. EightBpp: 1 byte, the tile.
enum class ColourMode { FourBpp, EightBpp };

constexpr std::size_t EntryBytesOf(ColourMode mode)
{
    return mode == ColourMode::FourBpp ? 2 : 1;
}

constexpr bool HasFlipBits(ColourMode mode)
{
    return mode == ColourMode::FourBpp;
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

constexpr std::uint16_t PaintMask(PaintWhat what, ColourMode mode)
{
    if (mode != ColourMode::FourBpp)
        return 0x00ff;
    switch (what) {
    case PaintWhat::PaletteOnly:
        return kPaletteMask;
    case PaintWhat::FlipsOnly:
        return kFlipMask;
    case PaintWhat::All:
        break;
    }
    return 0xffff;
}

constexpr int TileOf(std::uint16_t entry, ColourMode mode)
{
    return mode == ColourMode::FourBpp ? entry & kTileMask : entry & 0xff;
}

}  // namespace quil
