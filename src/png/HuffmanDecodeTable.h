#pragma once

#include <cstdint>
#include <vector>

namespace quil {

// A single-lookup decoding table for one canonical Huffman code, read from a
// stream whose first code bit is bit 0 of the bit buffer. Codes up to
// rootBits long resolve in the main table; longer ones go through a sub-table
// the main entry points to.
//
// Entry layout (32 bits):
//   bits 0-4   bits the entry takes: code length plus the extra bits that
//              follow the code (sub-table entries count the full code)
//   bits 8-11  code length (sub-table pointer: index bits)
//   bits 12-15 kind flags below
//   bits 16-31 value: literal byte, base length or distance, sub-table start
// so that a decoder drops (entry & 31) bits at once and finds the extra bits
// between the code length and that count.
class HuffmanDecodeTable {
public:
    static constexpr std::uint32_t kLiteral = 1u << 12;
    static constexpr std::uint32_t kEndOfBlock = 1u << 13;
    static constexpr std::uint32_t kSubTable = 1u << 14;
    static constexpr std::uint32_t kNoCode = 1u << 15;
    // Entries the fast path cannot take as a literal or a match.
    static constexpr std::uint32_t kExceptional = kEndOfBlock | kSubTable | kNoCode;

    // Which incomplete codes the table accepts besides complete ones.
    enum class Incomplete {
        Refused,                  // code-length codes
        SingleCode,               // literal/length: one code of length 1
        SingleCodeOrEmpty,        // distance: also no codes at all
    };

    HuffmanDecodeTable(unsigned rootBits, unsigned maxSymbols);

    // Builds the table from one code length (0-15) per symbol. symbolEntries
    // gives each symbol's value and flags, with its extra bits in bits 8-11. Returns false for an
    // over-subscribed code or a refused incomplete one.
    bool build(const std::uint8_t* lengths, unsigned symbolCount,
               const std::uint32_t* symbolEntries, Incomplete incomplete);

    // The entry for the code at the bottom of bits in a table built with
    // RootBits; its code length says how many bits it takes. Decoding loops
    // keep entries() in a local so that byte stores to the output do not
    // force it to be reloaded.
    template <unsigned RootBits>
    static std::uint32_t lookup(const std::uint32_t* entries, std::uint64_t bits)
    {
        std::uint32_t entry = entries[bits & ((1u << RootBits) - 1)];
        if (entry & kSubTable) {
            const std::uint32_t indexMask = (1u << subTableBits(entry)) - 1;
            entry = entries[value(entry) + ((bits >> RootBits) & indexMask)];
        }
        return entry;
    }

    const std::uint32_t* entries() const { return entries_.data(); }

    static unsigned totalBits(std::uint32_t entry) { return entry & 0x1F; }
    static unsigned codeLength(std::uint32_t entry) { return (entry >> 8) & 0xF; }
    static unsigned extraBits(std::uint32_t entry) { return totalBits(entry) - codeLength(entry); }
    static unsigned subTableBits(std::uint32_t entry) { return (entry >> 8) & 0xF; }
    static std::uint32_t value(std::uint32_t entry) { return entry >> 16; }

private:
    unsigned rootBits_;
    std::vector<std::uint32_t> entries_;
};

}  // namespace quil
