/*
 * Finds out whether a bitmap or GIF was cut short by following its structure to the end of the
 * needed picture data, without decoding pixels. HoldsWholeImage opens one buffered stream and
 * hands it to the check for the kind. Plain bitmaps are settled by comparing their row sizes with
 * the file length, while run-length bitmaps and GIFs are walked piece by piece to an end mark.
 * Skipping only moves the position, so missing data shows up at the next read, which fails and
 * makes the answer false.
 */
#include "tileset/ImageCompleteness.h"

#include "files/RegularFile.h"

#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>
#include <vector>

namespace quil {

namespace {

// Sequential reads from a regular file through a small buffer; every read
// past its end fails, and after a read error every read fails.
class ByteStream {
public:
    explicit ByteStream(const std::string& path) : file_(RegularFile::Open(path)) {}

    std::optional<std::uint32_t> byte()
    {
        // The buffer is refilled only when the position has left it, so short skips and moves
        // within it cost no file access.
        if (!holdsPosition() && !fill()) {
            return std::nullopt;
        }
        return buffer_[static_cast<std::size_t>(position_++ - bufferStart_)];
    }

    // An unsigned little-endian number of the given number of bytes.
    std::optional<std::uint32_t> little(int bytes)
    {
        std::uint32_t value = 0;
        for (int i = 0; i < bytes; ++i) {
            const std::optional<std::uint32_t> next = byte();
            if (!next) {
                return std::nullopt;
            }
            // The first byte read is the lowest: 28 00 00 00 gives 40. The result has room for
            // four bytes at most.
            value |= *next << (8 * i);
        }
        return value;
    }

    void moveTo(std::uint64_t offset) { position_ = offset; }
    void skip(std::uint64_t count)
    {
        // Stops at the largest offset instead of wrapping, since a wrapped position could land
        // inside the file again and let a later read succeed.
        position_ = count > std::numeric_limits<std::uint64_t>::max() - position_
                        ? std::numeric_limits<std::uint64_t>::max()
                        : position_ + count;
    }

    std::uint64_t length() const
    {
        // A file that did not open, or one stating no positive length, counts as empty, which also
        // keeps a negative length from turning into a huge unsigned one.
        return file_ && file_->StatedLength() > 0 ? static_cast<std::uint64_t>(file_->StatedLength()) : 0;
    }

private:
    static constexpr std::size_t BufferBytes = 4096;

    bool holdsPosition() const
    {
        // An empty buffer holds no position, so the first read goes through fill().
        return position_ >= bufferStart_ && position_ - bufferStart_ < buffer_.size();
    }

    bool fill()
    {
        // Emptied before anything can fail, so no bytes from an earlier place are served after a
        // failure.
        buffer_.clear();
        if (!file_ || failed_) {
            return false;
        }
        buffer_.resize(BufferBytes);
        const std::optional<std::size_t> read = file_->ReadAt(position_, buffer_);
        // Only a read error is remembered. Reading nothing at the end of the file leaves the
        // stream usable, and moveTo can go back to an earlier offset.
        failed_ = !read;
        buffer_.resize(read.value_or(0));
        bufferStart_ = position_;
        return !buffer_.empty();
    }

    std::optional<RegularFile> file_;
    std::vector<std::uint8_t> buffer_;
    std::uint64_t bufferStart_ = 0;
    std::uint64_t position_ = 0;
    bool failed_ = false;
};

// Bitmap header fields (offsets from the start of the file).
constexpr std::uint64_t PixelOffsetField = 10;
constexpr std::uint64_t HeaderSizeField = 14;
constexpr std::uint32_t CoreHeaderSize = 12;

enum BitmapCompression : std::uint32_t {
    Uncompressed = 0,
    RunLength8 = 1,
    RunLength4 = 2,
    BitFields = 3,
    AlphaBitFields = 6,
};

struct BitmapLayout {
    std::uint32_t pixelOffset;
    std::uint64_t width;
    std::uint64_t height;  // by magnitude: a top-down bitmap stores it negated
    std::uint32_t bitsPerPixel;
    std::uint32_t compression;
};

std::uint64_t Magnitude(std::uint32_t value)
{
    // Taking the absolute value in 64 bits keeps the lowest 32-bit number valid: -2147483648
    // becomes 2147483648.
    return static_cast<std::uint64_t>(std::llabs(static_cast<std::int32_t>(value)));
}

std::optional<BitmapLayout> ReadBitmapLayout(ByteStream& file)
{
    file.moveTo(PixelOffsetField);
    const auto pixelOffset = file.little(4);
    file.moveTo(HeaderSizeField);
    const auto headerSize = file.little(4);
    if (!pixelOffset || !headerSize) {
        return std::nullopt;
    }
    // The old core header has 16-bit sizes and no compression field.
    const bool core = *headerSize == CoreHeaderSize;
    const int sizeBytes = core ? 2 : 4;
    // Reading the header size left the position at 18, where the width starts, so from here the
    // fields must be read in file order. The planes value is read to step over it and to notice a
    // header that ends there.
    const auto width = file.little(sizeBytes);
    const auto height = file.little(sizeBytes);
    const auto planes = file.little(2);
    const auto bitsPerPixel = file.little(2);
    const auto compression = core ? std::optional<std::uint32_t>(Uncompressed) : file.little(4);
    if (!width || !height || !planes || !bitsPerPixel || !compression) {
        return std::nullopt;
    }
    return BitmapLayout{*pixelOffset, core ? *width : Magnitude(*width),
                        core ? *height : Magnitude(*height), *bitsPerPixel, *compression};
}

// Rows are padded to whole 32-bit words.
bool HoldsAllRows(ByteStream& file, const BitmapLayout& layout)
{
    // A row of 10 pixels at 24 bits has 240 bits: (240 + 31) / 32 is 8 words, so 32 bytes instead
    // of the bare 30.
    const std::uint64_t rowBytes = (layout.width * layout.bitsPerPixel + 31) / 32 * 4;
    const std::uint64_t length = file.length();
    // Without this test the unsigned subtraction below would wrap and a file ending before its
    // pixels would seem to hold plenty.
    if (length < layout.pixelOffset) {
        return false;
    }
    // Counts the whole rows that fit instead of multiplying row size by height, a product that
    // header values could push past 64 bits. A row size of zero needs no data and must not reach
    // the division.
    return rowBytes == 0 || (length - layout.pixelOffset) / rowBytes >= layout.height;
}

// Walks the runs of a run-length coded bitmap up to its end-of-bitmap mark.
bool ReachesEndOfBitmap(ByteStream& file, const BitmapLayout& layout)
{
    constexpr std::uint32_t EndOfLine = 0;
    constexpr std::uint32_t EndOfBitmap = 1;
    constexpr std::uint32_t Delta = 2;
    const bool fourBit = layout.compression == RunLength4;
    file.moveTo(layout.pixelOffset);
    while (true) {
        const auto count = file.byte();
        const auto value = file.byte();
        // The file ended before the end-of-bitmap mark, so it is incomplete.
        if (!count || !value) {
            return false;
        }
        // With a count above zero the pair is a complete run of one value, and an end of line
        // carries no further data; both go straight on to the next pair.
        if (*count > 0 || *value == EndOfLine) {
            continue;
        }
        if (*value == EndOfBitmap) {
            return true;
        }
        // Two more bytes follow a delta, the steps right and down, which do not matter here.
        if (*value == Delta) {
            file.skip(2);
            continue;
        }
        // A literal run of *value pixels, padded to a whole 16-bit word.
        const std::uint64_t bytes = fourBit ? (*value + 1) / 2 : *value;
        // Five literal pixels take 3 bytes at 4 bits and are padded to 4; at 8 bits they take 5
        // and are padded to 6. Losing the padding would misread all later pairs.
        file.skip(bytes + bytes % 2);
    }
}

bool HoldsWholeBitmap(ByteStream& file)
{
    const std::optional<BitmapLayout> layout = ReadBitmapLayout(file);
    if (!layout) {
        return false;
    }
    switch (layout->compression) {
    case Uncompressed:
    case BitFields:
    case AlphaBitFields:
        return HoldsAllRows(file, *layout);
    case RunLength8:
    case RunLength4:
        return ReachesEndOfBitmap(file, *layout);
    default:
        // Kinds Qt cannot decode: its reader refuses them itself.
        return true;
    }
}

// GIF layout: a 6-byte signature, a 7-byte screen descriptor, then blocks.
constexpr std::uint64_t ScreenFlagsField = 10;
constexpr std::uint64_t FirstBlock = 13;
constexpr std::uint32_t ColourTableFlag = 0x80;
constexpr std::uint32_t ExtensionIntroducer = 0x21;
constexpr std::uint32_t ImageSeparator = 0x2C;
constexpr std::uint64_t ImageDescriptorBytes = 8;  // after the separator, before the flags

void SkipColourTable(ByteStream& file, std::uint32_t flags)
{
    // The low three flag bits give the table size at three bytes a colour: 7 means 3 << 8, or 768
    // bytes for 256 colours, and 0 means 6 bytes for two.
    if (flags & ColourTableFlag) {
        file.skip(3ull << ((flags & 7) + 1));
    }
}

// Data sub-blocks run up to an empty one.
bool SkipSubBlocks(ByteStream& file)
{
    while (true) {
        const auto size = file.byte();
        if (!size) {
            return false;
        }
        if (*size == 0) {
            return true;
        }
        file.skip(*size);
    }
}

bool HoldsWholeGif(ByteStream& file)
{
    file.moveTo(ScreenFlagsField);
    const auto screenFlags = file.byte();
    if (!screenFlags) {
        return false;
    }
    file.moveTo(FirstBlock);
    SkipColourTable(file, *screenFlags);
    while (true) {
        const auto introducer = file.byte();
        // At the end of the file the introducer is empty and equals neither constant, so it falls
        // through to the last branch.
        if (introducer == ExtensionIntroducer) {
            // The byte after the introducer is the extension's label, read only to step over it.
            if (!file.byte() || !SkipSubBlocks(file)) {
                return false;
            }
        } else if (introducer == ImageSeparator) {
            file.skip(ImageDescriptorBytes);
            const auto imageFlags = file.byte();
            if (!imageFlags) {
                return false;
            }
            SkipColourTable(file, *imageFlags);
            // One byte with the LZW code size stands before the image data. The result is settled
            // by this first image, so later frames are not looked at.
            const auto codeSize = file.byte();
            return codeSize && SkipSubBlocks(file);
        } else {
            // The trailer, anything unknown, or the end: no image.
            return false;
        }
    }
}

}  // namespace

bool HoldsWholeImage(const std::string& path, TileSetKind kind)
{
    ByteStream file(path);
    switch (kind) {
    case TileSetKind::Bmp:
    case TileSetKind::Dib:
        return HoldsWholeBitmap(file);
    case TileSetKind::Gif:
        return HoldsWholeGif(file);
    case TileSetKind::Png:
        break;
    }
    return true;
}

}  // namespace quil
