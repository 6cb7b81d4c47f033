/*
 * Decodes a raw deflate stream block by block into a bounded output buffer. The span overload of
 * Inflate holds the loop: it reads each block header, then copies stored bytes or picks a pair of
 * Huffman tables and hands them to decodeHuffmanBlock. The vector overload wraps it and swaps the
 * result into the caller's data. The bit reader and output are created per call, while the tables
 * and the keptCompressedInput_ flag live in the object, so one Inflater must not run two calls at
 * once.
 */
#include "Inflate.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "InflateBitReader.h"
#include "InflateDynamicTables.h"
#include "InflateHuffmanBlock.h"
#include "InflateOutput.h"
#include "InflateSymbols.h"

namespace quil {

namespace {

using Table = HuffmanDecodeTable;

// Added to the caller's expected size, so a stream that runs slightly long is still decoded.
constexpr std::int64_t kOutputHeadroom = 100;

constexpr const char* kTableFailureText = "Error in tree creation (Static)";
constexpr const char* kMessageTitle = "QUIL";

// The values equal the 2-bit type field of a block header; the remaining value, 3, ends decoding
// as a failure.
enum BlockType : std::uint32_t { Stored = 0, FixedCodes = 1, DynamicCodes = 2 };

// Gives one code length to all symbols after the previous run up to and including lastSymbol.
struct FixedLengthRun {
    unsigned lastSymbol;
    std::uint8_t length;
};

// Symbols 0-143 take 8 bits, 144-255 take 9, 256-279 take 7 and 280-287 take 8. Their shares of
// the code space, 144/256 + 112/512 + 24/128 + 8/256, add up to exactly 1.
constexpr std::array<FixedLengthRun, 4> kFixedLiteralLengths{{
    {143, 8}, {255, 9}, {279, 7}, {287, 8},
}};
constexpr std::uint8_t kFixedDistanceLength = 5;

// Mismatched lets decoding go on after the block; BadData stops it with nothing of the block
// copied.
enum class StoredBlockEnd { Copied, Mismatched, BadData };

// Copies a stored block. A length check failure is reported but the block is
// still copied; a block beyond the input or the output limit is not.
StoredBlockEnd copyStoredBlock(InflateBitReader& reader, InflateOutput& output)
{
    // Gives back whole bytes that refill() had buffered ahead. The caller must have checked
    // overran() first, or the byte count worked out there could drop below zero.
    const std::uint8_t* position = reader.alignToByte();
    const std::uint8_t* const end = reader.end();
    if (end - position < 4)
        return StoredBlockEnd::BadData;
    // Both fields are little-endian: bytes 05 00 FA FF give length 5 and inverted 0xFFFA, which
    // match.
    const unsigned length = position[0] | (position[1] << 8);
    const unsigned inverted = position[2] | (position[3] << 8);
    position += 4;
    const bool mismatched = inverted != (~length & 0xFFFFu);
    // Both bounds are tested before any write, and a failure here outranks a length mismatch.
    if (length > static_cast<std::size_t>(end - position) || length > output.roomToLimit())
        return StoredBlockEnd::BadData;
    if (length != 0) {
        output.makeRoom(length);
        std::memcpy(output.cursor(), position, length);
        output.moveCursorTo(output.cursor() + length);
    }
    // Also needed for an empty block, to move the reader past the 4 length bytes.
    reader.restartAt(position + length);
    return mismatched ? StoredBlockEnd::Mismatched : StoredBlockEnd::Copied;
}

std::size_t outputLimit(std::int32_t expected)
{
    // The sum is made in 64 bits, so the largest expected value cannot overflow. An expected size
    // of 1000 gives 1100, and anything below -100 gives 0.
    return static_cast<std::size_t>(std::max<std::int64_t>(0, expected + kOutputHeadroom));
}

}  // namespace

// The reporter is held as a plain pointer, never deleted here, and must outlive its use. Fixed
// codes have tables of their own, so a dynamic block cannot overwrite them.
Inflater::Inflater(MessageReporter* reporter)
    : reporter_(reporter),
      codeLengths_(kCodeLengthRootBits, kCodeLengthSymbols),
      literalLengths_(kLiteralLengthRootBits, kLiteralLengthSymbols),
      distances_(kDistanceRootBits, kDistanceSymbols),
      fixedLiteralLengths_(kLiteralLengthRootBits, kLiteralLengthSymbols),
      fixedDistances_(kDistanceRootBits, kDistanceSymbols)
{
}

void Inflater::useFixedTables()
{
    if (fixedBuilt_)
        return;
    std::array<std::uint8_t, kLiteralLengthSymbols> literalLengths{};
    // Carries on from one run to the next, so the runs must be in ascending order.
    unsigned symbol = 0;
    for (const FixedLengthRun& run : kFixedLiteralLengths)
        for (; symbol <= run.lastSymbol; ++symbol)
            literalLengths[symbol] = run.length;
    std::array<std::uint8_t, kDistanceSymbols> distanceLengths{};
    distanceLengths.fill(kFixedDistanceLength);
    // Both fixed codes are complete, so building cannot fail.
    fixedLiteralLengths_.build(literalLengths.data(), kLiteralLengthSymbols,
                               kLiteralLengthEntries.data(), Table::Incomplete::Refused);
    fixedDistances_.build(distanceLengths.data(), kDistanceSymbols, kDistanceEntries.data(),
                          Table::Incomplete::Refused);
    fixedBuilt_ = true;
}

std::int32_t Inflater::Inflate(std::vector<std::uint8_t>& data, std::int32_t expected,
                               bool deflate64Lengths)
{
    // A separate buffer is needed because data is the input being read; it is replaced only once
    // decoding has ended.
    ByteBuffer output;
    const std::int32_t result = Inflate(data, expected, output, deflate64Lengths);
    if (!keptCompressedInput_)
        data.assign(output.data(), output.data() + output.size());
    return result;
}

std::int32_t Inflater::Inflate(std::span<const std::uint8_t> input, std::int32_t expected, ByteBuffer& decoded,
                               bool deflate64Lengths)
{
    InflateBitReader reader(input.data(), input.data() + input.size());
    InflateOutput output(outputLimit(expected), input.size());
    std::int32_t result = InflateOK;
    keptCompressedInput_ = false;

    for (bool finalBlock = false; !finalBlock;) {
        reader.refill();
        finalBlock = reader.take(1) != 0;
        const std::uint32_t type = reader.take(2);
        // Zero bytes stand in past the end, so the header has to be checked after taking it. For
        // empty input, refill() counts 7 missing bytes; 3 bits taken leave 53, fewer than 56, and
        // the call fails.
        if (reader.overran()) {
            result = InflateFailed;
            break;
        }

        if (type == Stored) {
            const StoredBlockEnd end = copyStoredBlock(reader, output);
            if (end == StoredBlockEnd::BadData) {
                result = InflateFailed;
                break;
            }
            // The mismatch is remembered while later blocks are decoded; a later failure replaces
            // it.
            if (end == StoredBlockEnd::Mismatched)
                result = InflateLengthMismatch;
            continue;
        }

        const HuffmanDecodeTable* literalLengths = &literalLengths_;
        const HuffmanDecodeTable* distances = &distances_;
        if (type == FixedCodes) {
            useFixedTables();
            literalLengths = &fixedLiteralLengths_;
            distances = &fixedDistances_;
        } else if (type == DynamicCodes) {
            const DynamicTablesResult tables =
                readDynamicTables(reader, codeLengths_, literalLengths_, distances_);
            if (tables == DynamicTablesResult::InputEnded) {
                result = InflateFailed;
                break;
            }
            if (tables == DynamicTablesResult::BadCode) {
                // The caller keeps its compressed data.
                if (reporter_ != nullptr)
                    reporter_->showMessage(kTableFailureText, kMessageTitle);
                // The result is returned as it stood, possibly InflateOK, so callers must ask
                // keptCompressedInput() to learn of this case.
                keptCompressedInput_ = true;
                decoded = ByteBuffer();
                return result;
            }
        } else {
            result = InflateFailed;
            break;
        }

        const BlockEnd end =
            decodeHuffmanBlock(reader, output, *literalLengths, *distances, deflate64Lengths);
        if (end == BlockEnd::BadData)
            result = InflateFailed;
        // Any end other than EndOfBlock stops the loop, but only BadData changes the result.
        if (end != BlockEnd::EndOfBlock)
            break;
    }

    // Reached after failures too, so the bytes decoded up to that point are handed over.
    decoded = output.release();
    return result;
}

}  // namespace quil
