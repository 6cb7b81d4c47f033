/*
 * Decodes pairs of bytes into console colours. Empty and odd-length files are turned away first,
 * so the loop can read two bytes per colour without running past the end.
 */
#include "palette/ConsoleColour.h"
#include "palette/PaletteReaders.h"

#include <algorithm>

namespace quil {

PaletteRead ReadRawPalette(std::span<const std::uint8_t> bytes)
{
    if (bytes.empty()) return PaletteRead::Failed({PaletteProblemKind::Empty});
    if (bytes.size() % 2 != 0) {
        return PaletteRead::Failed({PaletteProblemKind::RawOddLength, static_cast<std::int64_t>(bytes.size())});
    }
    ConsolePalette palette;
    // The limit is applied before narrowing to int, so a huge file can't overflow the count. A
    // file of 600 bytes holds 300 colours, of which 256 are read.
    palette.count = static_cast<int>(std::min<std::size_t>(bytes.size() / 2, kPaletteColours));
    for (int i = 0; i < palette.count; ++i) {
        const std::size_t at = static_cast<std::size_t>(i) * 2;
        const auto stored = static_cast<std::uint16_t>(bytes[at] | (bytes[at + 1] << 8));
        palette.colours[static_cast<std::size_t>(i)] = ConsoleColourFromBgr555(stored);
    }
    return PaletteRead::Read(palette);
}

}  // namespace quil
