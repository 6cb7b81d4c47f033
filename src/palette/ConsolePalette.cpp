/*
 * Turns packed RGB bytes into console colours; slots past the last complete triple keep their
 * default black, and one or two bytes left over are ignored.
 */
#include "palette/ConsolePalette.h"

#include "palette/ConsoleColour.h"

#include <algorithm>

namespace quil {

ConsolePalette PaletteFromRgbTriples(std::span<const std::uint8_t> triples)
{
    ConsolePalette palette;
    palette.count = static_cast<int>(std::min<std::size_t>(triples.size() / 3, kPaletteColours));
    for (int i = 0; i < palette.count; ++i) {
        const std::size_t at = static_cast<std::size_t>(i) * 3;
        palette.colours[static_cast<std::size_t>(i)] = ConsoleColour(triples[at], triples[at + 1], triples[at + 2]);
    }
    return palette;
}

}  // namespace quil
