/*
 * Draws the map picture from the palette's bank strips, whole or in part, or from the tile set's
 * own colours. A part is first cut into runs of neighbouring cells in one row, and each run is
 * drawn as a map one cell high into a window on the picture. Strips are fetched just for banks in
 * use. DrawCellsInPaletteColours leaves the refresh to its caller; the other public drawing
 * functions do it themselves.
 */
#include "tilemap/PaletteMapDrawing.h"

#include "window/EditorWindow.h"
#include "palette/MapColouring.h"
#include "platform/PictureArea.h"
#include "platform/RasterOps.h"
#include "tilemap/MapGeometry.h"
#include "window/PaletteColours.h"

#include <array>
#include <span>
#include <vector>

namespace quil {

namespace {

// Cells of one row of the map, drawn as a map of their own.
struct RowRun {
    CellPoint first;
    int cells;
};

// Each run must lie inside the map and have an entry in every cell, because its bytes are taken
// without a check.
void DrawRunsInPaletteColours(EditorWindow& form, const std::vector<RowRun>& runs)
{
    const ColourMode mode = form.Map().mode();
    const std::size_t entryBytes = form.Map().entryBytes();
    const PixelRows map = WritableRows(form.picTileMap->image());
    std::array<ConstPixelRows, kBankColours> banks{};
    for (const RowRun& run : runs) {
        // Entries lie row by row. On a map 30 cells wide with 2-byte entries, cell (4, 2) starts
        // at byte (2 * 30 + 4) * 2 = 128.
        const std::size_t start = (static_cast<std::size_t>(run.first.y) * form.Map().width() + run.first.x) * entryBytes;
        const std::span<const std::uint8_t> bytes(form.Map().bytes().data() + start, run.cells * entryBytes);
        const MapShape shape = MapShapeIn(mode, run.cells, 1);
        const std::uint16_t used = UsedBanks(bytes, shape);
        // The strips are kept from run to run, and null pixels mark one not fetched yet, so a bank
        // shared by many runs is asked for once.
        for (int bank = 0; bank < kBankColours; ++bank) {
            if ((used & (1u << bank)) && !banks[static_cast<std::size_t>(bank)].pixels)
                banks[static_cast<std::size_t>(bank)] = ReadableRows(form.Palette->bankStrip(bank, shape.fourBpp));
        }
        // The target starts at the run's first cell but keeps the map's stride, so that stepping
        // down a row still crosses the whole picture.
        PixelRows target = map;
        target.pixels += run.first.y * kCellPixels * map.stride + run.first.x * kCellPixels;
        target.width = run.cells * kCellPixels;
        target.height = kCellPixels;
        DrawMapInBankColours(banks, bytes, shape, form.Palette->palette()[0], target);
    }
}

}  // namespace

MapShape MapShapeOf(const EditorWindow& form)
{
    return MapShapeIn(form.Map().mode(), MapWidthCells(form), MapHeightCells(form));
}

void DrawMapInPaletteColours(EditorWindow& form)
{
    const MapShape shape = MapShapeOf(form);
    const std::vector<std::uint8_t>& bytes = form.Map().bytes();
    // Bit n stands for bank n: 0x0009 means banks 0 and 3. The places of unused banks stay empty.
    const std::uint16_t used = UsedBanks(bytes, shape);
    std::array<ConstPixelRows, kBankColours> banks{};
    for (int bank = 0; bank < kBankColours; ++bank) {
        if (used & (1u << bank))
            banks[static_cast<std::size_t>(bank)] = ReadableRows(form.Palette->bankStrip(bank, shape.fourBpp));
    }
    DrawMapInBankColours(banks, bytes, shape, form.Palette->palette()[0], WritableRows(form.picTileMap->image()));
    form.picTileMap->refresh();
}

void DrawMapBanksInPaletteColours(EditorWindow& form, std::uint16_t banks)
{
    const MapDocument& map = form.Map();
    // When every bank changed, or the entries carry no bank number, there is nothing to pick out
    // and the whole map is drawn.
    if (banks == kEveryBank || !HasPaletteBits(map.mode())) {
        DrawMapInPaletteColours(form);
        return;
    }
    // Runs of neighbouring cells of the changed banks, row by row.
    std::vector<RowRun> runs;
    for (int y = 0; y < map.height(); ++y) {
        // A row is left at its first cell without an entry.
        for (int x = 0; x < map.width() && map.hasEntry({x, y}); ++x) {
            // Entry 0x5012 belongs to bank 5 and is tested against bit 0x20.
            if (!(banks & (1u << (map.entryAt({x, y}) >> 12))))
                continue;
            // A run grows only when this cell directly follows it in the same row. Matching cells
            // in columns 2, 3 and 5 make a run of two and a run of one.
            if (!runs.empty() && runs.back().first.y == y && runs.back().first.x + runs.back().cells == x)
                ++runs.back().cells;
            else
                runs.push_back({{x, y}, 1});
        }
    }
    DrawRunsInPaletteColours(form, runs);
    form.picTileMap->refresh();
}

void DrawCellsInPaletteColours(EditorWindow& form, const CellRect& cells)
{
    std::vector<RowRun> runs;
    for (int y = cells.y; y < cells.bottom(); ++y) {
        int count = 0;
        // Stops at the first cell without an entry, so a rectangle 4 cells wide with entries in
        // its first 3 gives a run of 3, and a row with none gives no run.
        while (count < cells.width && form.Map().hasEntry({cells.x + count, y}))
            ++count;
        if (count > 0)
            runs.push_back({{cells.x, y}, count});
    }
    DrawRunsInPaletteColours(form, runs);
}

void DrawMapInTileSetColours(EditorWindow& form)
{
    const QImage& tileSet = form.Palette->ownPicture();
    // This call has other parameters and so reaches the overload that works on pixel rows, not
    // this function again.
    quil::DrawMapInTileSetColours(ReadableRows(tileSet), form.Map().bytes(), MapShapeOf(form),
                                  form.picTileSet->backgroundColor().rgb(), WritableRows(form.picTileMap->image()));
    form.picTileMap->refresh();
}

}  // namespace quil
