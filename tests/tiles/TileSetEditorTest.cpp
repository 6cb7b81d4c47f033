/*
 * Checks edits to a tile set, and the renumbering of the map that goes with them, against a
 * second, simpler implementation. An edit runs through TileSetEditor on the real set and through
 * Expected on a plain list of tiles; the change it returns goes to Renumber, and Drawn then shows
 * whether the map still looks right. Single edits are named cases, and a seeded random run chains
 * hundreds of them on one set and map. Further tests cover refused edits, painting and the
 * counting of cells that name a tile.
 */
#include "TileSetFixtures.h"

#include "tiles/MapRenumbering.h"
#include "tiles/TileSetEditor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace quil {
namespace {

using test::DistinctTiles;
using test::MixedMap;

// The independent model: tiles as a plain list, the map drawn pixel by pixel
// from the entries as the console reads them.
using Tiles = std::vector<TilePixels>;

// Stops at tileCount(), so unused places at the end of the last row are left out. Tiles run row by
// row: in a set 4 wide, tile 6 starts at pixel (16, 8).
Tiles TilesOf(const TileSet& set)
{
    Tiles tiles;
    for (int t = 0; t < set.tileCount(); ++t) {
        TilePixels pixels;
        const int ox = t % set.tilesWide() * kTileSide, oy = t / set.tilesWide() * kTileSide;
        for (int y = 0; y < kTileSide; ++y)
            for (int x = 0; x < kTileSide; ++x) pixels[static_cast<std::size_t>(y * 8 + x)] = set.indices().at(ox + x, oy + y);
        tiles.push_back(pixels);
    }
    return tiles;
}

// Cannot be mistaken for a drawn pixel, since bank << 8 | index is never negative.
constexpr int kMissing = -1;

// Each cell's 64 pixels as (bank << 8 | index); a tile past the list is
// kMissing whatever its number.
std::vector<int> Drawn(const MapDocument& map, const Tiles& tiles)
{
    std::vector<int> out;
    for (int cy = 0; cy < map.height(); ++cy)
        for (int cx = 0; cx < map.width(); ++cx) {
            const std::uint16_t entry = map.entryAt({cx, cy});
            const bool eight = map.mode() == ColourMode::EightBpp;
            // EightBpp entries hold nothing but a tile number. The other modes have ten bits of it
            // and the flips above, and only FourBpp takes a bank from the top four bits: 0xd405 is
            // tile 5 of bank 13, flipped horizontally.
            const int tile = eight ? entry & 0xff : entry & 0x3ff;
            const bool h = !eight && (entry & 0x400), v = !eight && (entry & 0x800);
            const int bank = map.mode() == ColourMode::FourBpp ? entry >> 12 : 0;
            for (int y = 0; y < 8; ++y)
                for (int x = 0; x < 8; ++x) {
                    if (tile >= static_cast<int>(tiles.size())) {
                        out.push_back(kMissing);
                        continue;
                    }
                    // A flip reads the tile from its far side: with h set, column 0 of the cell
                    // comes from column 7 of the tile.
                    const int sx = h ? 7 - x : x, sy = v ? 7 - y : y;
                    out.push_back(bank << 8 | tiles[static_cast<std::size_t>(tile)][static_cast<std::size_t>(sy * 8 + sx)]);
                }
        }
    return out;
}

// Swaps left and right when `horizontal`, else top and bottom: pixel (1, 2) comes from (6, 2) or
// from (1, 5).
TilePixels Mirrored(const TilePixels& tile, bool horizontal)
{
    TilePixels out;
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            out[static_cast<std::size_t>(y * 8 + x)] =
                tile[static_cast<std::size_t>((horizontal ? y : 7 - y) * 8 + (horizontal ? 7 - x : x))];
    return out;
}

enum class Op { Insert, Duplicate, Delete, Move, FlipH, FlipV };

struct Case {
    const char* name;
    Op op;
    // The tile edited. For Insert it is the number the blank tile gets, so the tile that had it
    // moves up by one.
    int a;
    int b;  // Move's target
    ColourMode mode;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of its raw
// bytes.
void PrintTo(const Case& c, std::ostream* out)
{
    *out << c.name;
}

TileSetEdit Apply(TileSet& set, const Case& c)
{
    switch (c.op) {
    case Op::Insert: return TileSetEditor::insertBlank(set, c.a, c.mode);
    case Op::Duplicate: return TileSetEditor::duplicate(set, c.a, c.mode);
    case Op::Delete: return TileSetEditor::remove(set, c.a);
    case Op::Move: return TileSetEditor::move(set, c.a, c.b);
    case Op::FlipH: return TileSetEditor::flip(set, c.a, true, c.mode);
    case Op::FlipV: return TileSetEditor::flip(set, c.a, false, c.mode);
    }
    return {};
}

Tiles Expected(Tiles tiles, const Case& c)
{
    // Inserting or erasing can invalidate this iterator, so no case uses it after its first change
    // to the list.
    const auto at = tiles.begin() + c.a;
    switch (c.op) {
    case Op::Insert: tiles.insert(at, TilePixels{}); break;
    case Op::Duplicate: tiles.insert(at + 1, *at); break;
    case Op::Delete: tiles.erase(at); break;
    // The target counts in the list without the moved tile, which makes it the tile's final
    // number: moving 3 to 4 gives 0, 1, 2, 4, 3, 5.
    case Op::Move: {
        const TilePixels moved = *at;
        tiles.erase(at);
        tiles.insert(tiles.begin() + c.b, moved);
        break;
    }
    case Op::FlipH: *at = Mirrored(*at, true); break;
    case Op::FlipV: *at = Mirrored(*at, false); break;
    }
    return tiles;
}

// How the map must look after the edit: as before, except that cells of a
// deleted tile show tile 0, and in 8BPP (no flip bits) a flipped tile shows
// flipped.
std::vector<int> ExpectedDrawing(const MapDocument& before, const Tiles& oldTiles, const Tiles& newTiles, const Case& c)
{
    if (c.op == Op::Delete) {
        // Only the tile bits of a deleted tile's cells are cleared; the palette and flip bits in
        // the entry must survive the edit.
        MapDocument expected = before;
        for (int y = 0; y < before.height(); ++y)
            for (int x = 0; x < before.width(); ++x) {
                const std::uint16_t entry = before.entryAt({x, y});
                if (TileOf(entry, before.mode()) != c.a) continue;
                const std::uint16_t tileBits = before.mode() == ColourMode::EightBpp ? 0xff : kTileMask;
                Brush brush = Brush::Single(static_cast<std::uint16_t>(entry & ~tileBits));
                expected.paint({x, y}, brush);
            }
        // Deleting tile 0 makes the old tile 1 the new tile 0, so the changed cells cannot be
        // drawn from the old list, nor the others from the new one without renumbering them. Hence
        // two drawings, merged below.
        std::vector<int> drawn = Drawn(expected, oldTiles);
        // The others are drawn as before; the changed ones with tile 0 of the new list.
        const std::vector<int> redrawn = Drawn(expected, newTiles);
        // Drawn appends 64 values for each cell, row by row, so in a map 20 wide the block of cell
        // (2, 1) starts at 22 * 64 = 1408.
        for (int y = 0; y < before.height(); ++y)
            for (int x = 0; x < before.width(); ++x)
                if (TileOf(before.entryAt({x, y}), before.mode()) == c.a)
                    std::copy_n(redrawn.begin() + (y * before.width() + x) * 64, 64, drawn.begin() + (y * before.width() + x) * 64);
        return drawn;
    }
    if ((c.op == Op::FlipH || c.op == Op::FlipV) && !HasFlipBits(c.mode)) return Drawn(before, newTiles);
    // Cells that name a tile past the list are kMissing here and must stay so. After an insert
    // into 12 tiles, a cell that named the absent tile 12 may not show the tile that now has that
    // number.
    return Drawn(before, oldTiles);
}

// A tile set holds its picture twice, as indices and as colours, and an edit must change both
// alike. ASSERT leaves only this function, so the calling test runs on after a failure.
void ExpectPixelsFollowIndices(const TileSet& set)
{
    ASSERT_EQ(set.pixels().size(), set.indices().indices.size());
    for (std::size_t i = 0; i < set.pixels().size(); ++i)
        ASSERT_EQ(set.pixels()[i], set.indices().colourTable[set.indices().indices[i]]) << "pixel " << i;
}

class TileSetEdits : public testing::TestWithParam<Case> {};

TEST_P(TileSetEdits, TilesAndEveryMapFollowTheIndependentModel)
{
    const Case& c = GetParam();
    // Twelve tiles fill the 4 x 3 grid, so an insert needs a new row, a delete leaves a place
    // unused, and tile 11 is the end of the list.
    TileSet set = DistinctTiles(4, 3, c.mode == ColourMode::FourBpp ? 16 : 256);
    const Tiles oldTiles = TilesOf(set);
    const MapDocument before = MixedMap(c.mode, 20, 15, set.tileCount());
    MapDocument map = before;

    const TileSetEdit edit = Apply(set, c);
    ASSERT_TRUE(edit.ok()) << edit.refusal;
    // The edit has touched only the tile set; the map still has its old numbers until the
    // renumbering is applied to it.
    const RenumberedMap renumbered = Renumber(map, edit.change.renumbering);

    const Tiles newTiles = Expected(oldTiles, c);
    ASSERT_EQ(TilesOf(set), newTiles);
    EXPECT_EQ(set.tilesWide(), 4);
    // Rounded up to whole rows: 13 tiles after an insert take 4 rows, 11 after a delete still take
    // 3.
    EXPECT_EQ(set.tilesHigh(), (set.tileCount() + 3) / 4);
    ExpectPixelsFollowIndices(set);
    EXPECT_EQ(Drawn(map, newTiles), ExpectedDrawing(before, oldTiles, newTiles, c));

    // Every tile whose pixels differ is reported, and every renumbered entry
    // is counted and its cell redrawn.
    for (int t = 0; t < static_cast<int>(newTiles.size()); ++t) {
        if (t >= static_cast<int>(oldTiles.size()) || newTiles[static_cast<std::size_t>(t)] != oldTiles[static_cast<std::size_t>(t)]) {
            // The search needs change.tiles in ascending order. The check runs one way: a tile
            // reported without differing does not fail it.
            EXPECT_TRUE(std::ranges::binary_search(edit.change.tiles, t)) << "tile " << t;
        }
    }
    int differing = 0;
    const std::size_t step = map.entryBytes();
    for (std::size_t at = 0; at < map.bytes().size(); at += step) {
        // Compares whole entries, so a two-byte entry with both bytes changed counts once.
        if (!std::equal(map.bytes().begin() + at, map.bytes().begin() + at + step, before.bytes().begin() + at)) {
            ++differing;
            const int cell = static_cast<int>(at / step);
            // MixedMap puts five entries after the last cell, here 300 to 304. They count when
            // they differ but have no cell to redraw.
            if (cell < map.width() * map.height()) {
                EXPECT_TRUE(renumbered.change.cells.contains({cell % map.width(), cell / map.width()}));
            }
        }
    }
    EXPECT_EQ(renumbered.entries, differing);
    EXPECT_EQ(map.bytes().size(), before.bytes().size());
}

constexpr ColourMode F = ColourMode::FourBpp, E = ColourMode::EightBpp, T = ColourMode::EightBppText;

// The last argument makes each name part of its test's name, so names must be unique and hold no
// spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(
    Cases, TileSetEdits,
    testing::Values(Case{"InsertFirst", Op::Insert, 0, 0, F}, Case{"InsertMiddle", Op::Insert, 5, 0, F},
                    Case{"InsertLastAddsRow", Op::Insert, 11, 0, T}, Case{"Insert8", Op::Insert, 3, 0, E},
                    Case{"DuplicateFirst", Op::Duplicate, 0, 0, F}, Case{"DuplicateLast", Op::Duplicate, 11, 0, E},
                    Case{"DuplicateText", Op::Duplicate, 6, 0, T}, Case{"DeleteUsedFirst", Op::Delete, 0, 0, F},
                    Case{"DeleteUsedMiddle", Op::Delete, 7, 0, T}, Case{"DeleteLast8", Op::Delete, 11, 0, E},
                    Case{"MoveRight", Op::Move, 3, 4, F}, Case{"MoveLeft", Op::Move, 4, 3, E},
                    Case{"MoveFarForward", Op::Move, 1, 10, T}, Case{"MoveFarBack", Op::Move, 11, 0, F},
                    Case{"FlipH4", Op::FlipH, 2, 0, F}, Case{"FlipV4", Op::FlipV, 2, 0, F},
                    Case{"FlipHText", Op::FlipH, 0, 0, T}, Case{"FlipVText", Op::FlipV, 11, 0, T},
                    Case{"FlipH8", Op::FlipH, 4, 0, E}, Case{"FlipV8", Op::FlipV, 9, 0, E}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

TEST(TileSetEditSequence, LongRunsOfEditsKeepTilesAndMapsRight)
{
    // The fixed seed gives the same edits on each run, so a failing step number can be reached
    // again.
    std::mt19937 random(26);
    for (const ColourMode mode : {F, E, T}) {
        TileSet set = DistinctTiles(5, 2, 16);
        MapDocument map = MixedMap(mode, 32, 24, set.tileCount(), 3);
        Tiles tiles = TilesOf(set);
        for (int step = 0; step < 300; ++step) {
            const int count = static_cast<int>(tiles.size());
            // Braces evaluate from left to right, so the draws fill op, a and b in a fixed order.
            // The 6 must match the number of values in Op.
            Case c{"", static_cast<Op>(random() % 6), static_cast<int>(random() % count), static_cast<int>(random() % count), mode};
            // The editor refuses to delete the last tile, which would fail the check of edit.ok()
            // below.
            if (c.op == Op::Delete && count == 1) continue;
            const MapDocument before = map;
            const TileSetEdit edit = Apply(set, c);
            ASSERT_TRUE(edit.ok()) << edit.refusal;
            Renumber(map, edit.change.renumbering);
            const Tiles next = Expected(tiles, c);
            ASSERT_EQ(TilesOf(set), next) << "step " << step;
            ASSERT_EQ(set.tilesWide(), 5);
            // The count after the edit, rounded up to rows of 5: an insert into 10 tiles gives (10
            // + 1 + 4) / 5 = 3 rows.
            ASSERT_EQ(set.tilesHigh(), std::max(1, (count + (c.op == Op::Insert || c.op == Op::Duplicate) -
                                                    (c.op == Op::Delete) + 4) / 5));
            ASSERT_EQ(Drawn(map, next), ExpectedDrawing(before, tiles, next, c)) << "step " << step;
            // Set, map and list all carry over to the next step, so an error that one step leaves
            // behind can still show later.
            tiles = next;
        }
        ExpectPixelsFollowIndices(set);
    }
}

TEST(TileSetEditRefusals, SayWhyAndChangeNothing)
{
    struct Refusal {
        TileSet set;
        Case edit;
        // Part of the refusal's text, enough to tell which rule refused.
        const char* says;
    };
    TileSet trueColour(8, 8, std::vector<std::uint32_t>(64, 0xff112233u), std::nullopt);
    // 1024 and 256 are as many tiles as ten and eight bits can number. The move is refused because
    // four tiles end at number 3.
    const Refusal refusals[] = {
        {DistinctTiles(32, 32), {"", Op::Insert, 3, 0, F}, "1024"},
        {DistinctTiles(32, 32), {"", Op::Duplicate, 3, 0, T}, "1024"},
        {DistinctTiles(16, 16), {"", Op::Insert, 0, 0, E}, "256"},
        {DistinctTiles(16, 16), {"", Op::Duplicate, 255, 0, E}, "256"},
        {DistinctTiles(1, 1), {"", Op::Delete, 0, 0, F}, "last tile cannot be deleted"},
        {trueColour, {"", Op::FlipH, 0, 0, F}, "needs indexed colours"},
        {trueColour, {"", Op::Insert, 0, 0, F}, "needs indexed colours"},
        {DistinctTiles(2, 2), {"", Op::Move, 0, 4, F}, "no tile 0x04"},
    };
    for (const Refusal& r : refusals) {
        // The edit works on a copy, so r.set remains as the state that a refused edit must leave.
        TileSet set = r.set;
        const TileSetEdit edit = Apply(set, r.edit);
        EXPECT_FALSE(edit.ok());
        EXPECT_NE(edit.refusal.find(r.says), std::string::npos) << edit.refusal;
        EXPECT_EQ(set, r.set);
    }
    // A 256-tile set is not full for 4BPP maps.
    TileSet set = DistinctTiles(16, 16);
    EXPECT_TRUE(TileSetEditor::insertBlank(set, 0, F).ok());
    EXPECT_EQ(set.tileCount(), 257);
    EXPECT_EQ(set.tilesHigh(), 17);
}

TEST(TileSetPaint, SetsEveryStrokePixelOnATileAndItsColour)
{
    TileSet set = DistinctTiles(3, 2);
    TileSetEditor::remove(set, 5);  // the last place is no tile now
    const TileSet before = set;
    // The first three points lie on tiles 0 and 1, (17, 9) on the place just emptied, the others
    // outside the 24 x 16 image. A point needs its x checked on its own: (24, 3) has the same
    // offset in the index array as (0, 4).
    const std::vector<TilePixelPoint> stroke = {{7, 0}, {8, 0}, {9, 1}, {-1, 3}, {24, 3}, {3, 20}, {17, 9}, {0, 16}};
    const TileSetEdit edit = TileSetEditor::paint(set, stroke, 9);
    ASSERT_TRUE(edit.ok());
    for (int y = 0; y < set.height(); ++y)
        for (int x = 0; x < set.width(); ++x) {
            const bool onTile = (std::ranges::find(stroke, TilePixelPoint{x, y}) != stroke.end()) && !(x >= 16 && y >= 8);
            EXPECT_EQ(set.indices().at(x, y), onTile ? 9 : before.indices().at(x, y)) << x << "," << y;
        }
    ExpectPixelsFollowIndices(set);
    // Pixels that were 9 already do not change, so the expected tiles come from comparing contents
    // and not from the stroke.
    std::vector<int> expected;
    for (const int t : {0, 1, 3})
        if (TilesOf(set)[static_cast<std::size_t>(t)] != TilesOf(before)[static_cast<std::size_t>(t)]) expected.push_back(t);
    EXPECT_EQ(edit.change.tiles, expected);
    // Painting moves no tile, so map entries must stay as they are.
    EXPECT_FALSE(edit.change.renumbering.changesEntries());
}

TEST(CellsNamingTile, CountsCellsNotBytesAfterThem)
{
    MapDocument map;
    map.reset(F, 4, 2);
    // 0x0c05 is tile 5 with both flip bits set; it must count just like the plain 0x0005.
    map.paint({1, 0}, Brush::Single(0x0c05));
    map.paint({3, 1}, Brush::Single(0x0005));
    // Reads as a ninth entry for tile 5 behind the 8 cells; counting it would give 3.
    map.mutableBytes().insert(map.mutableBytes().end(), {0x05, 0x00});
    EXPECT_EQ(CellsNamingTile(map, 5), 2);
    EXPECT_EQ(CellsNamingTile(map, 0), 6);
}

}  // namespace
}  // namespace quil
