#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "convert/CompressionKind.h"

namespace quil {

// A map or tile file's bytes, decompressed when its name ends in ".lz" or
// ".rl" or its content is a whole LZ77 or run-length stream; a name that
// says compressed with content that is no whole stream stops the command.
struct DataFile {
    std::vector<std::uint8_t> bytes;
    CompressionKind compression = CompressionKind::None;
};
DataFile ReadDataFile(const std::string& path);

// The bytes in the format (as they are for None).
std::vector<std::uint8_t> CompressedAs(std::span<const std::uint8_t> bytes, CompressionKind kind);

// The file name ending of the format: "", ".lz" or ".rl".
std::string CompressedSuffix(CompressionKind kind);

}  // namespace quil
