/*
 * Reads files that may be compressed and compresses results in the same formats. ReadDataFile
 * returns the plain bytes together with the format it found, so that a caller can write its result
 * the way the input was stored.
 */
#include "cli/DataFile.h"

#include "cli/CommandFailure.h"
#include "cli/CommandFiles.h"

#include <cctype>

namespace quil {

namespace {

// Only `text` is put in lower case, so `ending` must be given in lower case already.
bool EndsWithNoCase(const std::string& text, std::string_view ending)
{
    if (text.size() < ending.size()) return false;
    for (std::size_t k = 0; k < ending.size(); ++k)
        if (std::tolower(static_cast<unsigned char>(text[text.size() - ending.size() + k])) != ending[k]) return false;
    return true;
}

}  // namespace

DataFile ReadDataFile(const std::string& path)
{
    std::vector<std::uint8_t> bytes = ReadWholeFile(path);
    const bool namedCompressed = EndsWithNoCase(path, ".lz") || EndsWithNoCase(path, ".rl");
    const CompressionKind kind = DetectCompression(bytes);
    // Bytes pass through untouched only when neither content nor name points to compression. A
    // file named "map.lz" whose content is not recognised still goes to Decompress, which then
    // supplies the reason for the failure.
    if (kind == CompressionKind::None && !namedCompressed) return {std::move(bytes), kind};
    DecompressResult result = Decompress(bytes);
    if (!result.ok()) throw CommandFailure{"\"" + path + "\": " + Describe(result.status)};
    // The kind comes from the stream's first byte, because `kind` may still be None when only the
    // name said compressed.
    return {std::move(result.bytes), bytes[0] == 0x10 ? CompressionKind::Lz77 : CompressionKind::RunLength};
}

std::vector<std::uint8_t> CompressedAs(std::span<const std::uint8_t> bytes, CompressionKind kind)
{
    auto stream = CompressAs(kind, bytes);
    if (!stream) throw CommandFailure{"The data are too large to compress: 16 MB or more."};
    return std::move(*stream);
}

std::string CompressedSuffix(CompressionKind kind)
{
    switch (kind) {
    case CompressionKind::Lz77:
        return ".lz";
    case CompressionKind::RunLength:
        return ".rl";
    case CompressionKind::None:
        break;
    }
    return {};
}

}  // namespace quil
