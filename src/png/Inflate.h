#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "ByteBuffer.h"
#include "HuffmanDecodeTable.h"
#include "MessageReporter.h"

namespace quil {

enum InflateResult : std::int32_t { InflateOK = 0, InflateFailed = -1, InflateLengthMismatch = -2 };

// Decodes raw deflate streams (no zlib header) held in memory. One object
// keeps the fixed-code tables once built, so that later streams reuse them.
class Inflater {
public:
    explicit Inflater(MessageReporter* reporter = nullptr);  // nullptr: messages go nowhere

    // Decodes data (raw deflate, no zlib header) and, except after a table
    // failure, replaces data with the output, at most expected + 100 bytes.
    // Returns InflateOK, InflateFailed (bad or truncated stream, the output
    // so far kept) or InflateLengthMismatch (a stored block's length check
    // failed; its bytes are still copied and decoding goes on).
    std::int32_t Inflate(std::vector<std::uint8_t>& data, std::int32_t expected,
                         bool deflate64Lengths = false);

    // The same decoding of input into output, which it replaces except after
    // a table failure, when output is left empty.
    std::int32_t Inflate(std::span<const std::uint8_t> input, std::int32_t expected, ByteBuffer& output,
                         bool deflate64Lengths = false);

    // True when the last call met a code no table can be built from, so that
    // data still holds the compressed input.
    bool keptCompressedInput() const { return keptCompressedInput_; }

private:
    void useFixedTables();

    MessageReporter* reporter_;
    HuffmanDecodeTable codeLengths_;
    HuffmanDecodeTable literalLengths_;
    HuffmanDecodeTable distances_;
    HuffmanDecodeTable fixedLiteralLengths_;
    HuffmanDecodeTable fixedDistances_;
    bool fixedBuilt_ = false;
    bool keptCompressedInput_ = false;
};

}  // namespace quil
