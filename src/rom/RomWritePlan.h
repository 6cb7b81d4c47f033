#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "rom/FreeSpace.h"
#include "rom/RomChangeList.h"

namespace quil {

// The bytes some data took in the image: where they were and how long
// (a stream's packed length, or raw data's own).
struct RomSpace {
    std::size_t offset = 0;
    std::size_t length = 0;
};

enum class RomPlacement {
    InPlaceOrFree,  // in the old space when it fits, else in free space
    At,             // at the offset asked for
    Free,           // in free space
};

struct RomWriteRequest {
    std::vector<std::uint8_t> data;  // as stored: a stream, or raw bytes
    std::optional<RomSpace> old;     // its pointers are repointed, its space freed
    RomPlacement placement = RomPlacement::InPlaceOrFree;
    std::size_t at = 0;        // for At
    std::size_t freeFrom = 0;  // where free space is sought first
    std::uint8_t freeByte = kDefaultFreeByte;
};

struct RomWritePlan {
    RomChangeList changes;
    std::size_t offset = 0;  // where the data go
    std::size_t pointersRepointed = 0;
};

struct RomWritePlanned {
    std::optional<RomWritePlan> plan;
    std::string error;  // why there is none; nothing may be written then
};

// The changes that put the data into the image: in the old space, leaving
// its rest as the free byte, or elsewhere, with every pointer to the old
// offset changed to the new one and the old space freed. Checked against
// each other and the image: an unaligned offset, one past the end or in the
// header, space in use, or too little free space is an error.
RomWritePlanned PlanRomWrite(std::span<const std::uint8_t> rom, const RomWriteRequest& request);

}  // namespace quil
