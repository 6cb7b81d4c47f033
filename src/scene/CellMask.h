#pragma once

#include <cstdint>

namespace quil {

// The 64 pixels of an 8 x 8 cell, one bit each: bit r * 8 + c for row r,
// column c. The composition keeps which pixels a layer shows and which are
// still free this way, a cell at a time.
using CellMask = std::uint64_t;

constexpr CellMask kWholeCell = ~CellMask{0};

// The pixels of the top-left `width` x `height` part of a cell.
constexpr CellMask CellPart(int width, int height)
{
    const CellMask row = (CellMask{1} << width) - 1;
    CellMask part = 0;
    for (int r = 0; r < height; ++r)
        part |= row << (8 * r);
    return part;
}

// XOR-ed with a pixel's bit number, these flip it within its cell.
constexpr int kHorizontalFlipXor = 7;
constexpr int kVerticalFlipXor = 56;

// The same pixels with the cell flipped as the XOR of a bit number says.
inline CellMask FlippedMask(CellMask mask, int flipXor)
{
    if (flipXor & kHorizontalFlipXor) {
        mask = ((mask >> 1) & 0x5555555555555555u) | ((mask & 0x5555555555555555u) << 1);
        mask = ((mask >> 2) & 0x3333333333333333u) | ((mask & 0x3333333333333333u) << 2);
        mask = ((mask >> 4) & 0x0f0f0f0f0f0f0f0fu) | ((mask & 0x0f0f0f0f0f0f0f0fu) << 4);
    }
    if (flipXor & kVerticalFlipXor)
        mask = __builtin_bswap64(mask);
    return mask;
}

// The pixels moved `dx` columns and `dy` rows (each -7 to 7); those moved
// out of the cell are gone.
inline CellMask ShiftedMask(CellMask mask, int dx, int dy)
{
    constexpr CellMask kColumn0 = 0x0101010101010101u;
    if (dx > 0)
        mask = (mask << dx) & (kColumn0 * ((0xffu << dx) & 0xffu));
    else if (dx < 0)
        mask = (mask >> -dx) & (kColumn0 * (0xffu >> -dx));
    if (dy > 0)
        mask <<= 8 * dy;
    else if (dy < 0)
        mask >>= -8 * dy;
    return mask;
}

// Bit c of the result: whether byte c of the eight (first in memory is
// column 0) is not 0 in the bits of `keep`.
inline unsigned NonZeroBytes(std::uint64_t bytes, std::uint64_t keep)
{
    bytes &= keep;
    const std::uint64_t high = (((bytes & 0x7f7f7f7f7f7f7f7fu) + 0x7f7f7f7f7f7f7f7fu) | bytes) & 0x8080808080808080u;
    return static_cast<unsigned>(((high >> 7) * 0x0102040810204080u) >> 56);
}

}  // namespace quil
