/*
 * Searches an image for a long enough run of one filler byte, in a single pass that restarts after
 * each other byte.
 */
#include "rom/FreeSpace.h"

#include "rom/RomImage.h"

#include <algorithm>

namespace quil {

namespace {

std::size_t AlignUp(std::size_t offset)
{
    return (offset + 3) / 4 * 4;
}

}  // namespace

std::optional<std::size_t> FindFreeRun(std::span<const std::uint8_t> rom, std::size_t length, std::size_t from,
                                       std::uint8_t freeByte)
{
    std::size_t start = AlignUp(std::max(from, kRomHeaderBytes));
    if (length == 0 || start >= rom.size()) return std::nullopt;
    for (std::size_t at = start; at < rom.size(); ++at) {
        if (rom[at] != freeByte) {
            start = AlignUp(at + 1);
            continue;
        }
        // After a restart, at can still lie before the aligned start: a used byte at 0x101 moves
        // start to 0x104, and 0x102 and 0x103 do not count.
        if (at >= start && at + 1 - start >= length) return start;
    }
    return std::nullopt;
}

}  // namespace quil
