/*
 * Turns the bytes of a map file into a MapDocument, or into a message saying why not. The checks
 * follow one another: the kind of path, a bounded read, unpacking, the length, then the size. The
 * first to fail ends the reading through Refused, so a result holds a map or a problem and never
 * both.
 */
#include "scenefiles/LayerMapFile.h"

#include "convert/CompressionKind.h"
#include "files/RegularFile.h"
#include "tilemap/bytes/MapFileFormat.h"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace quil {

namespace {

bool NamedCompressed(std::string_view path)
{
    // A shorter path would make size() - 3 wrap around and substr throw.
    if (path.size() < 3)
        return false;
    std::string ending(path.substr(path.size() - 3));
    std::transform(ending.begin(), ending.end(), ending.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return ending == ".lz" || ending == ".rl";
}

MapFileRead Refused(std::string problem)
{
    return {std::nullopt, std::move(problem)};
}

}  // namespace

MapFileRead ReadLayerMapFile(const std::string& path, ColourMode mode, std::optional<MapSize> size,
                             bool screenblockOrder)
{
    switch (ExaminePath(path)) {
    case PathKind::Missing:
        return Refused("There is no such file.");
    case PathKind::Other:
        return Refused("This is not a file.");
    case PathKind::Regular:
        break;
    }
    const bool twoByteEntries = EntryBytesOf(mode) == 2;
    const std::int64_t largest = twoByteEntries ? k4BppLengthBounds.largest : k8BppLengthBounds.largest;
    // Twice the largest map holds any compressed stream of one, so that a
    // huge file is never read whole.
    const std::optional<RegularFile> file = RegularFile::Open(path);
    std::optional<std::vector<std::uint8_t>> bytes =
        file ? file->ReadUpTo(static_cast<std::size_t>(largest) * 2 + 16) : std::nullopt;
    if (!bytes)
        return Refused("The file can't be read.");
    // Either sign is enough: a file named .lz or .rl goes to Decompress even when its bytes don't
    // look packed, so it isn't taken for plain entries.
    if (DetectCompression(*bytes) != CompressionKind::None || NamedCompressed(path)) {
        DecompressResult unpacked = Decompress(*bytes);
        if (!unpacked.ok())
            return Refused("The map can't be decompressed: " + Describe(unpacked.status));
        bytes = std::move(unpacked.bytes);
    }
    // Measured after unpacking: the bounds are for entries, not for the packed stream.
    const auto length = static_cast<std::int64_t>(bytes->size());
    if (!IsAcceptedMapLength(length, twoByteEntries))
        return Refused("The file's " + std::to_string(length) + " bytes are too few or too many for a map.");
    if (!size) {
        const std::optional<MapSize> guessed = GuessMapSize(length, twoByteEntries);
        if (!guessed)
            return Refused("The map's size can't be told from its " + std::to_string(length) +
                           " bytes; give its \"mapSize\".");
        size = guessed;
    }
    MapDocument map;
    // open is given just bytes and a size, so the mode and the cell order must already be in the
    // document.
    map.reset(mode, size->width, size->height);
    map.setScreenblockOrder(screenblockOrder);
    map.open(std::move(*bytes), size->width, size->height);
    return {std::move(map), {}};
}

}  // namespace quil
