// The map loader's length rules and the byte helpers that resize and shift
// a map, each against a model computed here. The first 9 bytes are
// controls, the rest the map file's bytes:
//   0: bit 0 the colour mode (4BPP when set), bits 1-2 the shift direction
//      (bit 3 makes it an unknown one), bits 4-5 the divisor (4, 8, or
//      none), bit 6 a length of up to 40 bits instead of the file's;
//   1-2: map width, 3-4: map height (little-endian; small unless bit 7 of
//   byte 0 is set); 5-6: the 1-based index, 7-8: the count (signed).
// The bytes also go through a real file, read back as the loader reads it.
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "ScratchFolder.h"
#include "tilemap/bytes/MapFileFormat.h"
#include "tilemap/bytes/YetAnotherModule.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr std::size_t kControlBytes = 9;

std::int32_t Little16(const std::uint8_t* at)
{
    return at[0] | (at[1] << 8);
}

void CheckLengthRules(std::int64_t length, bool fourBpp)
{
    const std::optional<quil::MapSize> size = quil::GuessMapSize(length, fourBpp);
    const auto entryBytes = static_cast<std::int64_t>(quil::EntryByteCount(fourBpp));
    bool matchesARow = false;
    for (const quil::MapSize& row : quil::kRecognisedMapSizes)
        matchesARow = matchesARow || length == std::int64_t{row.width} * row.height * entryBytes;
    if (size.has_value() != matchesARow)
        std::abort();
    if (size && (!quil::IsAcceptedMapLength(length, fourBpp) ||
                 length != std::int64_t{size->width} * size->height * entryBytes))
        std::abort();
    const quil::LengthBounds bounds = fourBpp ? quil::k4BppLengthBounds : quil::k8BppLengthBounds;
    if (quil::IsAcceptedMapLength(length, fourBpp) != (length >= bounds.smallest && length <= bounds.largest))
        std::abort();
}

// The loader reads one byte more than the largest map: enough to judge.
void CheckFileReading(const Bytes& file, bool fourBpp)
{
    static const quil::fuzz::ScratchFolder folder("quil_fuzz_map");
    static const std::string path = folder.File("map.raw");
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
    const std::size_t limit =
        static_cast<std::size_t>((fourBpp ? quil::k4BppLengthBounds : quil::k8BppLengthBounds).largest) + 1;
    const std::optional<Bytes> start = quil::ReadFileStart(path, limit);
    if (!start || *start != Bytes(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(std::min(limit, file.size()))))
        std::abort();
    Bytes whole;
    if (!quil::ReadFileBytes(path, whole, 0, 0) || whole != file)
        std::abort();
}

template <typename Edit>
void ExpectOutOfRange(Bytes& bytes, Edit edit)
{
    const Bytes before = bytes;
    try {
        edit(bytes);
    } catch (const std::out_of_range&) {
        if (bytes != before)
            std::abort();
        return;
    }
    std::abort();
}

void CheckInsertAndRemove(const Bytes& file, std::int32_t index, std::int32_t count)
{
    Bytes inserted = file;
    if (count >= 1 && index < 1) {
        ExpectOutOfRange(inserted, [&](Bytes& b) { quil::InsertBytes(b, index, count); });
        ExpectOutOfRange(inserted, [&](Bytes& b) { quil::RemoveBytes(b, index, count); });
        return;
    }
    quil::InsertBytes(inserted, index, count);
    Bytes model = file;
    if (count >= 1) {
        const std::size_t at = std::min(static_cast<std::size_t>(index) - 1, model.size());
        model.insert(model.begin() + static_cast<std::ptrdiff_t>(at), static_cast<std::size_t>(count), 0);
    }
    if (inserted != model)
        std::abort();
    // Removing what was inserted where it was inserted restores the bytes.
    if (count >= 1 && static_cast<std::size_t>(index) - 1 <= file.size()) {
        quil::RemoveBytes(inserted, index, count);
        if (inserted != file)
            std::abort();
    }

    Bytes removed = file;
    quil::RemoveBytes(removed, index, count);
    model = file;
    if (count >= 1 && static_cast<std::size_t>(index) - 1 < model.size()) {
        const std::size_t first = static_cast<std::size_t>(index) - 1;
        const std::size_t last = std::min(model.size(), first + static_cast<std::size_t>(count));
        model.erase(model.begin() + static_cast<std::ptrdiff_t>(first), model.begin() + static_cast<std::ptrdiff_t>(last));
    }
    if (removed != model)
        std::abort();
}

// Entry (column, row) of the shifted map comes from this entry of the old one.
struct Source {
    std::int64_t column;
    std::int64_t row;
};

Source SourceOf(std::int16_t direction, std::int64_t column, std::int64_t row, std::int64_t width, std::int64_t height)
{
    switch (direction) {
    case quil::kShiftUp: return {column, (row + 1) % height};
    case quil::kShiftDown: return {column, (row + height - 1) % height};
    case quil::kShiftRight: return {(column + width - 1) % width, row};
    default: return {(column + 1) % width, row};
    }
}

void CheckShift(const Bytes& file, std::int16_t direction, std::int32_t width, std::int32_t height,
                std::int16_t divisor)
{
    Bytes shifted = file;
    quil::ShiftTileMap(shifted, direction, width, height, divisor);
    const std::int64_t entryBytes = divisor == 4 ? 2 : divisor == 8 ? 1 : 0;
    const bool shiftable = entryBytes != 0 && direction >= 0 && direction <= 3 && width >= 1 && height >= 1 &&
                           std::int64_t{width} * height * entryBytes <= static_cast<std::int64_t>(file.size());
    Bytes model = file;
    if (shiftable) {
        for (std::int64_t row = 0; row < height; ++row) {
            for (std::int64_t column = 0; column < width; ++column) {
                const Source from = SourceOf(direction, column, row, width, height);
                for (std::int64_t b = 0; b < entryBytes; ++b)
                    model[static_cast<std::size_t>((row * width + column) * entryBytes + b)] =
                        file[static_cast<std::size_t>((from.row * width + from.column) * entryBytes + b)];
            }
        }
    }
    if (shifted != model)
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < kControlBytes)
        return 0;
    const std::uint8_t flags = data[0];
    const bool fourBpp = (flags & 1) != 0;
    const Bytes file(data + kControlBytes, data + size);

    const std::int64_t length = (flags & 0x40) != 0
                                    ? (std::int64_t{Little16(data + 1)} << 24 | Little16(data + 3) << 8 | data[5])
                                    : static_cast<std::int64_t>(file.size());
    CheckLengthRules(length, fourBpp);
    CheckLengthRules(-length, fourBpp);
    CheckFileReading(file, fourBpp);

    const auto index = static_cast<std::int32_t>(static_cast<std::int16_t>(Little16(data + 5)));
    const auto count = static_cast<std::int32_t>(static_cast<std::int16_t>(Little16(data + 7)));
    CheckInsertAndRemove(file, index, count);

    const bool large = (flags & 0x80) != 0;
    const std::int32_t width = large ? Little16(data + 1) - 2 : Little16(data + 1) % 65 - 1;
    const std::int32_t height = large ? Little16(data + 3) - 2 : Little16(data + 3) % 65 - 1;
    const auto direction = static_cast<std::int16_t>((flags & 8) != 0 ? 4 + ((flags >> 1) & 3) : (flags >> 1) & 3);
    const std::int16_t divisors[] = {4, 8, 0, 16};
    CheckShift(file, direction, width, height, divisors[(flags >> 4) & 3]);
    return 0;
}
