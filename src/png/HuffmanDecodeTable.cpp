#include "HuffmanDecodeTable.h"

#include <array>
#include <cstring>

namespace quil {

namespace {

constexpr unsigned kMaxCodeLength = 15;

unsigned reverseBits(unsigned code, unsigned length)
{
    unsigned reversed = 0;
    for (unsigned i = 0; i < length; ++i) {
        reversed = (reversed << 1) | (code & 1);
        code >>= 1;
    }
    return reversed;
}

// Writes entry at every index whose low `length` bits are `start`, for
// `span` consecutive table slots.
void replicate(std::uint32_t* slots, unsigned span, unsigned start, unsigned length,
               std::uint32_t entry)
{
    for (unsigned i = start; i < span; i += 1u << length)
        slots[i] = entry;
}

// A symbol's entry for a code of the given length: the symbol's value and
// flags, its code length and the bits it takes with its extra bits.
std::uint32_t entryFor(std::uint32_t symbolEntry, unsigned length)
{
    const std::uint32_t extra = (symbolEntry >> 8) & 0xF;
    return (symbolEntry & ~0xF00u) | (length << 8) | (length + extra);
}

}  // namespace

HuffmanDecodeTable::HuffmanDecodeTable(unsigned rootBits, unsigned maxSymbols)
    : rootBits_(rootBits),
      // Each sub-table serves at least one code longer than rootBits and
      // spans at most 2^(15 - rootBits) slots, which bounds the total.
      entries_((std::size_t{1} << rootBits) +
               (std::size_t{maxSymbols} << (kMaxCodeLength - rootBits)))
{
}

bool HuffmanDecodeTable::build(const std::uint8_t* lengths, unsigned symbolCount,
                               const std::uint32_t* symbolEntries, Incomplete incomplete)
{
    std::array<unsigned, kMaxCodeLength + 1> count{};
    for (unsigned s = 0; s < symbolCount; ++s)
        ++count[lengths[s]];
    count[0] = 0;

    unsigned maxLength = 0;
    unsigned codes = 0;
    int left = 1;
    for (unsigned length = 1; length <= kMaxCodeLength; ++length) {
        left = left * 2 - static_cast<int>(count[length]);
        if (left < 0)
            return false;
        if (count[length] != 0)
            maxLength = length;
        codes += count[length];
    }
    // left now counts the unused codes of length 15.
    const unsigned rootSpan = 1u << rootBits_;
    if (left != 0) {
        const bool singleCode = codes == 1 && count[1] == 1;
        const bool accepted = (incomplete != Incomplete::Refused && singleCode) ||
                              (incomplete == Incomplete::SingleCodeOrEmpty && codes == 0);
        if (!accepted)
            return false;
    }

    // Symbols in canonical order: by code length, then by symbol.
    std::array<unsigned, kMaxCodeLength + 2> offset{};
    for (unsigned length = 1; length <= kMaxCodeLength; ++length)
        offset[length + 1] = offset[length] + count[length];
    std::array<std::uint16_t, 288> sorted{};
    for (unsigned s = 0; s < symbolCount; ++s)
        if (lengths[s] != 0)
            sorted[offset[lengths[s]]++] = static_cast<std::uint16_t>(s);

    // Codes of each length up to rootBits are set in a table of as many
    // bits, which is then doubled by a copy for the next length; so every
    // code fills the slots of the longer bit patterns that start with it.
    std::uint32_t* const slots = entries_.data();
    slots[0] = kNoCode;
    unsigned filled = 1;
    unsigned code = 0;
    unsigned index = 0;
    unsigned length = 1;
    for (; length <= rootBits_; ++length) {
        std::memcpy(slots + filled, slots, filled * sizeof *slots);
        filled *= 2;
        for (unsigned n = 0; n < count[length]; ++n, ++code)
            slots[reverseBits(code, length)] = entryFor(symbolEntries[sorted[index++]], length);
        code <<= 1;
    }

    std::array<unsigned, kMaxCodeLength + 1> remaining = count;
    unsigned nextSubTable = rootSpan;
    unsigned subPrefix = rootSpan;  // no sub-table open yet
    unsigned subStart = 0;
    unsigned subBits = 0;
    for (; length <= maxLength; ++length) {
        for (unsigned n = 0; n < count[length]; ++n, ++code) {
            const std::uint32_t entry = entryFor(symbolEntries[sorted[index++]], length);
            const unsigned reversed = reverseBits(code, length);
            const unsigned prefix = reversed & (rootSpan - 1);
            if (prefix != subPrefix) {
                // Widen the sub-table until the codes sharing this prefix fill it.
                subBits = length - rootBits_;
                int room = 1 << subBits;
                while (subBits + rootBits_ < maxLength) {
                    room -= static_cast<int>(remaining[subBits + rootBits_]);
                    if (room <= 0)
                        break;
                    ++subBits;
                    room <<= 1;
                }
                subPrefix = prefix;
                subStart = nextSubTable;
                nextSubTable += 1u << subBits;
                slots[prefix] = (subStart << 16) | (subBits << 8) | kSubTable;
            }
            replicate(slots + subStart, 1u << subBits, reversed >> rootBits_, length - rootBits_, entry);
            --remaining[length];
        }
        code <<= 1;
    }
    return true;
}

}  // namespace quil
