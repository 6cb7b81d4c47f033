/*
 * Turns an LZ77 stream back into bytes. The prefix form does all the decoding into a buffer of the
 * stated size and reports how many input bytes it used; the whole-stream form calls it, then
 * checks what follows. Every failure returns its status with no bytes, so partly decoded output
 * never leaves.
 */
#include "convert/Lz77Decompressor.h"

#include "convert/StreamHeader.h"

namespace quil {

namespace {

// A flag byte and eight two-byte tokens of 18 bytes each: 144 bytes from
// 17, under 9 a byte.
constexpr std::size_t kMostBytesPerInputByte = 9;
constexpr int kShortestMatch = 3;

}  // namespace

DecompressResult DecompressLz77Prefix(std::span<const std::uint8_t> stream)
{
    const HeaderRead read = ReadStreamHeader(stream, kLz77Type, kMostBytesPerInputByte);
    if (read.status != DecompressStatus::Ok) return {read.status, {}};
    const std::size_t size = read.header.decompressedSize;
    std::vector<std::uint8_t> out(size);
    std::size_t in = read.header.length;
    std::size_t written = 0;
    while (written < size) {
        if (in >= stream.size()) return {DecompressStatus::Truncated, {}};
        const std::uint8_t flags = stream[in++];
        // Stops in the middle of a group once the size is reached, so the spare flag bits are
        // never looked at.
        for (int bit = 7; bit >= 0 && written < size; --bit) {
            if ((flags >> bit & 1) == 0) {
                if (in >= stream.size()) return {DecompressStatus::Truncated, {}};
                out[written++] = stream[in++];
                continue;
            }
            // Reading the flag byte left `in` at most stream.size(), so this subtraction cannot
            // wrap.
            if (stream.size() - in < 2) return {DecompressStatus::Truncated, {}};
            // The bytes 0x21 0x05 give length 2 + 3 = 5 and distance 0x105 + 1 = 262.
            const std::size_t length = (stream[in] >> 4) + kShortestMatch;
            const std::size_t distance = ((std::size_t{stream[in] & 0x0fu} << 8) | stream[in + 1]) + 1;
            in += 2;
            // The distance is at least 1, so a copy as the very first token always fails here.
            if (distance > written) return {DecompressStatus::ReachesBeforeStart, {}};
            if (length > size - written) return {DecompressStatus::OverrunsStatedSize, {}};
            // Byte by byte: a copy may overlap the bytes it writes.
            for (std::size_t k = 0; k < length; ++k, ++written) out[written] = out[written - distance];
        }
    }
    return {DecompressStatus::Ok, std::move(out), in};
}

DecompressResult DecompressLz77(std::span<const std::uint8_t> stream)
{
    DecompressResult result = DecompressLz77Prefix(stream);
    if (result.ok() && !OnlyPaddingFollows(stream, result.streamLength)) return {DecompressStatus::OverrunsStatedSize, {}};
    return result;
}

}  // namespace quil
