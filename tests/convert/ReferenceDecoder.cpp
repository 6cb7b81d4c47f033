/*
 * Two decoders turn a whole compressed stream back into bytes, reading one token after another
 * until the output reaches the size stated in the header. Both check the type byte first and
 * return nullopt as soon as a token needs bytes the stream lacks or would take the output past
 * that size. Bytes after the last token are no error: they show only as consumed being smaller
 * than the stream.
 */
#include "ReferenceDecoder.h"

namespace quil::test {

namespace {

// Little-endian, 24 bits; the callers check for 4 bytes first. 00 10 00 after the type byte means
// 4096.
std::size_t StatedSize(std::span<const std::uint8_t> stream)
{
    return stream[1] + 256u * stream[2] + 65536u * stream[3];
}

}  // namespace

std::optional<ReferenceDecoding> ReferenceDecodeLz77(std::span<const std::uint8_t> stream)
{
    if (stream.size() < 4 || stream[0] != 0x10) return std::nullopt;
    const std::size_t size = StatedSize(stream);
    ReferenceDecoding result;
    std::size_t at = 4;
    unsigned flags = 0;
    int flagsLeft = 0;
    while (result.bytes.size() < size) {
        if (flagsLeft == 0) {
            if (at >= stream.size()) return std::nullopt;
            flags = stream[at++];
            flagsLeft = 8;
        }
        const bool copy = (flags & 0x80) != 0;
        flags <<= 1;
        --flagsLeft;
        if (!copy) {
            if (at >= stream.size()) return std::nullopt;
            result.bytes.push_back(stream[at++]);
            continue;
        }
        if (at + 1 >= stream.size()) return std::nullopt;
        // 0x21 0x05 copies 3 + 2 = 5 bytes from 1 + 256 + 5 = 262 back.
        const std::size_t count = 3 + stream[at] / 16;
        const std::size_t distance = 1 + (stream[at] % 16) * 256 + stream[at + 1];
        at += 2;
        if (distance > result.bytes.size() || result.bytes.size() + count > size) return std::nullopt;
        if (result.nearestDistance == 0 || distance < result.nearestDistance) result.nearestDistance = distance;
        // Byte by byte, because a copy may read what it has just written: distance 1 repeats the
        // last byte.
        for (std::size_t k = 0; k < count; ++k) result.bytes.push_back(result.bytes[result.bytes.size() - distance]);
    }
    result.consumed = at;
    return result;
}

std::optional<ReferenceDecoding> ReferenceDecodeRunLength(std::span<const std::uint8_t> stream)
{
    if (stream.size() < 4 || stream[0] != 0x30) return std::nullopt;
    const std::size_t size = StatedSize(stream);
    ReferenceDecoding result;
    std::size_t at = 4;
    while (result.bytes.size() < size) {
        if (at >= stream.size()) return std::nullopt;
        const std::uint8_t flag = stream[at++];
        if (flag >= 0x80) {
            if (at >= stream.size()) return std::nullopt;
            // 0x80 repeats a byte 3 times, 0xff 130 times.
            result.bytes.insert(result.bytes.end(), flag - 0x80 + 3u, stream[at++]);
        } else {
            for (int k = 0; k <= flag; ++k) {
                if (at >= stream.size()) return std::nullopt;
                result.bytes.push_back(stream[at++]);
            }
        }
        if (result.bytes.size() > size) return std::nullopt;
    }
    result.consumed = at;
    return result;
}

}  // namespace quil::test
