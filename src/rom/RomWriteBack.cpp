/*
 * Runs one write back from start to end: reads the image file again, tests that the old data's
 * place still holds, packs the new data as the old were packed, has PlanRomWrite work out the
 * changes, and saves the changed image. Each step that fails returns through NotWritten before the
 * origin is touched, so origin and file change together or not at all.
 */
#include "rom/RomWriteBack.h"

#include "rom/BlockScanner.h"
#include "rom/RomBlock.h"
#include "rom/RomText.h"
#include "rom/RomWritePlan.h"

namespace quil {

namespace {

RomWriteBackOutcome NotWritten(const std::string& why)
{
    return {false, why + " Nothing was written."};
}

// A stream opened from the image must still be there, or its space is no
// longer its own.
bool StillHolds(std::span<const std::uint8_t> rom, const RomItemOrigin& origin)
{
    // Raw data carry no length of their own to compare, so here only the range is tested against
    // the image's size.
    if (origin.compression == CompressionKind::None) return origin.offset + origin.storedLength <= rom.size();
    if (origin.offset >= rom.size()) return false;
    const DecompressResult stream = ReadRomStream(rom, origin.offset);
    // Lengths are compared as the space they take, rounded up to 4: streams of 101 and 104 bytes
    // both count as 104.
    return stream.ok() && BlockSpace(stream.streamLength) == BlockSpace(origin.storedLength);
}

}  // namespace

RomWriteBackOutcome WriteBackIntoRom(RomItemOrigin& origin, std::span<const std::uint8_t> data, std::uint8_t freeByte,
                                     std::size_t freeFrom, const AtomicBytesWriter& write)
{
    const RomImageLoad load = ReadRomFile(origin.romPath);
    if (!load.image) return NotWritten("The ROM image \"" + origin.romPath + "\" can't be read: " + load.error);
    const std::span<const std::uint8_t> rom = load.image->Bytes();
    if (!StillHolds(rom, origin))
        return NotWritten("The ROM image was changed since the data were opened: " + FormatRomOffset(origin.offset) +
                          " holds other data now.");
    const auto stored = CompressAs(origin.compression, data);
    if (!stored || stored->empty()) return NotWritten("The data can't be stored in the ROM image.");

    RomWriteRequest request;
    request.data = *stored;
    request.old = RomSpace{origin.offset, origin.storedLength};
    request.freeFrom = freeFrom;
    request.freeByte = freeByte;
    // The placement keeps its default, InPlaceOrFree. The plan is made on the bytes just read, so
    // other changes saved to the file since the data were opened are kept.
    const RomWritePlanned planned = PlanRomWrite(rom, request);
    if (!planned.plan) return NotWritten(planned.error);
    if (auto problem = SaveRomFile(origin.romPath, planned.plan->changes.AppliedTo(rom), write))
        return NotWritten("The ROM image \"" + origin.romPath + "\" can't be written: " + *problem);
    // Moved on only after the save succeeded. The next write back takes this as its old space, so
    // the length must be the packed one, not data.size().
    origin.offset = planned.plan->offset;
    origin.storedLength = stored->size();
    return {true, DescribeRomWrite(planned.plan->offset, stored->size(), planned.plan->pointersRepointed)};
}

}  // namespace quil
