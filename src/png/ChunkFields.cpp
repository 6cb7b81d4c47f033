/*
 * Decodes the contents of single PNG chunks into numbers, text and colours. The functions keep no
 * state and work only on the bytes passed in. The big-endian readers underlie the time and
 * background decoding, and background samples are also scaled from the image's bit depth to
 * 0..255.
 */
#include "png/ChunkFields.h"

#include <algorithm>
#include <cstdio>

#include "png/PngHeader.h"

namespace quil {

namespace {

std::uint32_t ByteAt(std::span<const std::uint8_t> data, std::size_t offset) {
    // Bytes past the end read as 0, so the readers need no length check: 01 02 03 read as 32 bits
    // gives 0x01020300.
    return offset < data.size() ? data[offset] : 0;
}

std::int32_t Rgb(std::uint32_t red, std::uint32_t green, std::uint32_t blue) {
    // Red is the lowest byte, the reverse of the order in screen pixels.
    return static_cast<std::int32_t>(red | (green << 8) | (blue << 16));
}

// v / max x 255 rounded to the nearest integer, at most 255.
std::uint32_t ScaleSample(std::uint32_t v, std::uint64_t max) {
    // Adding max before dividing by 2 * max rounds to nearest: 1000 of 65535 is 3.89 and gives 4.
    const std::uint64_t scaled = (std::uint64_t{v} * 255 * 2 + max) / (2 * max);
    return scaled > 255 ? 255 : static_cast<std::uint32_t>(scaled);
}

// 2^depth - 1. Beyond 63 bits every 16-bit sample scales to 0 all the same.
std::uint64_t LargestSample(std::int32_t bitDepth) {
    // The cap keeps the shift below the width of the type, and 2 * max in ScaleSample still fits
    // 64 bits.
    return (std::uint64_t{1} << std::min(bitDepth, 63)) - 1;
}

}  // namespace

std::uint32_t BigEndian32At(std::span<const std::uint8_t> data, std::size_t offset) {
    return (ByteAt(data, offset) << 24) | (ByteAt(data, offset + 1) << 16) | (ByteAt(data, offset + 2) << 8) |
           ByteAt(data, offset + 3);
}

std::uint32_t BigEndian16At(std::span<const std::uint8_t> data, std::size_t offset) {
    return (ByteAt(data, offset) << 8) | ByteAt(data, offset + 1);
}

std::string Latin1ToUtf8(std::span<const std::uint8_t> text) {
    std::string out;
    out.reserve(text.size());
    for (std::uint8_t c : text) {
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else {
            // Latin-1 codes equal Unicode code points, so two bytes suffice: 0xe9 becomes 0xc3
            // 0xa9.
            out.push_back(static_cast<char>(0xc0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3f)));
        }
    }
    return out;
}

std::optional<std::string> FormatModiTime(std::span<const std::uint8_t> data) {
    if (data.size() < 7) return std::nullopt;
    char text[40];
    // Day comes before month, the reverse of the chunk: 07 e8 02 09 0d 05 00 gives 09.02.2024
    // 13:05:00. Field values are not range-checked; the longest result, 25 characters, fits the
    // buffer.
    std::snprintf(text, sizeof text, "%02u.%02u.%u %02u:%02u:%02u", unsigned{data[3]}, unsigned{data[2]},
                  BigEndian16At(data, 0), unsigned{data[4]}, unsigned{data[5]}, unsigned{data[6]});
    return std::string(text);
}

std::int32_t BackgroundColorFromChunk(std::span<const std::uint8_t> bkgd, std::int32_t colorType,
                                      std::int32_t bitDepth, std::span<const std::uint8_t> palette,
                                      std::int32_t previous) {
    // A depth of 0 leaves no sample to scale by.
    const bool knownDepth = bitDepth >= 1;
    const std::uint64_t max = knownDepth ? LargestSample(bitDepth) : 0;
    switch (colorType) {
    case PngGrey:
    case PngGreyAlpha: {
        if (bkgd.size() != 2 || !knownDepth) return 0;
        const std::uint32_t v = BigEndian16At(bkgd, 0);
        // A grey sample above the depth's maximum gives black, whereas the RGB case below clamps
        // it to 255.
        if (v > max) return 0;
        const std::uint32_t grey = ScaleSample(v, max);
        return Rgb(grey, grey, grey);
    }
    case PngRgb:
    case PngRgba:
        if (bkgd.size() != 6 || !knownDepth) return 0;
        return Rgb(ScaleSample(BigEndian16At(bkgd, 0), max), ScaleSample(BigEndian16At(bkgd, 2), max),
                   ScaleSample(BigEndian16At(bkgd, 4), max));
    case PngPalette: {
        if (bkgd.size() != 1) return 0;
        const std::size_t index = bkgd[0];
        // The entry's last byte must exist: index 2 needs a palette of at least 9 bytes.
        if (3 * index + 2 >= palette.size()) return 0;
        return Rgb(palette[3 * index], palette[3 * index + 1], palette[3 * index + 2]);
    }
    default:
        // Only an unknown colour type keeps the previous colour; a chunk of the wrong size gives
        // black.
        return previous;
    }
}

}  // namespace quil
