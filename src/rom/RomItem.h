#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "convert/CompressionKind.h"

namespace quil {

// Where data opened from a ROM image came from, so that they can be
// written back: the image's file, the offset, compressed or raw, and the
// bytes they took there.
struct RomItemOrigin {
    std::string romPath;
    std::size_t offset = 0;
    CompressionKind compression = CompressionKind::None;  // None: raw
    std::size_t storedLength = 0;  // a stream's packed length, or the raw length
};

struct RomItemRead {
    std::vector<std::uint8_t> data;  // decompressed
    RomItemOrigin origin;
    std::string error;  // why there are none
};

// The data at offset: the stream there, or length raw bytes when a length
// is given. An offset past the end or not aligned, a length running past the
// end, or no whole stream is an error.
RomItemRead ReadRomItem(std::span<const std::uint8_t> rom, const std::string& romPath, std::size_t offset,
                        std::optional<std::size_t> length);

// "game.gba @ 0x1A2B3C", what the window calls such data.
std::string RomItemName(const RomItemOrigin& origin);

}  // namespace quil
