/*
 * Decodes an uncompressed BMP of 1, 4 or 8 bits per pixel into a colour table and one index byte
 * per pixel, rows from the top. LayoutOf reads the headers and checks depth, size and colour
 * table; DecodeIndexedBmp then checks that the pixel rows fit in the file. Both checks must come
 * before the copying loops, which read without testing bounds. Refused input gives nullopt, not a
 * partial picture.
 */
#include "picture/BmpIndices.h"

#include "palette/ByteFields.h"
#include "png/DecodeLimits.h"

#include <utility>

namespace quil {

namespace {

constexpr std::size_t kFileHeaderBytes = 14;
constexpr std::uint32_t kCoreHeaderBytes = 12;
constexpr std::uint32_t kInfoHeaderBytes = 40;
constexpr std::uint32_t kUncompressed = 0;
constexpr std::uint64_t kMostColours = 256;

// What the headers say, with both start offsets counted from the beginning of the file.
struct BmpLayout {
    std::int64_t width = 0;
    std::int64_t height = 0;  // negative: rows from the top
    unsigned bits = 0;
    std::uint64_t colours = 0;
    std::size_t tableStart = 0;
    std::size_t entryBytes = 0;
    std::size_t pixelsStart = 0;
};

// The weight of a colour's grey, as the editor has always weighed the two
// colours of a 1-bit bitmap to put the lighter one first.
int GreyOf(std::uint32_t colour)
{
    // The weights add up to 32, so the result stays within 0 to 255: pure red gives 2805 / 32 =
    // 87, pure green 127.
    return static_cast<int>(((colour >> 16) & 0xff) * 11 + ((colour >> 8) & 0xff) * 16 + (colour & 0xff) * 5) / 32;
}

// A 1-bit bitmap whose first colour is the darker is read with its two
// colours swapped and its indices turned round, as the editor always has.
void LighterFirst(SourcePicture& picture)
{
    // Equal greys are left alone. Swapping the table and turning the indices must go together, or
    // the picture would show the wrong colours.
    if (picture.colourTable.size() != 2 || GreyOf(picture.colourTable[0]) >= GreyOf(picture.colourTable[1])) return;
    std::swap(picture.colourTable[0], picture.colourTable[1]);
    for (std::uint8_t& index : picture.indices) index = static_cast<std::uint8_t>(index ^ 1);
}

std::uint16_t LittleEndian16(std::span<const std::uint8_t> bytes, std::size_t at)
{
    // The caller makes sure that at + 1 still lies within the bytes.
    return static_cast<std::uint16_t>(bytes[at] | (bytes[at + 1] << 8));
}

std::optional<BmpLayout> LayoutOf(std::span<const std::uint8_t> bytes)
{
    // These 26 bytes cover the short header's fields, the last of which, the depth, lies at 24 and
    // 25.
    if (bytes.size() < kFileHeaderBytes + kCoreHeaderBytes) return std::nullopt;
    const std::uint32_t headerBytes = LittleEndian32(bytes, kFileHeaderBytes);
    const std::size_t header = kFileHeaderBytes;
    BmpLayout layout;
    layout.pixelsStart = LittleEndian32(bytes, 10);
    if (headerBytes == kCoreHeaderBytes) {
        layout.width = LittleEndian16(bytes, header + 4);
        layout.height = LittleEndian16(bytes, header + 6);
        layout.bits = LittleEndian16(bytes, header + 10);
        layout.entryBytes = 3;
    } else {
        if (headerBytes < kInfoHeaderBytes || bytes.size() < header + kInfoHeaderBytes) return std::nullopt;
        // The cast to a signed 32-bit number comes before the widening, so 0xffffffff reads as -1
        // and a negative height keeps its meaning.
        layout.width = static_cast<std::int32_t>(LittleEndian32(bytes, header + 4));
        layout.height = static_cast<std::int32_t>(LittleEndian32(bytes, header + 8));
        layout.bits = LittleEndian16(bytes, header + 14);
        if (LittleEndian32(bytes, header + 16) != kUncompressed) return std::nullopt;
        layout.colours = LittleEndian32(bytes, header + 32);
        layout.entryBytes = 4;
    }
    if (layout.bits != 1 && layout.bits != 4 && layout.bits != 8) return std::nullopt;
    // A count of 0 means the full table for the depth: 2, 16 or 256 colours. The short header has
    // no count, so it always ends up here.
    if (layout.colours == 0) layout.colours = std::uint64_t{1} << layout.bits;
    // The header's own stated length is used, so the extra fields of longer headers are skipped.
    layout.tableStart = header + headerBytes;
    // The height is held in 64 bits, so even -2147483648 can be negated.
    const std::int64_t rows = layout.height < 0 ? -layout.height : layout.height;
    if (layout.colours > kMostColours || !IsWithinDecodeLimits(layout.width, rows) ||
        layout.tableStart + layout.colours * layout.entryBytes > bytes.size())
        return std::nullopt;
    return layout;
}

}  // namespace

std::optional<SourcePicture> DecodeIndexedBmp(std::span<const std::uint8_t> bytes)
{
    const std::optional<BmpLayout> layout = LayoutOf(bytes);
    if (!layout) return std::nullopt;
    const int width = static_cast<int>(layout->width);
    const int height = static_cast<int>(layout->height < 0 ? -layout->height : layout->height);
    // Rows are padded to whole groups of 4 bytes: 10 pixels of 4 bits make 40 bits, and (40 + 31)
    // / 32 * 4 gives 8 bytes.
    const std::size_t stride = (static_cast<std::size_t>(width) * layout->bits + 31) / 32 * 4;
    // The first test keeps the subtraction in the second from wrapping round.
    if (layout->pixelsStart > bytes.size() || stride * static_cast<std::size_t>(height) > bytes.size() - layout->pixelsStart)
        return std::nullopt;

    SourcePicture picture{width, height, {}, {}, {}};
    for (std::uint64_t k = 0; k < layout->colours; ++k) {
        const std::size_t at = layout->tableStart + static_cast<std::size_t>(k) * layout->entryBytes;
        // The file stores blue, green, red, and the result is 0x00RRGGBB; the fourth byte of a
        // 4-byte entry is ignored.
        picture.colourTable.push_back((std::uint32_t{bytes[at + 2]} << 16) | (std::uint32_t{bytes[at + 1]} << 8) |
                                      bytes[at]);
    }
    picture.indices.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    const unsigned perByte = 8 / layout->bits;
    const unsigned mask = (1u << layout->bits) - 1;
    for (int y = 0; y < height; ++y) {
        // Rows are kept from the bottom up unless the height is negative.
        const int fileRow = layout->height < 0 ? y : height - 1 - y;
        const std::uint8_t* row = bytes.data() + layout->pixelsStart + stride * static_cast<std::size_t>(fileRow);
        std::uint8_t* out = picture.indices.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
        for (int x = 0; x < width; ++x) {
            // The leftmost pixel sits in the highest bits: at 4 bits, x = 0 shifts by 4 and x = 1
            // by 0; at 1 bit, x = 0 shifts by 7.
            const unsigned shift = 8 - layout->bits * (1 + static_cast<unsigned>(x) % perByte);
            out[x] = static_cast<std::uint8_t>((row[static_cast<unsigned>(x) / perByte] >> shift) & mask);
        }
    }
    if (layout->bits == 1) LighterFirst(picture);
    return picture;
}

}  // namespace quil
