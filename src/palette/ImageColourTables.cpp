/*
 * Finds the colour table inside a PNG, BMP or GIF image without decoding any pixels. Each reader
 * works out where the table starts, checks that it lies wholly within the bytes, and passes it on
 * as RGB triples. An image that has no table fails as not indexed, and one whose bytes run out
 * first fails as cut short.
 */
#include "palette/PaletteReaders.h"

#include "palette/ByteFields.h"
#include "palette/ConsolePalette.h"

#include <vector>

namespace quil {

namespace {

PaletteRead TooMany(std::uint64_t count)
{
    return PaletteRead::Failed({PaletteProblemKind::TooManyColours, static_cast<std::int64_t>(count)});
}

constexpr std::size_t kPngSignatureBytes = 8;
constexpr std::uint32_t kPlte = 0x504c5445;  // "PLTE"
constexpr std::uint32_t kIdat = 0x49444154;  // "IDAT"
constexpr std::uint32_t kIend = 0x49454e44;  // "IEND"

constexpr std::size_t kBmpFileHeaderBytes = 14;
constexpr std::size_t kBmpCoreHeaderBytes = 12;
constexpr std::size_t kBmpInfoHeaderBytes = 40;

constexpr std::size_t kGifTableStart = 13;

}  // namespace

// The PLTE chunk must come before the image data; a greyscale or true
// colour image without one is not indexed.
PaletteRead ReadPngColourTable(std::span<const std::uint8_t> bytes)
{
    std::size_t at = kPngSignatureBytes;
    // A chunk is 4 length bytes, 4 type bytes, the data and a 4-byte checksum. The size is tested
    // first because bytes.size() - 8 would wrap round on a shorter input.
    while (bytes.size() >= 8 && at <= bytes.size() - 8) {
        const std::uint64_t length = BigEndian32(bytes, at);
        const std::uint32_t type = BigEndian32(bytes, at + 4);
        const std::size_t dataStart = at + 8;
        // The loop condition keeps dataStart within the bytes, so this subtraction cannot wrap,
        // however large a length the file gives.
        if (length > bytes.size() - dataStart) break;
        if (type == kPlte) {
            if (length % 3 != 0 || length == 0) return PaletteRead::Failed({PaletteProblemKind::ImageCutShort});
            if (length / 3 > kPaletteColours) return TooMany(length / 3);
            return PaletteRead::Read(PaletteFromRgbTriples(bytes.subspan(dataStart, length)));
        }
        if (type == kIdat || type == kIend) return PaletteRead::Failed({PaletteProblemKind::ImageNotIndexed});
        // The last 4 skips the checksum: a chunk at 8 with 13 data bytes puts the next one at 8 +
        // 8 + 13 + 4 = 33.
        at = dataStart + static_cast<std::size_t>(length) + 4;
    }
    return PaletteRead::Failed({PaletteProblemKind::ImageCutShort});
}

// Bitmaps of 1, 4 and 8 bits per pixel carry a table of blue, green, red
// (and, past the old 12-byte header, a fourth unused byte).
PaletteRead ReadBmpColourTable(std::span<const std::uint8_t> bytes)
{
    if (bytes.size() < kBmpFileHeaderBytes + 4) return PaletteRead::Failed({PaletteProblemKind::ImageCutShort});
    const std::uint32_t headerBytes = LittleEndian32(bytes, kBmpFileHeaderBytes);
    const bool core = headerBytes == kBmpCoreHeaderBytes;
    if (!core && headerBytes < kBmpInfoHeaderBytes) return PaletteRead::Failed({PaletteProblemKind::ImageCutShort});
    // From the start of the file the bit count lies at byte 24 with the 12-byte header and at byte
    // 28 with the longer ones.
    const std::size_t bitCountAt = kBmpFileHeaderBytes + (core ? 10 : 14);
    const std::size_t colorsUsedAt = kBmpFileHeaderBytes + 32;
    if (bytes.size() < (core ? bitCountAt + 2 : colorsUsedAt + 4)) {
        return PaletteRead::Failed({PaletteProblemKind::ImageCutShort});
    }
    const unsigned bitCount = bytes[bitCountAt] | (bytes[bitCountAt + 1] << 8);
    if (bitCount != 1 && bitCount != 4 && bitCount != 8) return PaletteRead::Failed({PaletteProblemKind::ImageNotIndexed});

    const std::uint64_t colorsUsed = core ? 0 : LittleEndian32(bytes, colorsUsedAt);
    // Zero colours used means a full table, so 4 bits per pixel give 16 entries. The 12-byte
    // header has no such field and takes the same path.
    const std::uint64_t count = colorsUsed != 0 ? colorsUsed : (std::uint64_t{1} << bitCount);
    if (count > kPaletteColours) return TooMany(count);
    const std::size_t entryBytes = core ? 3 : 4;
    // Summed in 64 bits, since a header size near the 32-bit limit would otherwise wrap to a small
    // offset and pass the check below.
    const std::uint64_t tableStart = kBmpFileHeaderBytes + std::uint64_t{headerBytes};
    if (tableStart + count * entryBytes > bytes.size()) return PaletteRead::Failed({PaletteProblemKind::ImageCutShort});

    std::vector<std::uint8_t> triples;
    for (std::uint64_t i = 0; i < count; ++i) {
        const std::size_t at = static_cast<std::size_t>(tableStart + i * entryBytes);
        triples.insert(triples.end(), {bytes[at + 2], bytes[at + 1], bytes[at]});
    }
    return PaletteRead::Read(PaletteFromRgbTriples(triples));
}

// The global colour table, announced by the top bit of the screen's packed
// field; its size is 2 to the power of (the low three bits + 1).
PaletteRead ReadGifColourTable(std::span<const std::uint8_t> bytes)
{
    if (bytes.size() < kGifTableStart) return PaletteRead::Failed({PaletteProblemKind::ImageCutShort});
    const std::uint8_t packed = bytes[10];
    if ((packed & 0x80) == 0) return PaletteRead::Failed({PaletteProblemKind::ImageNotIndexed});
    // Low bits of 7 give 2 << 7 = 256 colours, the most there can be, so no count check is needed.
    // That table fills bytes 13 to 780.
    const std::size_t count = std::size_t{2} << (packed & 7);
    if (kGifTableStart + count * 3 > bytes.size()) return PaletteRead::Failed({PaletteProblemKind::ImageCutShort});
    return PaletteRead::Read(PaletteFromRgbTriples(bytes.subspan(kGifTableStart, count * 3)));
}

}  // namespace quil
