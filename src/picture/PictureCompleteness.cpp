#include "picture/PictureCompleteness.h"

#include "palette/ByteFields.h"

#include <cstddef>
#include <cstdlib>
#include <optional>

namespace quil {

namespace {

// Reads forward through the bytes; every read past their end fails.
class ByteWalk {
public:
    ByteWalk(std::span<const std::uint8_t> bytes, std::uint64_t at) : bytes_(bytes), at_(at) {}

    std::optional<std::uint8_t> byte()
    {
        if (at_ >= bytes_.size()) return std::nullopt;
        return bytes_[static_cast<std::size_t>(at_++)];
    }
    // Skipping past the end is found by the next read.
    void skip(std::uint64_t count) { at_ += count; }

private:
    std::span<const std::uint8_t> bytes_;
    std::uint64_t at_;
};

// Bitmap header fields, from the start of the file.
constexpr std::size_t kPixelOffsetField = 10;
constexpr std::size_t kHeaderSizeField = 14;
constexpr std::uint32_t kCoreHeaderBytes = 12;
constexpr std::size_t kInfoFieldsNeeded = 20;  // size, width, height, planes, depth, compression

enum BmpCompression : std::uint32_t {
    kUncompressed = 0,
    kRunLength8 = 1,
    kRunLength4 = 2,
    kBitFields = 3,
    kAlphaBitFields = 6,
};

struct BmpLayout {
    std::uint64_t pixelOffset = 0;
    std::uint64_t width = 0;
    std::uint64_t height = 0;  // by magnitude: a top-down bitmap stores it negated
    std::uint32_t bits = 0;
    std::uint32_t compression = kUncompressed;
};

std::uint32_t Little16(std::span<const std::uint8_t> bytes, std::size_t at)
{
    return static_cast<std::uint32_t>(bytes[at] | (bytes[at + 1] << 8));
}

std::uint64_t Magnitude(std::uint32_t value)
{
    return static_cast<std::uint64_t>(std::llabs(static_cast<std::int32_t>(value)));
}

std::optional<BmpLayout> BmpLayoutOf(std::span<const std::uint8_t> bytes)
{
    if (bytes.size() < kHeaderSizeField + 4) return std::nullopt;
    const std::uint32_t headerBytes = LittleEndian32(bytes, kHeaderSizeField);
    // The whole header the file says it has must be there.
    if (headerBytes > bytes.size() - kHeaderSizeField) return std::nullopt;
    const std::size_t fields = kHeaderSizeField + 4;
    BmpLayout layout;
    layout.pixelOffset = LittleEndian32(bytes, kPixelOffsetField);
    // The old core header has 16-bit sizes and no compression field.
    if (headerBytes == kCoreHeaderBytes) {
        layout.width = Little16(bytes, fields);
        layout.height = Little16(bytes, fields + 2);
        layout.bits = Little16(bytes, fields + 6);
        return layout;
    }
    if (headerBytes < kInfoFieldsNeeded) return std::nullopt;
    layout.width = Magnitude(LittleEndian32(bytes, fields));
    layout.height = Magnitude(LittleEndian32(bytes, fields + 4));
    layout.bits = Little16(bytes, fields + 10);
    layout.compression = LittleEndian32(bytes, fields + 12);
    return layout;
}

// Rows are padded to whole 32-bit words.
bool HoldsAllRows(std::span<const std::uint8_t> bytes, const BmpLayout& layout)
{
    if (layout.pixelOffset > bytes.size()) return false;
    const std::uint64_t rowBytes = (layout.width * layout.bits + 31) / 32 * 4;
    return rowBytes == 0 || (bytes.size() - layout.pixelOffset) / rowBytes >= layout.height;
}

// Walks the runs of a run-length coded bitmap up to its end-of-bitmap mark.
bool ReachesEndOfBitmap(std::span<const std::uint8_t> bytes, const BmpLayout& layout)
{
    constexpr std::uint8_t kEndOfLine = 0;
    constexpr std::uint8_t kEndOfBitmap = 1;
    constexpr std::uint8_t kDelta = 2;
    ByteWalk walk(bytes, layout.pixelOffset);
    while (true) {
        const std::optional<std::uint8_t> count = walk.byte();
        const std::optional<std::uint8_t> value = walk.byte();
        if (!count || !value) return false;
        if (*count > 0 || *value == kEndOfLine) continue;
        if (*value == kEndOfBitmap) return true;
        if (*value == kDelta) {
            walk.skip(2);
            continue;
        }
        // A literal run of *value pixels, padded to a whole 16-bit word.
        const std::uint64_t literal = layout.compression == kRunLength4 ? (*value + 1u) / 2 : *value;
        walk.skip(literal + literal % 2);
    }
}

// GIF layout: a 6-byte signature, a 7-byte screen descriptor, then blocks.
constexpr std::uint64_t kScreenFlagsField = 10;
constexpr std::uint64_t kFirstBlock = 13;
constexpr std::uint8_t kColourTableFlag = 0x80;
constexpr std::uint8_t kExtensionIntroducer = 0x21;
constexpr std::uint8_t kImageSeparator = 0x2C;
constexpr std::uint8_t kTrailer = 0x3B;
constexpr std::uint64_t kImageDescriptorBytes = 8;  // after the separator, before the flags

void SkipColourTable(ByteWalk& walk, std::uint8_t flags)
{
    if (flags & kColourTableFlag) walk.skip(3ull << ((flags & 7) + 1));
}

// Data sub-blocks run up to an empty one.
bool SkipSubBlocks(ByteWalk& walk)
{
    while (true) {
        const std::optional<std::uint8_t> size = walk.byte();
        if (!size) return false;
        if (*size == 0) return true;
        walk.skip(*size);
    }
}

bool SkipImage(ByteWalk& walk)
{
    walk.skip(kImageDescriptorBytes);
    const std::optional<std::uint8_t> flags = walk.byte();
    if (!flags) return false;
    SkipColourTable(walk, *flags);
    const std::optional<std::uint8_t> codeSize = walk.byte();
    return codeSize && SkipSubBlocks(walk);
}

// PNG chunks: length, type, data, checksum.
constexpr std::uint64_t kFirstChunk = 8;
constexpr std::uint64_t kChunkFrame = 12;
constexpr std::uint32_t kLongestChunk = 0x7fffffffu;
constexpr std::uint32_t kIhdr = 0x49484452u;
constexpr std::uint32_t kHeaderChunkBytes = 13;
constexpr std::uint32_t kIend = 0x49454e44u;

}  // namespace

bool HoldsWholeBmp(std::span<const std::uint8_t> bytes)
{
    const std::optional<BmpLayout> layout = BmpLayoutOf(bytes);
    if (!layout) return false;
    switch (layout->compression) {
    case kUncompressed:
    case kBitFields:
    case kAlphaBitFields:
        return HoldsAllRows(bytes, *layout);
    case kRunLength8:
    case kRunLength4:
        return ReachesEndOfBitmap(bytes, *layout);
    default:
        // Kinds no decoder here reads: they are refused as such.
        return true;
    }
}

bool HoldsWholeGif(std::span<const std::uint8_t> bytes)
{
    if (bytes.size() < kFirstBlock) return false;
    ByteWalk walk(bytes, kFirstBlock);
    SkipColourTable(walk, bytes[kScreenFlagsField]);
    while (true) {
        const std::optional<std::uint8_t> introducer = walk.byte();
        if (introducer == kTrailer) return true;
        if (introducer == kExtensionIntroducer) {
            if (!walk.byte() || !SkipSubBlocks(walk)) return false;
        } else if (introducer != kImageSeparator || !SkipImage(walk)) {
            // The end, or a block no GIF has: what follows can't be found.
            return false;
        }
    }
}

bool HoldsWholePng(std::span<const std::uint8_t> bytes)
{
    // Bytes that do not go on as a PNG's header are no PNG to judge: the
    // loader refuses them as such.
    if (bytes.size() >= kFirstChunk + 8 && (BigEndian32(bytes, kFirstChunk) != kHeaderChunkBytes ||
                                            BigEndian32(bytes, kFirstChunk + 4) != kIhdr))
        return true;
    std::uint64_t at = kFirstChunk;
    while (bytes.size() >= at + kChunkFrame) {
        const std::uint32_t length = BigEndian32(bytes, static_cast<std::size_t>(at));
        if (length > kLongestChunk || length > bytes.size() - at - kChunkFrame) return false;
        if (BigEndian32(bytes, static_cast<std::size_t>(at + 4)) == kIend) return true;
        at += kChunkFrame + length;
    }
    return false;
}

}  // namespace quil
