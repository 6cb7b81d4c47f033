/*
 * Reads JASC-PAL text: two fixed header lines, a colour count on the third, then that many colour
 * lines. The count is checked against the palette's size before any colour is stored, which keeps
 * the writes below in range. Lines after the last counted colour are not looked at.
 */
#include "palette/ConsoleColour.h"
#include "palette/PaletteReaders.h"
#include "palette/PaletteText.h"

namespace quil {

namespace {

constexpr std::size_t kFirstColourLine = 3;

}  // namespace

PaletteRead ReadJascPalette(std::span<const std::uint8_t> bytes)
{
    const std::vector<std::string_view> lines = PaletteTextLines(bytes);
    if (lines.size() < 2 || lines[0] != "JASC-PAL" || lines[1] != "0100") {
        return PaletteRead::Failed({PaletteProblemKind::JascBadHeader});
    }
    // A text that ends after its two header lines fails in the same way as one with an unreadable
    // count.
    const std::optional<std::int64_t> count = lines.size() > 2 ? ParseCount(lines[2]) : std::nullopt;
    if (!count) return PaletteRead::Failed({PaletteProblemKind::JascBadCount});
    if (*count == 0) return PaletteRead::Failed({PaletteProblemKind::NoColours});
    if (*count > kPaletteColours) return PaletteRead::Failed({PaletteProblemKind::TooManyColours, *count});

    ConsolePalette palette;
    for (int i = 0; i < *count; ++i) {
        const std::size_t lineIndex = kFirstColourLine + static_cast<std::size_t>(i);
        // An empty last line counts as the end of the text, so the problem tells how many colours
        // were read. An empty line further up goes to ParseRgbLine like the others.
        if (lineIndex >= lines.size() || (lines[lineIndex].empty() && lineIndex + 1 == lines.size())) {
            return PaletteRead::Failed({PaletteProblemKind::JascShort, *count, i});
        }
        const std::optional<RgbTriple> rgb = ParseRgbLine(lines[lineIndex], false);
        if (!rgb) {
            return PaletteRead::Failed({PaletteProblemKind::BadColourLine, 0, static_cast<int>(lineIndex) + 1});
        }
        palette.colours[static_cast<std::size_t>(i)] = ConsoleColour(rgb->red, rgb->green, rgb->blue);
    }
    palette.count = static_cast<int>(*count);
    return PaletteRead::Read(palette);
}

}  // namespace quil
