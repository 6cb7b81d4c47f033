/*
 * Draws a map with its tile set into a truecolour PNG. RunRender reads both files, works out the
 * map's size and, if asked, puts screenblocks into row order. An indexed tile set is then drawn as
 * palette slots, coloured from a palette built up in layers. A truecolour one goes through
 * DrawOwnColours, which copies its pixels directly. Both ways fill one list of pixels in rows,
 * which is saved at the end.
 */
#include "cli/RenderCommand.h"

#include "cli/CommandArguments.h"
#include "cli/CommandFailure.h"
#include "cli/CommandFiles.h"
#include "cli/DataFile.h"
#include "cli/PictureFiles.h"
#include "convert/MapEntryBytes.h"
#include "convert/MapSlots.h"
#include "convert/PngWriter.h"
#include "palette/PaletteFile.h"
#include "tilemap/bytes/MapFileFormat.h"
#include "tilemap/bytes/ScreenblockOrder.h"

#include <QFileInfo>

#include <array>

namespace quil {

namespace {

// 16 banks of 16 slots make up the 256 entries of Palette.
constexpr int kBanks = 16;
constexpr int kBankSlots = 16;

using Palette = std::array<std::uint32_t, 256>;

// "FILE:BANK" names a bank only when what follows the last colon is a bank
// number, so "C:\art\sky.pal" stays a file name.
void AddPalette(Palette& palette, const QString& argument)
{
    QString path = argument;
    // -1 stands for no bank given; the file's colours then start at slot 0.
    int bank = -1;
    const qsizetype colon = argument.lastIndexOf(QLatin1Char(':'));
    bool isNumber = false;
    // Without a colon, or with one at the very start, isNumber stays false and the whole argument
    // is the path. "sky.pal:3" gives bank 3 and the path "sky.pal".
    const int number = colon > 0 ? argument.mid(colon + 1).toInt(&isNumber) : 0;
    if (isNumber) {
        // A number outside the range stops the command instead of being taken as part of a file
        // name.
        if (number < 0 || number >= kBanks) throw CommandFailure{QStringLiteral("Bank %1 is no bank: give 0 to 15.").arg(number)};
        bank = number;
        path = argument.left(colon);
    }
    const QByteArray bytes = ReadWholeFile(path);
    const PaletteRead read = ReadPaletteFile(BytesOf(bytes), QFileInfo(path).fileName().toStdString());
    if (read.problem) throw CommandFailure{QStringLiteral("\"%1\": %2").arg(path, QString::fromStdString(Describe(*read.problem)))};
    // More than 16 colours would spill into the next bank or, from bank 15, past the end of the
    // palette.
    if (bank >= 0 && read.palette.count > kBankSlots)
        throw CommandFailure{QStringLiteral("\"%1\" holds %2 colours; a bank holds 16.").arg(path).arg(read.palette.count)};
    const int first = bank >= 0 ? bank * kBankSlots : 0;
    // Bank 3 starts at slot 48. Slots beyond the file's count keep what earlier layers put there.
    for (int k = 0; k < read.palette.count; ++k) palette[static_cast<std::size_t>(first + k)] = read.palette[k];
}

struct MapGeometry {
    int width = 0;
    int height = 0;
};

// Gives the map's size in cells, from --width when present and otherwise from the byte count
// alone.
MapGeometry GeometryOf(std::size_t bytes, TileMode mode, const QString& widthText)
{
    const std::size_t entries = bytes / static_cast<std::size_t>(Traits(mode).entryBytes);
    if (!widthText.isEmpty()) {
        bool ok = false;
        const int width = widthText.toInt(&ok);
        // The test for a positive width comes before the remainder, which would otherwise divide
        // by zero. 2048 bytes of two-byte entries are 1024 entries: width 32 gives 32 rows, while
        // width 30 leaves 4 over and is refused.
        if (!ok || width <= 0 || entries % static_cast<std::size_t>(width) != 0 || entries == 0)
            throw CommandFailure{QStringLiteral("The map's %1 entries make no rows of %2 cells.").arg(entries).arg(widthText)};
        return {width, static_cast<int>(entries / static_cast<std::size_t>(width))};
    }
    const auto size = GuessMapSize(static_cast<std::int64_t>(bytes), Traits(mode).entryBytes == 2);
    if (!size) throw CommandFailure{QStringLiteral("The map's %1 bytes match no map size; give --width.").arg(bytes)};
    return {size->width, size->height};
}

// A truecolour tile set shows its own pixels, flipped as the entries say.
std::vector<std::uint32_t> DrawOwnColours(const TileSetPicture& tileSet, std::span<const std::uint8_t> map,
                                          const MapGeometry& geometry, TileMode mode)
{
    const int width = geometry.width * kTileSide;
    // Starts as opaque black, which is what remains in cells that are not drawn.
    std::vector<std::uint32_t> out(static_cast<std::size_t>(width) * geometry.height * kTileSide, 0xff000000u);
    const int columns = tileSet.sheet.widthTiles();
    // The smaller count keeps the loop inside both the map's data and the picture.
    const std::size_t cells = std::min(EntryCount(map, mode), static_cast<std::size_t>(geometry.width) * geometry.height);
    for (std::size_t c = 0; c < cells; ++c) {
        const MapCell cell = ReadEntry(map, c, mode);
        // An entry may name a tile beyond the set; skipping it leaves the cell black and avoids
        // reading outside `pixels`.
        if (cell.use.tile >= tileSet.sheet.tileCount()) continue;
        for (int y = 0; y < kTileSide; ++y)
            for (int x = 0; x < kTileSide; ++x) {
                // In a sheet 16 tiles wide, tile 17 lies in column 1, row 1. Its pixel x = 0 comes
                // from sx = 8, or from sx = 15 when flipped horizontally.
                const int sx = (cell.use.tile % columns) * kTileSide + (cell.use.horizontalFlip ? 7 - x : x);
                const int sy = (cell.use.tile / columns) * kTileSide + (cell.use.verticalFlip ? 7 - y : y);
                // The division must come first, as it rounds down to the cell's row. In a map 32
                // cells wide, cell 33 is row 1, column 1, so its first pixel is 8 * 256 + 8 =
                // 2056.
                const std::size_t to = (static_cast<std::size_t>(c) / static_cast<std::size_t>(geometry.width) * kTileSide + y) * width +
                                       static_cast<std::size_t>(c % static_cast<std::size_t>(geometry.width)) * kTileSide + x;
                out[to] = tileSet.pixels[static_cast<std::size_t>(sy) * tileSet.sheet.width + sx];
            }
    }
    return out;
}

}  // namespace

QString RunRender(const QStringList& arguments)
{
    QCommandLineParser parser;
    const QCommandLineOption output(QStringLiteral("o"), QStringLiteral("The PNG file written."), QStringLiteral("OUT"));
    const QCommandLineOption palettes(QStringLiteral("palette"), QStringLiteral("Palette file, optionally :BANK."),
                                      QStringLiteral("FILE[:BANK]"));
    const QCommandLineOption mode = ModeOptionSpec();
    const QCommandLineOption screenblock(QStringLiteral("screenblock"),
                                         QStringLiteral("The map is stored in 32 x 32-cell screenblocks."));
    const QCommandLineOption width(QStringLiteral("width"), QStringLiteral("Map width in cells."), QStringLiteral("CELLS"));
    parser.addOptions({output, palettes, mode, screenblock, width});
    ParseCommand(parser, arguments, 2);
    if (!parser.isSet(output)) throw CommandFailure{QStringLiteral("quil render needs -o OUT.png.")};
    const TileMode tileMode = ModeOption(parser, mode);

    const TileSetPicture tileSet = ReadTileSet(parser.positionalArguments()[0]);
    DataFile map = ReadDataFile(parser.positionalArguments()[1]);
    // The size must be known before the reordering below, which needs it to tell how the
    // screenblocks lie.
    const MapGeometry geometry = GeometryOf(map.bytes.size(), tileMode, parser.value(width));
    // Done before drawing, because DrawOwnColours takes the entries row by row.
    if (parser.isSet(screenblock))
        ScreenblocksToRowOrder(map.bytes, geometry.width, geometry.height, Traits(tileMode).entryBytes == 2);

    std::vector<std::uint32_t> pixels;
    if (tileSet.indexed) {
        Palette palette;
        palette.fill(0xff000000u);
        // A colour table shorter than 256 leaves the remaining slots black; the limit keeps a
        // longer one from overrunning the palette.
        std::copy_n(tileSet.colours.begin(), std::min<std::size_t>(tileSet.colours.size(), 256), palette.begin());
        // Applied in the order given, so where two files cover the same slot the later one wins.
        for (const QString& argument : parser.values(palettes)) AddPalette(palette, argument);
        // A slot is one byte, so it cannot index past the palette's 256 entries.
        for (const std::uint8_t slot : MapSlots(tileSet.sheet, map.bytes, geometry.width, geometry.height, tileMode))
            pixels.push_back(palette[slot]);
    } else {
        // Refused rather than ignored, so that the user is told the palette has no effect.
        if (parser.isSet(palettes))
            throw CommandFailure{QStringLiteral("The tile set is not an indexed picture, so no palette can colour it.")};
        pixels = DrawOwnColours(tileSet, map.bytes, geometry, tileMode);
    }
    SaveAll({MakeOutput(parser.value(output),
                        EncodeTruecolourPng(geometry.width * kTileSide, geometry.height * kTileSide, pixels))});
    return {};
}

}  // namespace quil
