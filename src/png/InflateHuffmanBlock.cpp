#include "InflateHuffmanBlock.h"

#include <cstring>

namespace quil {

namespace {

using Table = HuffmanDecodeTable;

// The fast loop runs while two word refills and the longest match with its
// word-sized overshoot fit without any further check.
constexpr std::size_t kFastInputMargin = 16;
constexpr std::size_t kFastOutputMargin = 2 + 258 + 8 + 32;

std::uint32_t extraValue(const InflateBitReader& reader, std::uint32_t entry)
{
    const unsigned extra = Table::extraBits(entry);
    const auto bits = reader.bits() >> Table::codeLength(entry);
    return Table::value(entry) + static_cast<std::uint32_t>(bits & ((std::uint64_t{1} << extra) - 1));
}

void consumeWithExtra(InflateBitReader& reader, std::uint32_t entry)
{
    reader.consume(Table::codeLength(entry) + Table::extraBits(entry));
}

void store64(std::uint8_t* to, std::uint64_t word) { std::memcpy(to, &word, sizeof word); }

std::uint64_t load64(const std::uint8_t* from)
{
    std::uint64_t word;
    std::memcpy(&word, from, sizeof word);
    return word;
}

// Copies a match of `length` bytes from `distance` back; may write up to 7
// bytes past its end.
void copyMatchFast(std::uint8_t* to, std::uint32_t distance, std::uint32_t length)
{
    const std::uint8_t* from = to - distance;
    std::uint8_t* const stop = to + length;
    if (distance >= 8) {
        // Every word read lies wholly before the word being written.
        do {
            store64(to, load64(from));
            to += 8;
            from += 8;
        } while (to < stop);
    } else if (distance == 1) {
        const std::uint64_t run = *from * std::uint64_t{0x0101010101010101};
        do {
            store64(to, run);
            to += 8;
        } while (to < stop);
    } else {
        do {
            *to++ = *from++;
        } while (to < stop);
    }
}

}  // namespace

BlockEnd decodeHuffmanBlock(InflateBitReader& reader, InflateOutput& output,
                            const HuffmanDecodeTable& literalLengths,
                            const HuffmanDecodeTable& distances, bool deflate64Lengths)
{
    for (;;) {
        // Fast loop: input and output far from their ends, lengths of at most
        // 258, at most 56 bits taken between refills.
        std::uint8_t* out = output.cursor();
        std::uint8_t* const outBegin = output.begin();
        std::uint8_t* const outEnd = output.bufferEnd();
        while (!deflate64Lengths && reader.bytesLeft() >= kFastInputMargin &&
               static_cast<std::size_t>(outEnd - out) >= kFastOutputMargin) {
            reader.refillFast();
            std::uint32_t entry = literalLengths.lookup(reader.bits());
            if (entry & Table::kLiteral) {
                reader.consume(Table::codeLength(entry));
                *out++ = static_cast<std::uint8_t>(Table::value(entry));
                entry = literalLengths.lookup(reader.bits());
                if (entry & Table::kLiteral) {
                    reader.consume(Table::codeLength(entry));
                    *out++ = static_cast<std::uint8_t>(Table::value(entry));
                    continue;
                }
                reader.refillFast();
            }
            if (entry & Table::kExceptional) {
                output.moveCursorTo(out);
                if (entry & Table::kEndOfBlock) {
                    reader.consume(Table::codeLength(entry));
                    return BlockEnd::EndOfBlock;
                }
                return BlockEnd::BadData;
            }
            const std::uint32_t length = extraValue(reader, entry);
            consumeWithExtra(reader, entry);
            const std::uint32_t distanceEntry = distances.lookup(reader.bits());
            if (distanceEntry & Table::kNoCode) {
                output.moveCursorTo(out);
                return BlockEnd::BadData;
            }
            const std::uint32_t distance = extraValue(reader, distanceEntry);
            consumeWithExtra(reader, distanceEntry);
            if (distance > static_cast<std::size_t>(out - outBegin)) {
                if (length == 0)
                    continue;
                output.moveCursorTo(out);
                return BlockEnd::BadData;
            }
            copyMatchFast(out, distance, length);
            out += length;
        }
        output.moveCursorTo(out);

        // Checked step: one symbol, every bit and byte accounted for.
        reader.refill();
        const std::uint32_t entry = literalLengths.lookup(reader.bits());
        if (entry & Table::kLiteral) {
            reader.consume(Table::codeLength(entry));
            if (reader.overran())
                return BlockEnd::BadData;
            if (!output.put(static_cast<std::uint8_t>(Table::value(entry))))
                return BlockEnd::OutputFull;
            continue;
        }
        if (entry & Table::kExceptional) {
            reader.consume(Table::codeLength(entry));
            if (reader.overran() || (entry & Table::kNoCode))
                return BlockEnd::BadData;
            return BlockEnd::EndOfBlock;
        }
        std::uint32_t length = extraValue(reader, entry);
        consumeWithExtra(reader, entry);
        if (deflate64Lengths && length == 258) {
            reader.refill();
            length = reader.take(16) + 3;
        }
        reader.refill();
        const std::uint32_t distanceEntry = distances.lookup(reader.bits());
        if (distanceEntry & Table::kNoCode)
            return BlockEnd::BadData;
        const std::uint32_t distance = extraValue(reader, distanceEntry);
        consumeWithExtra(reader, distanceEntry);
        if (reader.overran())
            return BlockEnd::BadData;
        if (distance > output.written()) {
            if (length == 0)
                continue;
            return BlockEnd::BadData;
        }
        const std::size_t room = output.roomToLimit();
        const std::size_t copied = length <= room ? length : room;
        output.makeRoom(copied);
        std::uint8_t* to = output.cursor();
        const std::uint8_t* from = to - distance;
        for (std::size_t i = 0; i < copied; ++i)
            to[i] = from[i];
        output.moveCursorTo(to + copied);
        if (copied < length)
            return BlockEnd::OutputFull;
    }
}

}  // namespace quil
