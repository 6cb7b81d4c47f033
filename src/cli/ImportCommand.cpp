/*
 * Converts a picture into a tile set, a map and a palette, with source arrays on request.
 * RunImport checks the options, imports the picture, gathers every output in one list and saves
 * that list in a single step. Any refusal on the way is thrown before the save, so it leaves no
 * files behind.
 */
#include "cli/ImportCommand.h"

#include "cli/CommandArguments.h"
#include "cli/CommandFailure.h"
#include "cli/CommandFiles.h"
#include "cli/DataFile.h"
#include "cli/ImportOutputs.h"
#include "cli/PictureFiles.h"
#include "convert/ConsoleTileData.h"
#include "files/PathParts.h"
#include "convert/Counted.h"
#include "convert/ImageImport.h"
#include "convert/PaletteOutput.h"
#include "convert/SafeIdentifier.h"
#include "convert/SourceOutput.h"


namespace quil {

namespace {

CompressionKind CompressionOption(const std::string& value)
{
    // An option that was not given reads as an empty value, which here means no compression.
    if (value.empty()) return CompressionKind::None;
    if (value == "lz77") return CompressionKind::Lz77;
    if (value == "rle") return CompressionKind::RunLength;
    throw CommandFailure{"Unknown compression \"" + value + "\": give lz77 or rle."};
}

// The arrays are named after the picture ("title-screen 2.png" gives
// title_screen_2_map and so on).
std::vector<OutputFile> SourceFilesOf(const ImportResult& result, const std::string& image, const std::string& base,
                                      const std::string& kind, CompressionKind compression)
{
    // Without --source there is nothing to add. A wrong kind is noticed only here, after the
    // import has run, but still before RunImport saves anything.
    if (kind.empty()) return {};
    if (kind != "c" && kind != "asm") throw CommandFailure{"Unknown source kind \"" + kind + "\": give c or asm."};
    SourceData data;
    data.name = SafeIdentifier(FileNameOf(image));
    // Map and tiles are compressed separately, each into a stream of its own; the palette below
    // stays uncompressed.
    data.map = CompressedAs(result.mapBytes, compression);
    data.tiles = CompressedAs(ConsoleTileData(result.tiles, result.mode, result.counts.tiles), compression);
    // Only the first paletteColours entries are used, so the rest of the palette does not reach
    // the arrays.
    data.palette = RawBytesOfColours(std::span(result.palette).first(static_cast<std::size_t>(result.paletteColours)));
    // The C source gets the header's name without its folder, since both are written side by side:
    // base "out/title" gives out/title.c and out/title.h.
    const std::string headerName = FileNameOf(base) + ".h";
    const SourceFiles files = kind == "c" ? CSource(data, headerName) : AsmSource(data);
    return {MakeOutput(base + (kind == "c" ? ".c" : ".s"), files.body), MakeOutput(base + ".h", files.header)};
}

}  // namespace

std::string RunImport(const std::vector<std::string>& arguments)
{
    OptionParser parser;
    parser.Add("o", true);
    AddModeOption(parser);
    parser.Add("no-flips");
    parser.Add("transparent", true);
    parser.Add("compress", true);
    parser.Add("source", true);
    ParseCommand(parser, arguments, 1);
    // ParseCommand checks only the number of file names, so a required option has to be tested
    // separately.
    if (!parser.IsSet("o")) throw CommandFailure{"quil import needs -o BASE."};

    ImportOptions options;
    // Mode, colour and compression are checked before the picture is read, so a mistyped value
    // fails at once.
    options.mode = ModeOption(parser);
    options.mergeFlipped = !parser.IsSet("no-flips");
    // Without the option, `transparent` keeps the default that ImportOptions gives it.
    if (parser.IsSet("transparent")) options.transparent = ColourOption(parser.Value("transparent"));
    const CompressionKind compression = CompressionOption(parser.Value("compress"));
    const std::string base = parser.Value("o");
    const std::string sourceKind = parser.Value("source");

    const std::string image = parser.Positionals()[0];
    const ImportOutcome outcome = ImportImage(ReadPicture(image), options);
    // The refusal is read only when the outcome is not ok, and the result only when it is.
    if (!outcome.ok()) throw CommandFailure{*outcome.refusal};
    const ImportResult& result = outcome.result;
    std::vector<OutputFile> files = ImportedFiles(result, base, compression);
    // The source files join the same list, so one SaveAll call covers them and the pictures alike.
    for (OutputFile& file : SourceFilesOf(result, image, base, sourceKind, compression)) files.push_back(std::move(file));
    SaveAll(files);
    return std::to_string(result.mapWidthCells) + " x " + std::to_string(result.mapHeightCells) + " cells: " +
           Counted(result.counts.tiles, "tile") + " (" + Counted(result.counts.merged, "cell") + " merged), " +
           Counted(result.counts.banks, "bank") + ", " + Counted(result.counts.colours, "colour") + ".";
}

}  // namespace quil
