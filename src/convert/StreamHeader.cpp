/*
 * Reads and writes the header common to the compressed streams, and handles the zero padding at
 * their end. Decompressors call ReadStreamHeader before allocating and OnlyPaddingFollows after
 * the last block; a compressor appends the header first and pads last.
 */
#include "convert/StreamHeader.h"

#include <algorithm>

namespace quil {

namespace {

constexpr std::size_t kShortHeader = 4;
constexpr std::size_t kLongHeader = 8;

}  // namespace

HeaderRead ReadStreamHeader(std::span<const std::uint8_t> stream, std::uint8_t type,
                            std::size_t mostBytesPerInputByte)
{
    if (stream.empty()) return {{}, DecompressStatus::Truncated};
    if (stream[0] != type) return {{}, DecompressStatus::WrongType};
    if (stream.size() < kShortHeader) return {{}, DecompressStatus::Truncated};
    std::size_t size = stream[1] | (std::size_t{stream[2]} << 8) | (std::size_t{stream[3]} << 16);
    std::size_t length = kShortHeader;
    // A zero field means the size is in the next four bytes. Only this form can exceed the limit
    // below, because the limit is the largest 24-bit number.
    if (size == 0) {
        if (stream.size() < kLongHeader) return {{}, DecompressStatus::Truncated};
        size = stream[4] | (std::size_t{stream[5]} << 8) | (std::size_t{stream[6]} << 16) |
               (std::size_t{stream[7]} << 24);
        length = kLongHeader;
    }
    if (size > kMaxDecompressedBytes) return {{}, DecompressStatus::TooLarge};
    // Rounds up: at 65 bytes per input byte, a stated size of 131 needs at least 3 payload bytes.
    const std::size_t leastPayload = (size + mostBytesPerInputByte - 1) / mostBytesPerInputByte;
    if (stream.size() - length < leastPayload) return {{}, DecompressStatus::Truncated};
    return {{size, length}, DecompressStatus::Ok};
}

void AppendStreamHeader(std::vector<std::uint8_t>& out, std::uint8_t type, std::size_t size)
{
    out.push_back(type);
    const bool longForm = size == 0;
    const std::size_t field = longForm ? 0 : size;
    for (int shift = 0; shift < 24; shift += 8) out.push_back(static_cast<std::uint8_t>(field >> shift));
    if (longForm) out.insert(out.end(), 4, 0);
}

bool OnlyPaddingFollows(std::span<const std::uint8_t> stream, std::size_t end)
{
    // With end at 9 the stream may have up to 12 bytes. One that stops at 9, unpadded, passes too.
    // end must not lie past the stream.
    const std::size_t padded = (end + 3) / 4 * 4;
    if (stream.size() > padded) return false;
    return std::all_of(stream.begin() + static_cast<std::ptrdiff_t>(end), stream.end(),
                       [](std::uint8_t b) { return b == 0; });
}

void PadToFourBytes(std::vector<std::uint8_t>& out)
{
    out.resize((out.size() + 3) / 4 * 4, 0);
}

}  // namespace quil
