/*
 * Takes one piece of data out of an image together with the record of where it lay. With a length
 * the bytes are copied raw; without one the stream at the offset is decoded and its own length is
 * recorded. Refusals return a message and leave the data empty.
 */
#include "rom/RomItem.h"

#include "files/PathParts.h"
#include "rom/BlockScanner.h"
#include "rom/RomText.h"

namespace quil {

namespace {

RomItemRead Refused(std::string why)
{
    RomItemRead read;
    read.error = std::move(why);
    return read;
}

}  // namespace

RomItemRead ReadRomItem(std::span<const std::uint8_t> rom, const std::string& romPath, std::size_t offset,
                        std::optional<std::size_t> length)
{
    // This test comes first because the length test below subtracts the offset from the size,
    // which would wrap for an offset past the end.
    if (offset >= rom.size())
        return Refused("The offset " + FormatRomOffset(offset) + " is past the end of the image (" +
                       GroupThousands(rom.size()) + " bytes).");
    if (offset % 4 != 0) return Refused("The offset " + FormatRomOffset(offset) + " is not a multiple of 4.");
    RomItemRead read;
    read.origin = {romPath, offset, CompressionKind::None, 0};
    if (length) {
        // At 0xFF0 in an image of 0x1000 bytes 16 are left, so a length of 16 passes and 17 is
        // refused.
        if (*length == 0 || *length > rom.size() - offset)
            return Refused(GroupThousands(*length) + " bytes at " + FormatRomOffset(offset) +
                           " are not inside the image (" + GroupThousands(rom.size()) + " bytes).");
        const auto bytes = rom.subspan(offset, *length);
        read.data.assign(bytes.begin(), bytes.end());
        read.origin.storedLength = *length;
        return read;
    }
    DecompressResult stream = ReadRomStream(rom, offset);
    if (!stream.ok())
        return Refused("There are no compressed data at " + FormatRomOffset(offset) + ": " + Describe(stream.status) +
                       " Give a length to open raw data.");
    read.data = std::move(stream.bytes);
    read.origin.compression = rom[offset] == 0x10 ? CompressionKind::Lz77 : CompressionKind::RunLength;
    // The packed length is kept, not the decoded one, because it is the room the stream took in
    // the image.
    read.origin.storedLength = stream.streamLength;
    return read;
}

std::string RomItemName(const RomItemOrigin& origin)
{
    return FileNameOf(origin.romPath) + " @ " + FormatRomOffset(origin.offset);
}

}  // namespace quil
