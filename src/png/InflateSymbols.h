#pragma once

#include <array>
#include <cstdint>

#include "HuffmanDecodeTable.h"

namespace quil {

// What the symbols of the deflate codes mean, as decoding-table entries
// without their code lengths.
struct CodeBase {
    std::uint16_t base;
    std::uint8_t extraBits;
};

// Length codes 257-287; 286 and 287 copy nothing.
inline constexpr std::array<CodeBase, 31> kLengthCodes{{
    {3, 0}, {4, 0}, {5, 0}, {6, 0}, {7, 0}, {8, 0}, {9, 0}, {10, 0},
    {11, 1}, {13, 1}, {15, 1}, {17, 1}, {19, 2}, {23, 2}, {27, 2}, {31, 2},
    {35, 3}, {43, 3}, {51, 3}, {59, 3}, {67, 4}, {83, 4}, {99, 4}, {115, 4},
    {131, 5}, {163, 5}, {195, 5}, {227, 5}, {258, 0}, {0, 0}, {0, 0},
}};

// Distance codes 0-31; 30 and 31 reach back up to 65536 bytes as in Deflate64.
inline constexpr std::array<CodeBase, 32> kDistanceCodes{{
    {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 1}, {7, 1}, {9, 2}, {13, 2},
    {17, 3}, {25, 3}, {33, 4}, {49, 4}, {65, 5}, {97, 5}, {129, 6}, {193, 6},
    {257, 7}, {385, 7}, {513, 8}, {769, 8}, {1025, 9}, {1537, 9}, {2049, 10}, {3073, 10},
    {4097, 11}, {6145, 11}, {8193, 12}, {12289, 12}, {16385, 13}, {24577, 13},
    {32769, 14}, {49153, 14},
}};

inline constexpr unsigned kLiteralLengthSymbols = 288;
inline constexpr unsigned kDistanceSymbols = 32;
inline constexpr unsigned kCodeLengthSymbols = 19;
inline constexpr unsigned kEndOfBlockSymbol = 256;

// No stream with lengths of at most 258 expands more than this: a match of
// 258 bytes costs at least two bits.
inline constexpr unsigned kMaxDeflateExpansion = 1032;

// Main table sizes: most codes resolve in one lookup, and the tables stay
// small enough to build for every block.
inline constexpr unsigned kLiteralLengthRootBits = 11;
inline constexpr unsigned kDistanceRootBits = 10;
inline constexpr unsigned kCodeLengthRootBits = 7;

// The order in which a dynamic block sends the code-length code lengths.
inline constexpr std::array<std::uint8_t, kCodeLengthSymbols> kCodeLengthOrder{
    16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15};

constexpr std::uint32_t baseEntry(CodeBase code)
{
    return (std::uint32_t{code.base} << 16) | (std::uint32_t{code.extraBits} << 8);
}

constexpr std::array<std::uint32_t, kLiteralLengthSymbols> makeLiteralLengthEntries()
{
    std::array<std::uint32_t, kLiteralLengthSymbols> entries{};
    for (unsigned s = 0; s < kEndOfBlockSymbol; ++s)
        entries[s] = (s << 16) | HuffmanDecodeTable::kLiteral;
    entries[kEndOfBlockSymbol] = HuffmanDecodeTable::kEndOfBlock;
    for (unsigned k = 0; k < kLengthCodes.size(); ++k)
        entries[kEndOfBlockSymbol + 1 + k] = baseEntry(kLengthCodes[k]);
    return entries;
}

constexpr std::array<std::uint32_t, kDistanceSymbols> makeDistanceEntries()
{
    std::array<std::uint32_t, kDistanceSymbols> entries{};
    for (unsigned k = 0; k < kDistanceCodes.size(); ++k)
        entries[k] = baseEntry(kDistanceCodes[k]);
    return entries;
}

constexpr std::array<std::uint32_t, kCodeLengthSymbols> makeCodeLengthEntries()
{
    std::array<std::uint32_t, kCodeLengthSymbols> entries{};
    for (unsigned s = 0; s < kCodeLengthSymbols; ++s)
        entries[s] = s << 16;
    return entries;
}

inline constexpr auto kLiteralLengthEntries = makeLiteralLengthEntries();
inline constexpr auto kDistanceEntries = makeDistanceEntries();
inline constexpr auto kCodeLengthEntries = makeCodeLengthEntries();

}  // namespace quil
