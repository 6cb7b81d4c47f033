/*
 * Encodes colours as the bytes of a palette file. The two text formats are built as one string
 * from shared "R G B" lines and then turned into bytes, while the raw format packs each colour
 * into two bytes. The number of colours is whatever the caller passes, so one bank and a whole
 * palette go the same way.
 */
#include "palette/PaletteWriters.h"

#include <string>

namespace quil {

namespace {

unsigned Red(std::uint32_t colour) { return (colour >> 16) & 0xff; }
unsigned Green(std::uint32_t colour) { return (colour >> 8) & 0xff; }
unsigned Blue(std::uint32_t colour) { return colour & 0xff; }

std::string RgbLine(std::uint32_t colour)
{
    // The top byte is left out: 0xffff8400 becomes "255 132 0".
    return std::to_string(Red(colour)) + ' ' + std::to_string(Green(colour)) + ' ' + std::to_string(Blue(colour));
}

std::vector<std::uint8_t> Bytes(const std::string& text)
{
    return {text.begin(), text.end()};
}

std::vector<std::uint8_t> Jasc(std::span<const std::uint32_t> colours)
{
    std::string text = "JASC-PAL\r\n0100\r\n" + std::to_string(colours.size()) + "\r\n";
    for (const std::uint32_t colour : colours) text += RgbLine(colour) + "\r\n";
    return Bytes(text);
}

std::vector<std::uint8_t> Gimp(std::span<const std::uint32_t> colours)
{
    std::string text = "GIMP Palette\nName: QUIL\nColumns: 16\n#\n";
    for (std::size_t i = 0; i < colours.size(); ++i) text += RgbLine(colours[i]) + "\tIndex " + std::to_string(i) + '\n';
    return Bytes(text);
}

std::vector<std::uint8_t> Raw(std::span<const std::uint32_t> colours)
{
    std::vector<std::uint8_t> bytes;
    bytes.reserve(colours.size() * 2);
    for (const std::uint32_t colour : colours) {
        // Dropping the low 3 bits of a channel leaves its 5-bit value. For 0xffff8400 that is red
        // 31, green 16 and blue 0, packed as 31 + 16 * 32 = 0x021f and written as the bytes 1f 02.
        const unsigned stored = (Red(colour) >> 3) | ((Green(colour) >> 3) << 5) | ((Blue(colour) >> 3) << 10);
        bytes.push_back(static_cast<std::uint8_t>(stored & 0xff));
        bytes.push_back(static_cast<std::uint8_t>(stored >> 8));
    }
    return bytes;
}

}  // namespace

std::vector<std::uint8_t> WritePalette(std::span<const std::uint32_t> colours, PaletteFormat format)
{
    switch (format) {
    case PaletteFormat::Jasc:
        return Jasc(colours);
    case PaletteFormat::Gimp:
        return Gimp(colours);
    case PaletteFormat::Raw:
        // Raw leaves the switch for the return below it, so every path gives a result.
        break;
    }
    return Raw(colours);
}

}  // namespace quil
