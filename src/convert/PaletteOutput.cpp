/*
 * Writes a list of 15-bit colours in two forms, as palette text and as raw little-endian bytes, in
 * the order given.
 */
#include "convert/PaletteOutput.h"

#include "convert/Bgr555.h"

namespace quil {

std::string JascTextOfColours(std::span<const std::uint16_t> colours)
{
    // The text format ends its lines with CR LF, whatever the platform.
    std::string text = "JASC-PAL\r\n0100\r\n" + std::to_string(colours.size()) + "\r\n";
    for (const std::uint16_t colour : colours) {
        const std::uint32_t rgb = RgbFromBgr555(colour);
        text += std::to_string((rgb >> 16) & 0xff) + " " + std::to_string((rgb >> 8) & 0xff) + " " +
                std::to_string(rgb & 0xff) + "\r\n";
    }
    return text;
}

std::vector<std::uint8_t> RawBytesOfColours(std::span<const std::uint16_t> colours)
{
    std::vector<std::uint8_t> bytes;
    bytes.reserve(colours.size() * 2);
    for (const std::uint16_t colour : colours) {
        bytes.push_back(static_cast<std::uint8_t>(colour & 0xff));
        // The mask clears bit 15, so 0xffff is stored as 0xff, 0x7f.
        bytes.push_back(static_cast<std::uint8_t>((colour >> 8) & 0x7f));
    }
    return bytes;
}

}  // namespace quil
