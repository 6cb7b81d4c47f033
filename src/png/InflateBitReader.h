#pragma once

#include <cstddef>
#include <cstdint>

namespace quil {

// Little-endian bit reader over an input held in memory, the earliest bit at
// bit 0 of a 64-bit buffer.
//
// Invariant: bits above bitCount_ in buffer_ are zero or equal to the input
// bits that follow, so a refill may OR whole words into the buffer. Past the
// end of the input zero bytes stand in and are counted, so that a reader who
// takes any of them learns that the input ended (overran()).
class InflateBitReader {
public:
    InflateBitReader(const std::uint8_t* begin, const std::uint8_t* end) : next_(begin), end_(end) {}

    // Bytes of input not yet taken into the buffer.
    std::size_t bytesLeft() const { return static_cast<std::size_t>(end_ - next_); }

    // Tops the buffer up to 56-63 bits, byte by byte, with zero bytes past
    // the end of the input.
    void refill()
    {
        while (bitCount_ < 56) {
            std::uint64_t byte = 0;
            if (next_ != end_)
                byte = *next_++;
            else
                ++missingBytes_;
            buffer_ |= byte << bitCount_;
            bitCount_ += 8;
        }
    }

    std::uint64_t bits() const { return buffer_; }

    // Drops n of the buffered bits.
    void consume(unsigned n)
    {
        buffer_ >>= n;
        bitCount_ -= n;
    }

    // Takes the next n buffered bits (n <= 32).
    std::uint32_t take(unsigned n)
    {
        const auto value = static_cast<std::uint32_t>(buffer_ & ((std::uint64_t{1} << n) - 1));
        consume(n);
        return value;
    }

    // True once any bit taken lay past the end of the input.
    bool overran() const { return bitCount_ < missingBytes_ * 8; }

    // Drops the bits of a partly used byte and returns the first input byte
    // not yet taken; the buffer is then empty and reading goes on from there.
    const std::uint8_t* alignToByte()
    {
        const unsigned wholeBytes = bitCount_ / 8 - missingBytes_;
        const std::uint8_t* position = next_ - wholeBytes;
        restartAt(position);
        return position;
    }

    void restartAt(const std::uint8_t* position)
    {
        next_ = position;
        buffer_ = 0;
        bitCount_ = 0;
        missingBytes_ = 0;
    }

    const std::uint8_t* end() const { return end_; }

    // The cursor and the buffer for a decoding loop that keeps them in locals
    // while input is far from its end (so no byte past it is counted); the
    // loop keeps the invariant above and hands them back with setWords().
    struct Words {
        const std::uint8_t* next;
        std::uint64_t buffer;
        unsigned bitCount;
    };
    Words words() const { return {next_, buffer_, bitCount_}; }
    void setWords(const Words& words)
    {
        next_ = words.next;
        buffer_ = words.buffer;
        bitCount_ = words.bitCount;
    }

private:
    const std::uint8_t* next_;
    const std::uint8_t* end_;
    std::uint64_t buffer_ = 0;
    unsigned bitCount_ = 0;
    unsigned missingBytes_ = 0;
};

}  // namespace quil
