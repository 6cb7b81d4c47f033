/*
 * Shrinks a tile set by merging equal tiles and dropping unused ones, and rewrites the map to
 * match. The tile set and map are read and converted in memory, and both results are saved
 * together, since a new map fits only its new tile set.
 */
#include "cli/OptimiseCommand.h"

#include "cli/CommandArguments.h"
#include "cli/CommandFailure.h"
#include "cli/CommandFiles.h"
#include "cli/DataFile.h"
#include "cli/PictureFiles.h"
#include "convert/Counted.h"
#include "convert/PngWriter.h"
#include "convert/TileSetOptimiser.h"

namespace quil {

std::string RunOptimise(const std::vector<std::string>& arguments)
{
    OptionParser parser;
    parser.Add("o", true);
    parser.Add("keep-unused");
    parser.Add("no-flips");
    AddModeOption(parser);
    ParseCommand(parser, arguments, 2);
    if (!parser.IsSet("o")) throw CommandFailure{"quil optimise needs -o BASE."};
    const TileMode tileMode = ModeOption(parser);

    const TileSetPicture tileSet = ReadTileSet(parser.Positionals()[0]);
    if (!tileSet.indexed)
        throw CommandFailure{"The tile set is not an indexed picture; only its colour indices tell tiles apart."};
    const DataFile map = ReadDataFile(parser.Positionals()[1]);
    // Both switches turn a step off, so they are passed on inverted: with neither given, flipped
    // copies are merged and unused tiles dropped.
    const OptimiseOutcome outcome =
        OptimiseTileSet(tileSet.sheet, map.bytes, tileMode, {!parser.IsSet("no-flips"), !parser.IsSet("keep-unused")});
    if (!outcome.ok()) throw CommandFailure{*outcome.refusal};
    const OptimiseResult& result = outcome.result;
    std::vector<std::uint32_t> colours = tileSet.colours;
    // The tile set may come without colours, but an indexed PNG needs at least one table entry.
    if (colours.empty()) colours.push_back(0xff000000u);

    const std::string base = parser.Value("o");
    // The map keeps the compression it was read with: an LZ77 map is written as BASE.bin.lz, a
    // plain one as BASE.bin. The tile set is always a PNG.
    SaveAll({MakeOutput(base + ".png",
                        EncodeIndexedPng(result.tiles.width, result.tiles.height, result.tiles.indices, colours)),
             MakeOutput(base + ".bin" + CompressedSuffix(map.compression),
                        CompressedAs(result.mapBytes, map.compression))});
    return Counted(result.tilesBefore, "tile") + " before, " + std::to_string(result.tilesAfter) + " after: " +
           std::to_string(result.merged) + " merged, " + std::to_string(result.dropped) + " unused dropped.";
}

}  // namespace quil
