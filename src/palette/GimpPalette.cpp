/*
 * Turns the text of a GIMP palette into console colours. The first line must match exactly; the
 * lines after it are taken in order, and the first that is neither skipped nor a colour ends the
 * read with its line number. The caller gets a whole palette or one problem.
 */
#include "palette/ConsoleColour.h"
#include "palette/PaletteReaders.h"
#include "palette/PaletteText.h"

namespace quil {

namespace {

bool IsNoColourLine(std::string_view line)
{
    return line.empty() || line.starts_with('#') || line.starts_with("Name:") || line.starts_with("Columns:");
}

}  // namespace

PaletteRead ReadGimpPalette(std::span<const std::uint8_t> bytes)
{
    const std::vector<std::string_view> lines = PaletteTextLines(bytes);
    if (lines.empty() || lines[0] != "GIMP Palette") {
        return PaletteRead::Failed({PaletteProblemKind::GimpBadHeader});
    }
    ConsolePalette palette;
    std::int64_t count = 0;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        if (IsNoColourLine(lines[i])) continue;
        const std::optional<RgbTriple> rgb = ParseRgbLine(lines[i], true);
        if (!rgb) return PaletteRead::Failed({PaletteProblemKind::BadColourLine, 0, static_cast<int>(i) + 1});
        // Colours past the last slot are counted but not stored, so a file with 300 of them fails
        // below with the number 300.
        if (count < kPaletteColours) {
            palette.colours[static_cast<std::size_t>(count)] = ConsoleColour(rgb->red, rgb->green, rgb->blue);
        }
        ++count;
    }
    if (count == 0) return PaletteRead::Failed({PaletteProblemKind::NoColours});
    if (count > kPaletteColours) return PaletteRead::Failed({PaletteProblemKind::TooManyColours, count});
    palette.count = static_cast<int>(count);
    return PaletteRead::Read(palette);
}

}  // namespace quil
