/*
 * Works out, without touching the image, which bytes must change to store some data. PlanRomWrite
 * tests the request, trims the old space to the image, lets ChooseDestination pick an offset, and
 * then collects the changes: the data, the freed rest of the old space and the repointed words.
 * The image is only read, and the caller applies the list. A refusal at any step gives an error
 * text and no plan.
 */
#include "rom/RomWritePlan.h"

#include "rom/RomBlock.h"
#include "rom/RomImage.h"
#include "rom/RomPointers.h"
#include "rom/RomText.h"

#include <algorithm>

namespace quil {

namespace {

constexpr std::size_t kAlignment = 4;

RomWritePlanned Refused(std::string why)
{
    return {std::nullopt, std::move(why)};
}

// The old space as the image holds it: rounded up to 4, never past the end.
std::optional<RomSpace> OldSpace(std::span<const std::uint8_t> rom, const std::optional<RomSpace>& old)
{
    // Tested before the subtraction below, which would wrap for an offset past the end.
    if (!old || old->offset >= rom.size()) return std::nullopt;
    // A length of 101 gives a space of 104 bytes, but 102 if the image ends 102 bytes after the
    // offset.
    return RomSpace{old->offset, std::min(BlockSpace(old->length), rom.size() - old->offset)};
}

// Tells whether the range lies wholly in the space; false when there is no space. It compares by
// subtraction so that huge values can't wrap. For a space of 0x40 bytes at 0x1000, data at 0x1010
// may have 0x30 bytes: 0x10 are used up before them, which leaves 0x40 - 0x10.
bool Fits(const std::optional<RomSpace>& space, std::size_t offset, std::size_t length)
{
    return space && offset >= space->offset && offset - space->offset <= space->length &&
           length <= space->length - (offset - space->offset);
}

// The range must lie within the image, since subspan doesn't check it; ChooseDestination calls
// CheckTarget first for that.
bool AllFree(std::span<const std::uint8_t> rom, std::size_t offset, std::size_t length, std::uint8_t freeByte)
{
    const auto range = rom.subspan(offset, length);
    return std::all_of(range.begin(), range.end(), [freeByte](std::uint8_t b) { return b == freeByte; });
}

std::optional<std::string> CheckTarget(std::span<const std::uint8_t> rom, std::size_t offset, std::size_t length)
{
    if (offset % kAlignment != 0) return "The offset " + FormatRomOffset(offset) + " is not a multiple of 4.";
    if (offset < kRomHeaderBytes) return "The offset " + FormatRomOffset(offset) + " is inside the ROM header.";
    // The offset is compared first, so rom.size() - offset can't wrap, and offset + length is
    // never formed.
    if (offset >= rom.size() || length > rom.size() - offset)
        return "The data (" + GroupThousands(length) + " bytes) at " + FormatRomOffset(offset) +
               " would run past the end of the image (" + GroupThousands(rom.size()) + " bytes).";
    return std::nullopt;
}

std::vector<std::uint8_t> Filled(std::size_t length, std::uint8_t byte)
{
    return std::vector<std::uint8_t>(length, byte);
}

// The old space less the new data: before them and after them.
void AddFreed(RomChangeList& changes, const RomSpace& old, std::size_t offset, std::size_t length,
              std::uint8_t freeByte)
{
    // Only bytes the new data don't cover are freed, so Freed and Data changes never overlap. With
    // an old space of 0x40 bytes at 0x1000 and 0x20 bytes of data at 0x1010, the freed ranges are
    // 0x1000 to 0x100F and 0x1030 to 0x103F.
    const std::size_t oldEnd = old.offset + old.length;
    const std::size_t newEnd = offset + length;
    // The data went wholly elsewhere; data that merely touch an end of the old space count as
    // elsewhere too.
    if (newEnd <= old.offset || offset >= oldEnd) {
        changes.Add({RomChangeRole::Freed, old.offset, Filled(old.length, freeByte)});
        return;
    }
    if (offset > old.offset) changes.Add({RomChangeRole::Freed, old.offset, Filled(offset - old.offset, freeByte)});
    if (newEnd < oldEnd) changes.Add({RomChangeRole::Freed, newEnd, Filled(oldEnd - newEnd, freeByte)});
}

std::size_t AddRepointing(RomChangeList& changes, std::span<const std::uint8_t> rom, std::size_t from, std::size_t to)
{
    // Data that start where the old ones did keep their pointers valid, so none is changed and the
    // count is 0.
    if (from == to) return 0;
    const std::uint32_t address = RomAddressOf(to);
    // Lowest byte first, as the GBA reads a word: the address 0x08812340 is stored as 40 23 81 08.
    const std::vector<std::uint8_t> word{static_cast<std::uint8_t>(address), static_cast<std::uint8_t>(address >> 8),
                                         static_cast<std::uint8_t>(address >> 16),
                                         static_cast<std::uint8_t>(address >> 24)};
    // Sought in the image as it was before the write, where the pointers still hold the old
    // address.
    const std::vector<std::size_t> pointers = FindPointersTo(rom, from);
    for (const std::size_t at : pointers) changes.Add({RomChangeRole::Pointer, at, word});
    return pointers.size();
}

struct Destination {
    std::optional<std::size_t> offset;
    std::string error;
};

Destination FindFree(std::span<const std::uint8_t> rom, const RomWriteRequest& request)
{
    const std::size_t length = request.data.size();
    if (const auto offset = FindFreeRun(rom, length, request.freeFrom, request.freeByte)) return {offset, {}};
    return {std::nullopt, "No free space: " + GroupThousands(length) + " bytes of " +
                              FormatHexByte(request.freeByte) + " are needed at or after " +
                              FormatRomOffset(request.freeFrom) + ", and no run of them is that long."};
}

// Picks the offset by the placement asked for. Only At can refuse an offset the caller chose; the
// other two fail only when FindFree finds no run.
Destination ChooseDestination(std::span<const std::uint8_t> rom, const RomWriteRequest& request,
                              const std::optional<RomSpace>& old)
{
    const std::size_t length = request.data.size();
    switch (request.placement) {
    case RomPlacement::InPlaceOrFree:
        // The old space is the rounded one, so data may grow into its padding: 103 bytes still fit
        // where 101 were.
        if (old && Fits(old, old->offset, length)) return {old->offset, {}};
        return FindFree(rom, request);
    case RomPlacement::Free:
        return FindFree(rom, request);
    case RomPlacement::At:
        break;
    }
    if (const auto problem = CheckTarget(rom, request.at, length)) return {std::nullopt, *problem};
    // The range must pass one test as a whole. Data that start in the old space and run on into
    // free bytes are refused, unless the old bytes they cover equal the free byte as well.
    if (!Fits(old, request.at, length) && !AllFree(rom, request.at, length, request.freeByte))
        return {std::nullopt, "The bytes at " + FormatRomOffset(request.at) + " are in use: the data (" +
                                  GroupThousands(length) + " bytes) go only into the old block's space or into bytes of " +
                                  FormatHexByte(request.freeByte) + "."};
    return {request.at, {}};
}

}  // namespace

RomWritePlanned PlanRomWrite(std::span<const std::uint8_t> rom, const RomWriteRequest& request)
{
    if (request.data.empty()) return Refused("There are no data to write.");
    if (request.old && request.old->offset % kAlignment != 0)
        return Refused("The old offset " + FormatRomOffset(request.old->offset) + " is not a multiple of 4.");
    // Refused here because OldSpace would give nothing for it, and the plan would then leave the
    // old pointers as they are.
    if (request.old && request.old->offset >= rom.size())
        return Refused("The old offset " + FormatRomOffset(request.old->offset) + " is past the end of the image.");
    const std::optional<RomSpace> old = OldSpace(rom, request.old);
    const Destination destination = ChooseDestination(rom, request, old);
    if (!destination.offset) return Refused(destination.error);
    const std::size_t offset = *destination.offset;
    // Offsets from the old space or from the free search haven't been through CheckTarget yet; an
    // old offset inside the header, for one, is stopped here.
    if (const auto problem = CheckTarget(rom, offset, request.data.size())) return Refused(*problem);

    RomWritePlan plan;
    plan.offset = offset;
    plan.changes.Add({RomChangeRole::Data, offset, request.data});
    // Without an old space the data are simply added: nothing is freed and no pointer is changed.
    if (old) {
        AddFreed(plan.changes, *old, offset, request.data.size(), request.freeByte);
        plan.pointersRepointed = AddRepointing(plan.changes, rom, old->offset, offset);
    }
    // The list is checked as a whole once it is complete, and a problem drops the entire plan, so
    // the caller never gets part of one.
    if (const auto problem = plan.changes.Check(rom.size())) return Refused(*problem);
    return {std::move(plan), {}};
}

}  // namespace quil
