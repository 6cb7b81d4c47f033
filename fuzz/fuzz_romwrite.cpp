// A write into an arbitrary image, with the request taken from the first
// bytes: a refused write says why; a planned one changes no byte outside
// the new data, the old space and the pointers to the old offset, never the
// header, and puts the data where it says.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "rom/RomBlock.h"
#include "rom/RomImage.h"
#include "rom/RomPointers.h"
#include "rom/RomWritePlan.h"

namespace {

constexpr std::size_t kRequestBytes = 12;
constexpr quil::RomPlacement kPlacements[] = {quil::RomPlacement::InPlaceOrFree, quil::RomPlacement::At,
                                              quil::RomPlacement::Free};

std::size_t Field(const std::uint8_t* bytes)
{
    return bytes[0] | std::size_t{bytes[1]} << 8 | std::size_t{bytes[2]} << 16;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < kRequestBytes) return 0;
    const std::vector<std::uint8_t> rom(data + kRequestBytes, data + size);
    quil::RomWriteRequest request;
    request.data.assign(Field(data) % 600, data[11]);
    const std::size_t oldOffset = Field(data + 3);
    if (data[9] & 1) request.old = quil::RomSpace{oldOffset, Field(data + 6) % 2048};
    request.placement = kPlacements[(data[9] >> 1) % 3];
    request.at = Field(data + 6);
    request.freeFrom = Field(data + 3) / 2;
    request.freeByte = data[10] & 1 ? 0xFF : 0x00;

    const quil::RomWritePlanned planned = quil::PlanRomWrite(rom, request);
    if (!planned.plan) {
        if (planned.error.empty()) __builtin_trap();
        return 0;
    }
    const std::vector<std::uint8_t> after = planned.plan->changes.AppliedTo(rom);
    const std::size_t to = planned.plan->offset;
    if (after.size() != rom.size() || to % 4 != 0 || to < quil::kRomHeaderBytes) __builtin_trap();
    if (!std::equal(request.data.begin(), request.data.end(), after.begin() + static_cast<std::ptrdiff_t>(to)))
        __builtin_trap();
    const std::vector<std::size_t> pointers =
        request.old ? quil::FindPointersTo(rom, request.old->offset) : std::vector<std::size_t>{};
    for (std::size_t k = 0; k < rom.size(); ++k) {
        if (rom[k] == after[k]) continue;
        const bool inData = k >= to && k < to + request.data.size();
        const bool inOld = request.old && k >= request.old->offset &&
                           k < request.old->offset + quil::BlockSpace(request.old->length);
        const bool inPointer = std::any_of(pointers.begin(), pointers.end(), [k](std::size_t w) { return k >= w && k < w + 4; });
        if (k < quil::kRomHeaderBytes || !(inData || inOld || inPointer)) __builtin_trap();
    }
    return 0;
}
