/*
 * Builds an import's three output files in memory; saving them is left to the caller. Only the map
 * follows the chosen compression, in its bytes and in its name.
 */
#include "cli/ImportOutputs.h"

#include "cli/DataFile.h"
#include "convert/Bgr555.h"
#include "convert/PaletteOutput.h"
#include "convert/PngWriter.h"

#include <algorithm>
#include <span>

namespace quil {

std::vector<OutputFile> ImportedFiles(const ImportResult& result, const std::string& base, CompressionKind compression)
{
    // At least one colour is kept, because a PNG colour table may not be empty: a count of 0 still
    // takes the palette's first entry.
    const auto colours = std::span(result.palette).first(static_cast<std::size_t>(std::max(1, result.paletteColours)));
    std::vector<std::uint32_t> tableColours;
    // The PNG needs RGB colours, while the JASC text is made from the 15-bit ones.
    for (const std::uint16_t colour : colours) tableColours.push_back(RgbFromBgr555(colour));
    return {
        MakeOutput(base + ".png",
                   EncodeIndexedPng(result.tiles.width, result.tiles.height, result.tiles.indices, tableColours)),
        MakeOutput(base + ".bin" + CompressedSuffix(compression),
                   CompressedAs(result.mapBytes, compression)),
        MakeOutput(base + ".pal", JascTextOfColours(colours)),
    };
}

}  // namespace quil
