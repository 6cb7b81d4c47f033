#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "rom/RomFile.h"
#include "rom/RomItem.h"

namespace quil {

struct RomWriteBackOutcome {
    bool written = false;
    std::string message;  // what was done, or why nothing was
};

// Puts edited data back into the image their origin names, read again from
// its file: compressed as they came (or raw), in place when they fit the
// old space, else in free space of freeByte at or after freeFrom with every
// pointer repointed. The file is written through write, after its backup;
// on success the origin follows the data to where they went. Nothing is
// written when the image no longer holds the old stream there.
RomWriteBackOutcome WriteBackIntoRom(RomItemOrigin& origin, std::span<const std::uint8_t> data, std::uint8_t freeByte,
                                     std::size_t freeFrom, const AtomicBytesWriter& write);

}  // namespace quil
