/*
 * Reads the header of a dynamic deflate block and turns it into the two decoding tables the
 * block's data needs. The header is itself compressed: three counts come first, then the lengths
 * of a small code, and codeLengths, built from these, decodes the lengths of the two larger codes.
 * Both sets land in one array, which is split at literalCount for the final builds. A result other
 * than Ready may leave some of the tables built and others not.
 */
#include "InflateDynamicTables.h"

#include <algorithm>
#include <array>

#include "InflateSymbols.h"

namespace quil {

namespace {

using Table = HuffmanDecodeTable;

struct RepeatCode {
    std::uint8_t extraBits;
    std::uint8_t minimumCount;
    bool repeatsPrevious;
};

// Code-length symbols 16, 17 and 18.
constexpr std::array<RepeatCode, 3> kRepeatCodes{{
    {2, 3, true},
    {3, 3, false},
    {7, 11, false},
}};

}  // namespace

DynamicTablesResult readDynamicTables(InflateBitReader& reader, HuffmanDecodeTable& codeLengths,
                                      HuffmanDecodeTable& literalLengths,
                                      HuffmanDecodeTable& distances)
{
    reader.refill();
    const unsigned literalCount = reader.take(5) + 257;
    const unsigned distanceCount = reader.take(5) + 1;
    const unsigned codeLengthCount = reader.take(4) + 4;

    // The largest count, 15 + 4 = 19, just fills the array; symbols the header leaves out keep
    // length 0 and so get no code.
    std::array<std::uint8_t, kCodeLengthSymbols> codeLengthLengths{};
    for (unsigned i = 0; i < codeLengthCount; ++i) {
        reader.refill();
        codeLengthLengths[kCodeLengthOrder[i]] = static_cast<std::uint8_t>(reader.take(3));
    }
    if (reader.overran())
        return DynamicTablesResult::InputEnded;
    if (!codeLengths.build(codeLengthLengths.data(), kCodeLengthSymbols,
                           kCodeLengthEntries.data(), Table::Incomplete::Refused))
        return DynamicTablesResult::BadCode;

    // 288 + 32 entries hold the largest counts, 31 + 257 and 31 + 1, so the counts need no check
    // of their own.
    std::array<std::uint8_t, kLiteralLengthSymbols + kDistanceSymbols> lengths{};
    const unsigned total = literalCount + distanceCount;
    unsigned filled = 0;
    while (filled < total) {
        reader.refill();
        const std::uint32_t entry = Table::lookup<kCodeLengthRootBits>(codeLengths.entries(), reader.bits());
        reader.consume(Table::codeLength(entry));
        const unsigned symbol = Table::value(entry);
        if (symbol < 16) {
            if (reader.overran())
                return DynamicTablesResult::InputEnded;
            lengths[filled++] = static_cast<std::uint8_t>(symbol);
            continue;
        }
        const RepeatCode& repeat = kRepeatCodes[symbol - 16];
        const unsigned count = repeat.minimumCount + reader.take(repeat.extraBits);
        // Tested before the repeat is judged, so that a cut-off input gives InputEnded and not
        // BadCode.
        if (reader.overran())
            return DynamicTablesResult::InputEnded;
        if (repeat.repeatsPrevious && filled == 0)
            return DynamicTablesResult::BadCode;
        // Symbol 18 with seven one bits asks for 11 + 127 = 138 zeros. A run may cross from the
        // literal lengths into the distance lengths, but not go past total.
        if (count > total - filled)
            return DynamicTablesResult::BadCode;
        const std::uint8_t value = repeat.repeatsPrevious ? lengths[filled - 1] : 0;
        std::fill_n(lengths.begin() + filled, count, value);
        filled += count;
    }

    if (!literalLengths.build(lengths.data(), literalCount, kLiteralLengthEntries.data(),
                              Table::Incomplete::SingleCode))
        return DynamicTablesResult::BadCode;
    if (!distances.build(lengths.data() + literalCount, distanceCount, kDistanceEntries.data(),
                         Table::Incomplete::SingleCodeOrEmpty))
        return DynamicTablesResult::BadCode;
    return DynamicTablesResult::Ready;
}

}  // namespace quil
