/*
 * Tests the import of pictures into tiles, map and palette. Small generated pictures, each built
 * to reach a known number of tiles, banks or colours, go through ImportImage; the result is drawn
 * back and compared with the picture in 15-bit colour. Other tests pin the exact map bytes, the
 * indices kept from indexed pictures, the refusal messages and the time taken.
 */
#include "DrawBack.h"
#include "SamplePictures.h"

#include "convert/Bgr555.h"
#include "convert/ImageImport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <random>
#include <string>

namespace quil {
namespace {

constexpr std::uint32_t kBack = 0xff000000u;

// Calls `colour` row by row, left to right. The order matters to callers whose function carries
// state, such as the random generator in DistinctCells.
SourcePicture Truecolour(int width, int height, const std::function<std::uint32_t(int, int)>& colour)
{
    SourcePicture picture{width, height, {}, {}, {}};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) picture.pixels.push_back(colour(x, y));
    return picture;
}

// Levels 0 to 31 give multiples of 8, which lose nothing when cut to five bits a channel; a larger
// level would spill into the next channel. Grey(30) is 0xfff0f0f0.
std::uint32_t Grey(int level)
{
    const auto v = static_cast<std::uint32_t>(level * 8);
    return 0xff000000u | (v << 16) | (v << 8) | v;
}

// An asymmetric pattern of 4 colours (black the background), shown flipped
// as cell n says: plain, mirrored left to right, top to bottom, both.
SourcePicture FlippedCopies()
{
    return Truecolour(32, 8, [](int x, int y) {
        const int cell = x / 8;
        const int px = cell == 1 || cell == 3 ? 7 - x % 8 : x % 8;
        const int py = cell >= 2 ? 7 - y : y;
        // The uneven weights of px and py and the extra step above the diagonal keep the pattern
        // from being its own mirror image, so a wrong flip bit changes the drawing.
        const int level = (px * 3 + py * py + (px > py ? 1 : 0)) % 4;
        return level == 0 ? kBack : Grey(level * 5);
    });
}

// Cells of 2-colour random patterns: all distinct, flipped or not.
SourcePicture DistinctCells(int columns, int rows, unsigned seed)
{
    // The fixed seed makes the same picture on each run, so the tile counts expected from it are
    // stable. Distinctness rests on the chance patterns of 64 pixels.
    std::mt19937 random(seed);
    return Truecolour(columns * 8, rows * 8,
                      [&](int x, int y) { return x + y == 0 ? kBack : (random() % 2 ? Grey(30) : kBack); });
}

// `cells` cells, cell c filled with `colours` colours of its own (and black
// at its top-left).
SourcePicture OwnColourCells(int cells, int colours)
{
    return Truecolour(cells * 8, 8, [=](int x, int y) {
        // The pattern of k is the same in each cell while red depends on the cell, so the cells
        // differ in colour alone. With 15 colours each, two cells share one tile but need two
        // banks.
        const int k = (y * 8 + x % 8) % (colours + 1);
        if (k == 0) return kBack;
        return 0xff000000u | (static_cast<std::uint32_t>(8 * (x / 8 + 1)) << 16) | static_cast<std::uint32_t>(8 * k);
    });
}

// Cell c takes indices from bank c % 4; the table has 64 distinct colours.
SourcePicture IndexedBanks()
{
    // The formula for inBank repeats after eight cells: cell c + 8 has the pattern and bank of
    // cell c. The 16 cells therefore hold 8 distinct tiles, and the other 8 merge.
    SourcePicture picture{64, 16, {}, {}, {}};
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 64; ++x) {
            const int cell = (y / 8) * 8 + x / 8;
            const int inBank = (x * 5 + y * 3 + cell) % 16;
            // A pixel at slot 0 gets index 0 rather than its bank's first slot, so indices 16, 32
            // and 48 do not occur. That leaves 4 * 15 + 1 = 61 colours in use out of 64.
            picture.indices.push_back(static_cast<std::uint8_t>(inBank == 0 ? 0 : (cell % 4) * 16 + inBank));
        }
    // Channels are multiples of 8, so the entries stay distinct in 15 bits: entry 33 has red 8,
    // green 24, blue 40. Entry 0 is not black, which tells it apart from a palette slot left at
    // zero.
    for (std::uint32_t k = 0; k < 64; ++k)
        picture.colourTable.push_back(0xff000000u | (k % 32 * 8) << 16 | (k / 32 * 8 + 16) << 8 | 40u);
    return picture;
}

struct ImportCase {
    std::string name;
    SourcePicture picture;
    ImportOptions options;
    ImportCounts counts;  // -1 where the case does not say
};

// A negative wanted value skips its check, while 0 is a real expectation: {-1, -1, 0, 256} leaves
// tiles and merged open but demands no banks and 256 colours.
void ExpectCounts(const ImportCounts& got, const ImportCounts& wanted)
{
    if (wanted.tiles >= 0) {
        EXPECT_EQ(got.tiles, wanted.tiles);
    }
    if (wanted.merged >= 0) {
        EXPECT_EQ(got.merged, wanted.merged);
    }
    if (wanted.banks >= 0) {
        EXPECT_EQ(got.banks, wanted.banks);
    }
    if (wanted.colours >= 0) {
        EXPECT_EQ(got.colours, wanted.colours);
    }
}

ImportOptions Mode(TileMode mode)
{
    ImportOptions options;
    options.mode = mode;
    return options;
}

ImportOptions WithTransparent(ImportOptions options, std::uint32_t colour)
{
    options.transparent = colour;
    return options;
}

std::vector<ImportCase> RoundTripCases()
{
    const ImportCounts any{-1, -1, -1, -1};
    ImportOptions noFlips;
    noFlips.mergeFlipped = false;
    ImportOptions noMerging;
    noMerging.mergeIdentical = false;
    ImportOptions noEmptyTile;
    noEmptyTile.startWithEmptyTile = false;
    ImportOptions narrow;
    narrow.tileSetWidthTiles = 3;
    // The tile counts include the empty tile and the colour counts include the transparent colour.
    // Four flipped copies thus give 2 tiles with 3 merged, or 5 tiles with none merged when flips
    // may not be used; 16 cells of 15 colours give 16 * 15 + 1 = 241 colours.
    return {
        {"flipped copies", FlippedCopies(), {}, {2, 3, 1, 4}},
        {"flipped copies without flip merging", FlippedCopies(), noFlips, {5, 0, 1, 4}},
        {"flipped copies in 8BPP", FlippedCopies(), Mode(TileMode::EightBpp), {5, 0, 0, 4}},
        {"flipped copies in 8BPP text", FlippedCopies(), Mode(TileMode::EightBppText), {2, 3, 0, 4}},
        {"nothing merged", FlippedCopies(), noMerging, {5, 0, 1, 4}},
        {"no empty tile", FlippedCopies(), noEmptyTile, {1, 3, 1, 4}},
        {"repeated tiles", test::TiledPicture(16, 16, 10, 2, 3), {}, any},
        {"repeated tiles, narrow tile set", test::TiledPicture(16, 16, 10, 2, 3), narrow, any},
        {"exactly 16 colours", OwnColourCells(1, 15), {}, {2, 0, 1, 16}},
        {"one pattern in two banks", OwnColourCells(2, 15), {}, {2, 1, 2, 31}},
        {"one pattern in 16 banks", OwnColourCells(16, 15), {}, {2, 15, 16, 241}},
        {"colours of 16 groups", test::TiledPicture(32, 32, 150, 16, 4), {}, any},
        {"another transparent colour", Truecolour(16, 16, [](int x, int y) {
             // 0xfcfcfc and the transparent 0xf8f8f8 both cut to 31 in each channel, so they are
             // one colour in 15 bits. A cell crosses 15 diagonals of x + y, so it has at most 15
             // greys beside that colour and still fits a bank.
             return (x * y) % 3 ? 0xfffcfcfcu : Grey(x + y);
         }), WithTransparent({}, 0xf8f8f8), any},
        {"255 colours in 8BPP", Truecolour(128, 16, [](int x, int y) {
             const int k = (y / 8) * 128 + x;
             // Green takes k % 32 and blue k / 32, in steps of 8, so the 256 values of k stay
             // distinct in 15 bits. k = 0 is black, the background, which leaves 255 others: the
             // most 8BPP can hold.
             return k < 256 ? 0xff000000u | static_cast<std::uint32_t>(k * 8 % 256) << 8 | static_cast<std::uint32_t>(k / 32 * 8)
                            : kBack;
         }), Mode(TileMode::EightBpp), {-1, -1, 0, 256}},
        {"indexed with banks", IndexedBanks(), {}, {9, 8, 4, 61}},
        {"indexed in 8BPP", IndexedBanks(), Mode(TileMode::EightBpp), {-1, -1, 0, 61}},
        {"indexed, another transparent colour", IndexedBanks(), WithTransparent(Mode(TileMode::EightBpp), 0xf8f8f8), any},
    };
}

TEST(ImageImport, DrawingTheResultGivesThePictureBack)
{
    for (const ImportCase& c : RoundTripCases()) {
        SCOPED_TRACE(c.name);
        const ImportOutcome outcome = ImportImage(c.picture, c.options);
        // The refusal is read only if the assertion fails, which is when there is one.
        ASSERT_TRUE(outcome.ok()) << *outcome.refusal;
        const ImportResult& r = outcome.result;
        ExpectCounts(r.counts, c.counts);
        EXPECT_EQ(r.tiles.width, c.options.tileSetWidthTiles * 8);
        EXPECT_GE(r.tiles.tileCount(), r.counts.tiles);
        // The sheet is made of whole rows, so the filler after the last tile must be shorter than
        // a row: five tiles at three to a row would leave one place spare.
        EXPECT_LT(r.tiles.tileCount() - r.counts.tiles, c.options.tileSetWidthTiles);
        EXPECT_EQ(r.mapBytes.size(), static_cast<std::size_t>(r.mapWidthCells * r.mapHeightCells *
                                                              Traits(c.options.mode).entryBytes));
        const bool fourBpp = c.options.mode == TileMode::FourBpp;
        // The expected drawing ignores the transparent option. An indexed picture must therefore
        // still show its own table entry 0 where its index is 0, even when another transparent
        // colour was asked for.
        EXPECT_EQ(test::DrawBack(r.tiles, r.mapBytes, r.mapWidthCells, r.mapHeightCells, r.mode, r.palette),
                  test::Expected15Bit(c.picture, fourBpp));
        // Without the empty tile, tile 0 comes from the picture and need not be blank.
        if (c.options.startWithEmptyTile) {
            const TilePixels first = r.tiles.tile(0);
            EXPECT_EQ(std::count(first.begin(), first.end(), 0), 64);
        }
    }
}

TEST(ImageImport, FlippedCopiesCarryTheFlipBitsOfTheFirstOccurrence)
{
    const ImportOutcome fourBpp = ImportImage(FlippedCopies(), {});
    // Each entry is two bytes, low byte first. All four name tile 1, as tile 0 is the empty one;
    // 0x04 in the high byte mirrors left to right, 0x08 top to bottom, and 0x0c does both.
    EXPECT_EQ(fourBpp.result.mapBytes, (std::vector<std::uint8_t>{1, 0x00, 1, 0x04, 1, 0x08, 1, 0x0c}));
    const ImportOutcome text = ImportImage(FlippedCopies(), Mode(TileMode::EightBppText));
    EXPECT_EQ(text.result.mapBytes, (std::vector<std::uint8_t>{1, 0x00, 1, 0x04, 1, 0x08, 1, 0x0c}));
    const ImportOutcome eightBpp = ImportImage(FlippedCopies(), Mode(TileMode::EightBpp));
    // One-byte entries have no room for flip bits, so each mirrored copy needs a tile of its own.
    EXPECT_EQ(eightBpp.result.mapBytes, (std::vector<std::uint8_t>{1, 2, 3, 4}));
}

TEST(ImageImport, IndexedPicturesKeepTheirIndicesAndBanks)
{
    const SourcePicture picture = IndexedBanks();
    const ImportOutcome outcome = ImportImage(picture, {});
    ASSERT_TRUE(outcome.ok());
    for (int cell = 0; cell < 16; ++cell) EXPECT_EQ(outcome.result.mapBytes[2 * cell + 1] >> 4, cell % 4);
    // Tile 0 is empty and tile 1 is cell 0, so tile 2 is cell 1, which starts at x = 8. Its second
    // pixel is picture index 9, with value 1 * 16 + 14 = 30: the sheet keeps the bank in the
    // index.
    const TilePixels second = outcome.result.tiles.tile(2);
    EXPECT_EQ(second[1], picture.indices[9]);
    for (int k = 0; k < 64; ++k)
        EXPECT_EQ(RgbFromBgr555(outcome.result.palette[static_cast<std::size_t>(k)]) & 0xf8f8f8u,
                  picture.colourTable[static_cast<std::size_t>(k)] & 0xf8f8f8u);
}

TEST(ImageImport, RefusalsGiveTheNumbers)
{
    SourcePicture mixed = IndexedBanks();
    // Pixel 3 lies in cell 0, whose other indices are in bank 0; 17 is slot 1 of bank 1.
    mixed.indices[3] = 17;
    // The counts go past the limits by design: 16 colours beside black in a cell, 17 cells with a
    // full bank each, 18 * 15 = 270 colours, and 256 or 33 * 32 = 1056 distinct cells plus the
    // empty tile.
    const struct {
        std::string name;
        SourcePicture picture;
        ImportOptions options;
        std::string message;
    } cases[] = {
        {"17 colours in one cell", OwnColourCells(2, 16), {},
         "The cell at column 0, row 0 has 16 colours besides the transparent one; a 4BPP cell holds at most 15."},
        {"width", Truecolour(20, 16, [](int, int) { return kBack; }), {},
         "The picture is 20 x 16 pixels; its width and height must be multiples of 8."},
        {"height", Truecolour(16, 12, [](int, int) { return kBack; }), {},
         "The picture is 16 x 12 pixels; its width and height must be multiples of 8."},
        {"empty", SourcePicture{}, {}, "The picture has no pixels."},
        {"17 banks", OwnColourCells(17, 15), {}, "The picture needs 17 banks of 15 colours; at most 16 fit."},
        {"256 colours in 8BPP", OwnColourCells(18, 15), Mode(TileMode::EightBpp),
         "The picture has 270 colours besides the transparent one; at most 255 fit in 8BPP."},
        {"257 tiles in 8BPP", DistinctCells(16, 16, 1), Mode(TileMode::EightBpp),
         "The picture needs 257 tiles; at most 256 fit."},
        {"1057 tiles in 4BPP", DistinctCells(33, 32, 2), {}, "The picture needs 1057 tiles; at most 1024 fit."},
        {"1057 tiles in 8BPP text", DistinctCells(33, 32, 2), Mode(TileMode::EightBppText),
         "The picture needs 1057 tiles; at most 1024 fit."},
        {"banks mixed in an indexed cell", mixed, {},
         "The cell at column 0, row 0 mixes colours of banks 0 and 1; a 4BPP cell takes all its colours from one bank."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ImportOutcome outcome = ImportImage(c.picture, c.options);
        ASSERT_FALSE(outcome.ok());
        EXPECT_EQ(*outcome.refusal, c.message);
    }
}

TEST(ImageImport, A512PictureImportsWithin100Milliseconds)
{
#ifdef QUIL_SANITIZED
    GTEST_SKIP() << "timing holds for uninstrumented code only";
#endif
    const SourcePicture picture = test::LargePicture();
    double best = 1e9;
    // The fastest of three runs counts, so that one interruption by the system does not fail the
    // test. The clock is read before the assertions, which stay out of the time.
    for (int k = 0; k < 3; ++k) {
        const auto start = std::chrono::steady_clock::now();
        const ImportOutcome outcome = ImportImage(picture, {});
        best = std::min(best, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        ASSERT_TRUE(outcome.ok()) << *outcome.refusal;
        // Makes sure the timed import really did the work of finding repeated tiles.
        EXPECT_GT(outcome.result.counts.merged, 3000);
    }
    EXPECT_LT(best, 100.0);
}

}  // namespace
}  // namespace quil
