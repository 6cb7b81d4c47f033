#pragma once

#include <cstddef>
#include <cstdint>

#include "ByteBuffer.h"

namespace quil {

// The output of one inflate call: a buffer that never holds more than
// `limit` bytes. It starts at the size the input can plausibly fill and grows
// only for the rare streams that expand further; its bytes are not zeroed,
// since only the written ones are ever read.
class InflateOutput {
public:
    InflateOutput(std::size_t limit, std::size_t inputSize);

    std::uint8_t* begin() { return bytes_.data(); }
    std::uint8_t* cursor() { return bytes_.data() + written_; }
    // End of the allocated buffer, never beyond the limit.
    std::uint8_t* bufferEnd() { return bytes_.data() + bytes_.size(); }
    void moveCursorTo(const std::uint8_t* position)
    {
        written_ = static_cast<std::size_t>(position - bytes_.data());
    }

    std::size_t written() const { return written_; }
    std::size_t roomToLimit() const { return limit_ - written_; }

    // Makes the buffer hold at least n more bytes; n <= roomToLimit().
    void makeRoom(std::size_t n);

    // Appends one byte; false when the limit is reached.
    bool put(std::uint8_t byte);

    // The bytes written so far, cut to their count.
    ByteBuffer release();

private:
    std::size_t limit_;
    ByteBuffer bytes_;
    std::size_t written_ = 0;
};

}  // namespace quil
