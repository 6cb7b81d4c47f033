/*
 * Draws a tile map or a project's screen and saves it as a PNG. RunRender first works out which
 * form the words take, then hands over to RenderMapFiles or RenderProjectFile. The map form reads
 * tile set and map, settles the grid, reorders screenblocks if asked, then draws by one of two
 * paths: an indexed tile set goes through palette banks, one with its own pixels is copied
 * directly. The helpers report bad input by throwing CommandFailure, which RunRender turns into a
 * message and exit status 1.
 */
#include "cli/RenderCommand.h"

#include "cli/CommandArguments.h"
#include "cli/CommandFailure.h"
#include "cli/CommandFiles.h"
#include "cli/DataFile.h"
#include "cli/PictureFiles.h"
#include "convert/MapEntryBytes.h"
#include "files/PathParts.h"
#include "convert/PngWriter.h"
#include "palette/BankStrips.h"
#include "palette/PaletteColouredMap.h"
#include "palette/PaletteFile.h"
#include "scenefiles/ProjectRender.h"
#include "tilemap/bytes/MapFileFormat.h"
#include "tilemap/bytes/ScreenblockOrder.h"


#include <algorithm>
#include <array>
#include <cctype>
#include <optional>

namespace quil {

namespace {


// "FILE:BANK" names a bank only when what follows the last colon is a bank
// number, so "C:\art\sky.pal" stays a file name. The file fills the banks
// as Open Palette does in the window.
void AddPalette(PaletteBanks& banks, const std::string& argument)
{
    std::string path = argument;
    // -1 means no bank was named: the file then loads from bank 0 and may hold more than 16
    // colours.
    int bank = -1;
    const std::size_t colon = argument.rfind(':');
    // In "sky.pal:3" the colon is at 7, so the bank is 3 and the path "sky.pal". A colon in first
    // place has no file name before it, so such a text is kept whole as a path.
    const std::optional<int> number =
        colon != std::string::npos && colon > 0 ? WholeNumber(argument.substr(colon + 1)) : std::nullopt;
    if (number) {
        // A number outside the banks is an error, not part of a file name: "sky.pal:16" stops
        // here.
        if (*number < 0 || *number >= kBanks)
            throw CommandFailure{"Bank " + std::to_string(*number) + " is no bank: give 0 to 15."};
        bank = *number;
        path = argument.substr(0, colon);
    }
    const std::vector<std::uint8_t> bytes = ReadWholeFile(path);
    const PaletteRead read = ReadPaletteFile(bytes, FileNameOf(path));
    if (read.problem) throw CommandFailure{"\"" + path + "\": " + Describe(*read.problem)};
    if (bank >= 0 && read.palette.count > kBankColours)
        throw CommandFailure{"\"" + path + "\" holds " + std::to_string(read.palette.count) +
                             " colours; a bank holds 16."};
    banks.load(read.palette, std::max(bank, 0), path);
}

struct MapGeometry {
    int width = 0;
    int height = 0;
};

// Settles the map's grid in cells. A given width must divide the entries exactly: 1024 entries at
// width 32 give 32 rows, while width 30 leaves 4 over and is refused. Without a width, the byte
// count alone has to match a size GuessMapSize knows.
MapGeometry GeometryOf(std::size_t bytes, TileMode mode, const std::string& widthText)
{
    const std::size_t entries = bytes / static_cast<std::size_t>(Traits(mode).entryBytes);
    if (!widthText.empty()) {
        const std::optional<int> width = WholeNumber(widthText);
        // An empty map needs its own test, since 0 entries leave no remainder at any width. The
        // width is known to be positive before it serves as a divisor.
        if (!width || *width <= 0 || entries % static_cast<std::size_t>(*width) != 0 || entries == 0)
            throw CommandFailure{"The map's " + std::to_string(entries) + " entries make no rows of " + widthText +
                                 " cells."};
        return {*width, static_cast<int>(entries / static_cast<std::size_t>(*width))};
    }
    const auto size = GuessMapSize(static_cast<std::int64_t>(bytes), Traits(mode).entryBytes == 2);
    if (!size) throw CommandFailure{"The map's " + std::to_string(bytes) + " bytes match no map size; give --width."};
    return {size->width, size->height};
}

// A truecolour tile set shows its own pixels, flipped as the entries say.
std::vector<std::uint32_t> DrawOwnColours(const TileSetPicture& tileSet, std::span<const std::uint8_t> map,
                                          const MapGeometry& geometry, TileMode mode)
{
    const int width = geometry.width * kTileSide;
    // Starts opaque black, which cells without an entry or with a tile number past the sheet keep.
    std::vector<std::uint32_t> out(static_cast<std::size_t>(width) * geometry.height * kTileSide, 0xff000000u);
    const int columns = tileSet.sheet.widthTiles();
    const std::size_t cells = std::min(EntryCount(map, mode), static_cast<std::size_t>(geometry.width) * geometry.height);
    for (std::size_t c = 0; c < cells; ++c) {
        const MapCell cell = ReadEntry(map, c, mode);
        if (cell.use.tile >= tileSet.sheet.tileCount()) continue;
        for (int y = 0; y < kTileSide; ++y)
            for (int x = 0; x < kTileSide; ++x) {
                // Tile 5 on a sheet 4 tiles wide sits at column 1, row 1, so its top left pixel is
                // (8, 8); flipped horizontally, x = 0 reads sx = 15 instead.
                const int sx = (cell.use.tile % columns) * kTileSide + (cell.use.horizontalFlip ? 7 - x : x);
                const int sy = (cell.use.tile / columns) * kTileSide + (cell.use.verticalFlip ? 7 - y : y);
                // Cell 33 of a map 32 cells wide lies in row 1, column 1, so its first pixel goes
                // to 8 * 256 + 8 = 2056.
                const std::size_t to = (static_cast<std::size_t>(c) / static_cast<std::size_t>(geometry.width) * kTileSide + y) * width +
                                       static_cast<std::size_t>(c % static_cast<std::size_t>(geometry.width)) * kTileSide + x;
                out[to] = tileSet.pixels[static_cast<std::size_t>(sy) * tileSet.sheet.width + sx];
            }
    }
    return out;
}

// As the window's Palette Colours view shows the same files: the tile set's
// table and the palette files in the console's 15-bit colours.
std::vector<std::uint32_t> DrawInPaletteColours(const TileSetPicture& tileSet, const PaletteBanks& banks,
                                                std::span<const std::uint8_t> map, const MapGeometry& geometry,
                                                TileMode mode)
{
    std::vector<std::uint8_t> triples;
    // Table entries beyond kPaletteColours are dropped; the others are split into red, green and
    // blue bytes, so 0xff102030 gives 0x10, 0x20, 0x30.
    for (const std::uint32_t colour : std::span(tileSet.colours).first(std::min<std::size_t>(tileSet.colours.size(), kPaletteColours)))
        triples.insert(triples.end(), {static_cast<std::uint8_t>(colour >> 16), static_cast<std::uint8_t>(colour >> 8),
                                       static_cast<std::uint8_t>(colour)});
    IndexedImage tiles{tileSet.sheet.width, tileSet.sheet.height, tileSet.sheet.indices, PaletteFromRgbTriples(triples)};
    const MapShape shape{geometry.width, geometry.height, mode == TileMode::FourBpp, Traits(mode).entryBytes == 2};
    BankStrips strips(std::move(tiles), banks, shape.fourBpp);
    const int width = geometry.width * kTileSide;
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * geometry.height * kTileSide, strips.backdrop());
    // The lambda holds strips by reference, so strips has to live until the drawing is done.
    DrawPaletteColouredMap(map, shape, strips.backdrop(), [&strips](int bank) { return strips.strip(bank); },
                           {pixels.data(), width, geometry.height * kTileSide, width});
    return pixels;
}

// The project form is known by its file's ending, in any case.
bool NamesProject(const std::string& path)
{
    const std::string ending = ".quilproj";
    // Without this test, a path shorter than the ending would put the iterator below before the
    // path's start.
    if (path.size() < ending.size())
        return false;
    // Only the path's characters are lowered, so the ending itself must stay in lower case. The
    // cast matters because std::tolower is undefined for negative char values.
    return std::equal(ending.begin(), ending.end(), path.end() - static_cast<std::ptrdiff_t>(ending.size()),
                      [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
}

// Stops at the first name in the list that was set, so a misplaced option is reported rather than
// silently ignored.
void RefuseOptions(const OptionParser& parser, std::initializer_list<const char*> names, const std::string& why)
{
    for (const char* name : names)
        if (parser.IsSet(name)) throw CommandFailure{"--" + std::string(name) + " " + why};
}

void RenderMapFiles(const OptionParser& parser)
{
    RefuseOptions(parser, {"size", "layers"}, "goes with a project file, not a tile set and a map.");
    const TileMode tileMode = ModeOption(parser);
    const TileSetPicture tileSet = ReadTileSet(parser.Positionals()[0]);
    DataFile map = ReadDataFile(parser.Positionals()[1]);
    // Comes before the reordering, which needs the width and height and works on map.bytes in
    // place; both drawing functions then read the cells row by row.
    const MapGeometry geometry = GeometryOf(map.bytes.size(), tileMode, parser.Value("width"));
    if (parser.IsSet("screenblock"))
        ScreenblocksToRowOrder(map.bytes, geometry.width, geometry.height, Traits(tileMode).entryBytes == 2);

    std::vector<std::uint32_t> pixels;
    if (tileSet.indexed) {
        PaletteBanks banks;
        for (const std::string& argument : parser.Values("palette")) AddPalette(banks, argument);
        pixels = DrawInPaletteColours(tileSet, banks, map.bytes, geometry, tileMode);
    } else {
        if (parser.IsSet("palette"))
            throw CommandFailure{"The tile set is not an indexed picture, so no palette can colour it."};
        pixels = DrawOwnColours(tileSet, map.bytes, geometry, tileMode);
    }
    SaveAll({MakeOutput(parser.Value("o"),
                        EncodePicturePng(geometry.width * kTileSide, geometry.height * kTileSide, pixels))});
}

void RenderProjectFile(const OptionParser& parser, std::ostream& err)
{
    RefuseOptions(parser, {"palette", "mode", "screenblock", "width"},
                  "goes with a tile set and a map; a project names its own.");
    ScreenSize size;
    if (parser.IsSet("size")) {
        const std::optional<ScreenSize> given = ScreenSizeNamed(parser.Value("size"));
        if (!given)
            throw CommandFailure{"\"" + parser.Value("size") + "\" is no size: give WxH, each side 1 to " +
                                 std::to_string(kLargestRenderSide) + " pixels, as 240x160."};
        size = *given;
    }
    // Stays without a value when --layers is not given, which RenderProject can tell apart from a
    // list.
    std::optional<std::vector<int>> layers;
    if (parser.IsSet("layers")) {
        layers = LayerListNamed(parser.Value("layers"));
        if (!layers)
            throw CommandFailure{"\"" + parser.Value("layers") +
                                 "\" is no list of layers: give BG numbers 0 to 3 joined by commas, as 0,2."};
    }
    const ProjectRender render = RenderProject(parser.Positionals()[0], size, layers);
    // Warnings go out before the failure test, so they are seen even when rendering fails; the
    // parts left out are told only after the PNG is saved.
    for (const std::string& warning : render.warnings) err << warning << "\n";
    if (!render.failure.empty()) throw CommandFailure{render.failure};
    SaveAll({MakeOutput(parser.Value("o"), render.png)});
    for (const std::string& problem : render.problems) err << "Left out: " << problem << "\n";
}

}  // namespace

int RunRender(const std::vector<std::string>& arguments, std::ostream&, std::ostream& err)
{
    try {
        OptionParser parser;
        for (const char* option : {"o", "palette", "width", "size", "layers"}) parser.Add(option, true);
        AddModeOption(parser);
        parser.Add("screenblock");
        // A lone project file is the project form; anything else takes two.
        OptionParser looked = parser;
        // The first word is the command's own and is skipped; an empty list has none to skip.
        const std::vector<std::string> rest(arguments.begin() + (arguments.empty() ? 0 : 1), arguments.end());
        // A trial parse on a copy, so that parser is still unused when ParseCommand gets it. If
        // the trial fails, the form with two files is assumed.
        const bool project = looked.Parse(rest) && looked.Positionals().size() == 1 &&
                             NamesProject(looked.Positionals()[0]);
        ParseCommand(parser, arguments, project ? 1 : 2);
        if (!parser.IsSet("o")) throw CommandFailure{"quil render needs -o OUT.png."};
        if (project)
            RenderProjectFile(parser, err);
        else
            RenderMapFiles(parser);
        return 0;
    } catch (const CommandFailure& failure) {
        err << failure.message;
        return 1;
    }
}

}  // namespace quil
