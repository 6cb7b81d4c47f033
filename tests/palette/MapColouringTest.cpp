/*
 * Checks map and tile set colouring pixel by pixel against a plain model of the console's rules.
 * Coloured draws in two steps, first a strip of all tiles for each palette bank, then the map from
 * those strips, while ExpectedColour works from the entry and the tile indices alone.
 * ExpectMapMatches compares both and also the palette slots reported for the same map. The last
 * tests apply similar per-pixel rules to the tile set view and to drawing in a picture's own
 * colours.
 */
#include "palette/MapColouring.h"
#include "palette/PaletteSlots.h"

#include <gtest/gtest.h>

#include <random>

namespace quil {
namespace {

// A tile set of 4 x 3 tiles whose indices are random, so no tile looks like
// another or like its mirror image, and every index value occurs.
IndexedImage RandomTiles(std::mt19937& random)
{
    IndexedImage tiles;
    tiles.width = 32;
    tiles.height = 24;
    tiles.indices.resize(32 * 24);
    // The low byte of each draw is kept. std::mt19937 gives the same sequence for the same seed,
    // so a failing pixel can be reproduced.
    for (std::uint8_t& index : tiles.indices) index = static_cast<std::uint8_t>(random());
    return tiles;
}

// The colours a cell of the bank gives each index when a file filled
// every bank with the palette.
IndexColours FromFile(const ConsolePalette& palette, int bank, bool fourBpp)
{
    PaletteBanks banks;
    banks.load(palette, 0, "all.pal");
    return banks.indexColours(bank, fourBpp, ConsolePalette{});
}

ConsolePalette DistinctPalette()
{
    ConsolePalette palette;
    // Each slot gets a different colour, so reading a wrong slot shows up as a wrong pixel. From
    // slot 191 on the sum runs past 24 bits, but the carry lands in the alpha bits that the OR
    // sets anyway.
    for (int i = 0; i < kPaletteColours; ++i) palette.colours[i] = 0xff000000u | (i * 0x010203u + 0x400000u);
    palette.count = kPaletteColours;
    return palette;
}

// The colour of map pixel (x, y) worked out from the entry alone, the way
// the console's hardware does it.
std::uint32_t ExpectedColour(const IndexedImage& tiles, const ConsolePalette& palette,
                             const std::vector<std::uint8_t>& bytes, const MapShape& shape, int x, int y)
{
    const std::size_t k = static_cast<std::size_t>(y / 8) * shape.widthCells + x / 8;
    const std::size_t entryBytes = shape.fourBpp ? 2 : 1;
    // An entry counts only if all its bytes are there. With 7 bytes of 4BPP data, cell 3 would
    // need bytes 6 and 7, so it shows the backdrop.
    if ((k + 1) * entryBytes > bytes.size()) return palette[0];
    // Entry 0x3405 gives tile 5, the horizontal flip and bank 3. In a set 4 tiles wide, tile 5
    // starts at pixel (8, 8), and the cell's leftmost pixel reads the tile's column 7.
    const unsigned entry = shape.fourBpp ? bytes[2 * k] + 256u * bytes[2 * k + 1] : bytes[k];
    const unsigned tile = shape.fourBpp ? entry % 1024 : entry;
    const bool h = shape.fourBpp && (entry >> 10) % 2 == 1;
    const bool v = shape.fourBpp && (entry >> 11) % 2 == 1;
    const unsigned bank = shape.fourBpp ? entry / 4096 : 0;
    const unsigned tilesPerRow = tiles.width / 8;
    if (tile >= tilesPerRow * (tiles.height / 8)) return palette[0];
    const int px = h ? 7 - x % 8 : x % 8;
    const int py = v ? 7 - y % 8 : y % 8;
    const unsigned index = tiles.at(static_cast<int>(tile % tilesPerRow) * 8 + px, static_cast<int>(tile / tilesPerRow) * 8 + py);
    if (!shape.fourBpp) return palette[static_cast<int>(index)];
    // A 4BPP pixel uses only the low four bits of the stored index, and 0 there means the backdrop
    // whatever the bank. Index 0x2a in bank 3 gives slot 3 * 16 + 10 = 58.
    return index % 16 == 0 ? palette[0] : palette[static_cast<int>(bank * 16 + index % 16)];
}

std::vector<std::uint32_t> Coloured(const IndexedImage& tiles, const ConsolePalette& palette,
                                    const std::vector<std::uint8_t>& bytes, const MapShape& shape)
{
    const int width = shape.widthCells * 8;
    const int height = shape.heightCells * 8;
    // Pixels start as 0, which no opaque palette colour equals, so a pixel the drawing skips fails
    // the comparison.
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height, 0);
    std::vector<std::vector<std::uint32_t>> bankPixels(kBankColours);
    std::vector<ConstPixelRows> banks;
    // A strip is made for each bank, used or not, since a 4BPP entry may name any of the 16. Each
    // picture gets its final size before its data pointer goes into banks, and bankPixels keeps
    // the memory alive until the map is drawn.
    for (int bank = 0; bank < kBankColours; ++bank) {
        std::vector<std::uint32_t>& picture = bankPixels[static_cast<std::size_t>(bank)];
        // The strip stacks the tiles in one column 8 pixels wide, so a tile's first row is its
        // number times 8.
        const int stripHeight = 8 * TileCountOf(tiles);
        picture.resize(static_cast<std::size_t>(8) * stripHeight);
        ColourTileStrip(tiles, FromFile(palette, bank, shape.fourBpp), {picture.data(), 8, stripHeight, 8});
        banks.push_back({picture.data(), 8, stripHeight, 8});
    }
    DrawMapInBankColours(banks, bytes, shape, palette[0], {pixels.data(), width, height, width});
    return pixels;
}

void ExpectMapMatches(const IndexedImage& tiles, const ConsolePalette& palette, const std::vector<std::uint8_t>& bytes,
                      const MapShape& shape)
{
    const std::vector<std::uint32_t> pixels = Coloured(tiles, palette, bytes, shape);
    const std::vector<std::uint8_t> slots = MapPaletteSlots(tiles, bytes, shape);
    const int width = shape.widthCells * 8;
    for (int y = 0; y < shape.heightCells * 8; ++y)
        for (int x = 0; x < width; ++x) {
            const std::uint32_t expected = ExpectedColour(tiles, palette, bytes, shape, x, y);
            const std::size_t at = static_cast<std::size_t>(y) * width + x;
            ASSERT_EQ(pixels[at], expected) << "pixel " << x << "," << y;
            // The slot is checked through its colour. Slot numbers themselves need not match the
            // model's, but with distinct palette colours only the right slot passes.
            ASSERT_EQ(palette[slots[at]], expected) << "slot of pixel " << x << "," << y;
        }
}

TEST(MapColouringTest, FourBppCellsUseTheirBankFlipsAndTheBackdrop)
{
    std::mt19937 random(12);
    const IndexedImage tiles = RandomTiles(random);
    const MapShape shape{7, 5, true};
    std::vector<std::uint8_t> bytes;
    // Every tile with every flip and every palette, then a few tiles the set lacks.
    for (int k = 0; k < 35; ++k) {
        const unsigned tile = k < 32 ? k % 12 : 12 + k;
        // Since 7 and 16 share no factor, 16 cells in a row go through all 16 banks. Cell 33 gets
        // tile 45, which the 12-tile set lacks, with a horizontal flip and bank 7.
        const unsigned entry = tile | ((k % 4) << 10) | ((k * 7 % 16) << 12);
        bytes.push_back(entry & 0xff);
        bytes.push_back(entry >> 8);
    }
    ExpectMapMatches(tiles, DistinctPalette(), bytes, shape);
}

TEST(MapColouringTest, EightBppCellsUseTheIndexAsItIs)
{
    std::mt19937 random(8);
    const IndexedImage tiles = RandomTiles(random);
    const MapShape shape{6, 4, false};
    std::vector<std::uint8_t> bytes;
    // The last two cells name tile 200, beyond the 12 tiles, and must show the backdrop.
    for (int k = 0; k < 24; ++k) bytes.push_back(static_cast<std::uint8_t>(k < 22 ? k % 12 : 200));
    ExpectMapMatches(tiles, DistinctPalette(), bytes, shape);
}

// Cells past the last entry, and a 4BPP map's odd trailing byte, show the
// backdrop; entries past the last cell are not drawn anywhere.
TEST(MapColouringTest, CellsWithoutAnEntryShowTheBackdropAndExtraEntriesAreIgnored)
{
    std::mt19937 random(3);
    const IndexedImage tiles = RandomTiles(random);
    const ConsolePalette palette = DistinctPalette();
    for (const bool fourBpp : {true, false}) {
        SCOPED_TRACE(fourBpp ? "4BPP" : "8BPP");
        const MapShape shape{4, 3, fourBpp};
        // The 12 cells need 24 bytes in 4BPP and 12 in 8BPP. So 0 leaves the map empty, 7 cuts it
        // short, 13 is short with an odd byte in 4BPP but one too many in 8BPP, and 40 is too long
        // for both.
        for (const std::size_t length : {std::size_t{0}, std::size_t{7}, std::size_t{13}, std::size_t{40}}) {
            std::vector<std::uint8_t> bytes(length);
            // In 4BPP the even bytes name existing tiles and the odd ones set only palette bits.
            // In 8BPP the odd bytes become tile numbers of 16 or more, which the set lacks.
            for (std::size_t i = 0; i < length; ++i) bytes[i] = static_cast<std::uint8_t>(i % 2 == 0 ? i % 12 : i * 16);
            ExpectMapMatches(tiles, palette, bytes, shape);
        }
    }
}

TEST(MapColouringTest, UsedBanksAreThoseOfTheDrawnEntries)
{
    const MapShape shape{2, 2, true};
    // Entries of banks 3, 0 and 15; a fifth entry and an odd byte lie past the map.
    const std::vector<std::uint8_t> bytes{0x01, 0x30, 0x02, 0x00, 0x03, 0xf4, 0x00, 0x30, 0x00, 0x70, 0x00};
    // Bank 3 occurs twice but sets one bit. The fifth entry, 0x7000, would add bit 7 if entries
    // past the four cells were counted.
    EXPECT_EQ(UsedBanks(bytes, shape), (1u << 3) | (1u << 0) | (1u << 15));
    EXPECT_EQ(UsedBanks({}, shape), 0u);
    // 8BPP entries carry no bank, so the map counts as using bank 0 alone.
    EXPECT_EQ(UsedBanks(bytes, MapShape{2, 2, false}), 1u);
}

TEST(MapColouringTest, TheTileSetViewShowsEveryTileInOneBank)
{
    std::mt19937 random(5);
    const IndexedImage tiles = RandomTiles(random);
    const ConsolePalette palette = DistinctPalette();
    std::vector<std::uint32_t> pixels(32 * 24);
    for (const bool fourBpp : {true, false}) {
        // The banks are tried in 8BPP as well, where the expected slot is the index itself and the
        // bank must make no difference.
        for (const int bank : {0, 5, 15}) {
            ColourTileSet(tiles, FromFile(palette, bank, fourBpp), {pixels.data(), 32, 24, 32});
            for (int y = 0; y < 24; ++y)
                for (int x = 0; x < 32; ++x) {
                    const int index = tiles.at(x, y);
                    const int slot = !fourBpp ? index : index % 16 == 0 ? 0 : bank * 16 + index % 16;
                    ASSERT_EQ(pixels[y * 32 + x], palette[slot]) << x << "," << y << " bank " << bank;
                }
        }
    }
}

// The plain colours of a picture, checked against the same per-pixel rule
// with the picture's pixel in place of the palette's colour.
TEST(MapColouringTest, TheTileSetsOwnColoursAreCopiedWithTheSameFlips)
{
    std::vector<std::uint32_t> picture(32 * 24);
    // Neighbouring pixels get clearly different colours, so an offset of one pixel or a missed
    // flip is noticed.
    for (std::size_t i = 0; i < picture.size(); ++i) picture[i] = 0xff000000u | static_cast<std::uint32_t>(i * 2654435761u >> 8);
    constexpr std::uint32_t kMissing = 0xfff0f0f0u;
    for (const bool fourBpp : {true, false}) {
        SCOPED_TRACE(fourBpp ? "4BPP" : "8BPP");
        const MapShape shape{5, 4, fourBpp};
        std::vector<std::uint8_t> bytes;
        // Only 18 of the 20 cells get an entry, and cells 16 and 17 name tile 40, which the
        // picture does not hold.
        for (int k = 0; k < 18; ++k) {
            const unsigned entry = (k < 16 ? k % 12 : 40) | ((k % 4) << 10) | ((k % 16) << 12);
            bytes.push_back(entry & 0xff);
            if (fourBpp) bytes.push_back(entry >> 8);
        }
        std::vector<std::uint32_t> map(40 * 32, 0);
        DrawMapInTileSetColours({picture.data(), 32, 24, 32}, bytes, shape, kMissing, {map.data(), 40, 32, 40});
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 40; ++x) {
                const std::size_t k = static_cast<std::size_t>(y / 8) * 5 + x / 8;
                // A cell without an entry is expected to show tile 0 here, unlike in the bank
                // colouring, where it shows the backdrop.
                const unsigned entry = k >= 18 ? 0 : fourBpp ? bytes[2 * k] + 256u * bytes[2 * k + 1] : bytes[k];
                const unsigned tile = fourBpp ? entry % 1024 : entry;
                const bool h = fourBpp && (entry >> 10) % 2 == 1;
                const bool v = fourBpp && (entry >> 11) % 2 == 1;
                // Only a tile number of 12 or more gives kMissing. No index is looked at, so there
                // is no transparent pixel in this mode: tile 5 unflipped starts at picture pixel 8
                // * 32 + 8 = 264.
                const std::uint32_t expected =
                    tile >= 12 ? kMissing
                               : picture[((tile / 4) * 8 + (v ? 7 - y % 8 : y % 8)) * 32 + (tile % 4) * 8 +
                                         (h ? 7 - x % 8 : x % 8)];
                ASSERT_EQ(map[y * 40 + x], expected) << x << "," << y;
            }
    }
}

}  // namespace
}  // namespace quil
