/*
 * Tests the sixteen palette banks of 16 colours: which banks a load fills, which colours cells
 * then show, and what an edit or a clear does to a bank. The made palettes carry their index and
 * source in the colour value, so a colour from the wrong slot or the wrong palette fails the
 * comparison. The cell test keeps a plain copy of the bank state beside the real one, and Expected
 * works out the right colour from that copy, so both must change together before each check.
 */
#include "palette/PaletteBanks.h"

#include <gtest/gtest.h>

namespace quil {
namespace {

// Colour i holds the seed in red and i in blue, so seed 7 gives 0xff070003 at index 3. The count
// must fit the colour array.
ConsolePalette FilePalette(int count, std::uint32_t seed)
{
    ConsolePalette palette;
    for (int i = 0; i < count; ++i) palette.colours[static_cast<std::size_t>(i)] = 0xff000000u | (seed << 16) | i;
    palette.count = count;
    return palette;
}

// Index 3 becomes 0xff800300. The 0x80 in red keeps these apart from the file palettes, whose
// seeds here are all below 0x80.
ConsolePalette TileSetTable(int count)
{
    ConsolePalette table;
    for (int i = 0; i < count; ++i) table.colours[static_cast<std::size_t>(i)] = 0xff800000u | (i << 8);
    table.count = count;
    return table;
}

struct LoadCase {
    const char* name;
    int count;
    int selected;
    // Bit b is set when the load must fill bank b.
    std::uint16_t filled;
};

TEST(PaletteBanksTest, ASmallPaletteFillsTheSelectedBankAndALongerOneTheBanksFromZero)
{
    // Up to 16 colours go to the selected bank. Above that the selection is ignored and the count
    // rounds up to whole banks: 17 colours fill two (0x0003) and 100 fill seven (0x007f).
    const LoadCase cases[] = {
        {"16 colours", 16, 13, 1u << 13}, {"1 colour", 1, 4, 1u << 4},       {"17 colours", 17, 9, 0x0003},
        {"32 colours", 32, 9, 0x0003},    {"100 colours", 100, 15, 0x007f}, {"256 colours", 256, 3, 0xffff},
    };
    for (const LoadCase& c : cases) {
        SCOPED_TRACE(c.name);
        PaletteBanks banks;
        // Filling every bank first makes a bank the second load leaves alone recognisable by its
        // old colours and file name.
        banks.load(FilePalette(256, 7), 0, "old.pal");
        const ConsolePalette palette = FilePalette(c.count, 1);
        EXPECT_EQ(banks.load(palette, c.selected, "new.pal"), c.filled);
        const bool oneBank = c.count <= 16;
        for (int slot = 0; slot < kPaletteColours; ++slot) {
            const int bank = slot / 16;
            const bool filled = (c.filled >> bank) & 1;
            // In the one-bank case the position within the bank picks the colour: slot 210 in bank
            // 13 reads colour 2.
            const int fileIndex = oneBank ? slot % 16 : slot;
            // A filled bank is replaced whole. With 17 colours, slots 17 to 31 become the missing
            // colour and do not keep the old file's colours.
            const std::uint32_t expected = !filled ? FilePalette(256, 7)[slot]
                                           : fileIndex < c.count ? palette[fileIndex]
                                                                 : kMissingColour;
            ASSERT_EQ(banks.colour(slot, ConsolePalette{}), expected) << slot;
            EXPECT_EQ(banks.origin(bank).file, filled ? "new.pal" : "old.pal");
        }
        EXPECT_EQ(banks.fileBanks(), 0xffff);
    }
}

// The bank rule worked out per pixel: a slot of a file or an edit shows its
// colour, a bank of the tile set shows the pixel's own table colour, and
// index 0 of a 4BPP bank shows palette colour 0.
std::uint32_t Expected(const ConsolePalette& fileColours, std::uint16_t ownBanks,
                       const ConsolePalette& table, int bank, bool fourBpp, int index)
{
    // Only bank 0 decides the backdrop, whichever bank the cell uses.
    const std::uint32_t backdrop = (ownBanks & 1) ? fileColours[0] : table[0];
    if (fourBpp && index % 16 == 0) return backdrop;
    // With 4BPP, bank 5 and index 19 give slot 83; with 8BPP the index is the slot and the bank
    // has no effect.
    const int slot = fourBpp ? bank * 16 + index % 16 : index;
    if (!fourBpp && index == 0) return backdrop;
    return ((ownBanks >> (slot / 16)) & 1) ? fileColours[slot] : table[index];
}

TEST(PaletteBanksTest, CellsShowFileColoursOrThePlainColourOfEachIndex)
{
    // Tables of 16 and 0 colours also test indices past the table's end.
    for (const int tableColours : {16, 256, 0}) {
        SCOPED_TRACE(tableColours);
        const ConsolePalette table = TileSetTable(tableColours);
        PaletteBanks banks;
        // These two mirror what the banks should hold: the file colours by slot, and one bit per
        // bank that has its own.
        ConsolePalette fileColours;
        std::uint16_t own = 0;
        // A failed ASSERT leaves only this lambda, so the later steps still run.
        auto check = [&](const char* step) {
            SCOPED_TRACE(step);
            for (const bool fourBpp : {true, false})
                for (int bank = 0; bank < 16; ++bank) {
                    const IndexColours colours = banks.indexColours(bank, fourBpp, table);
                    for (int index = 0; index < 256; ++index)
                        ASSERT_EQ(colours[static_cast<std::size_t>(index)],
                                  Expected(fileColours, own, table, bank, fourBpp, index))
                            << "bank " << bank << " index " << index << (fourBpp ? " 4BPP" : " 8BPP");
                }
        };
        check("no file");
        EXPECT_EQ(banks.backdrop(table), table[0]);

        banks.load(FilePalette(16, 2), 13, "title.pal");
        for (int i = 0; i < 16; ++i) fileColours.colours[13 * 16 + i] = FilePalette(16, 2)[i];
        own |= 1u << 13;
        check("bank 13 from a file");

        // This changes index 0 of each 4BPP bank too, even of banks that still follow the tile
        // set.
        banks.load(FilePalette(16, 3), 0, "zero.pal");
        for (int i = 0; i < 16; ++i) fileColours.colours[i] = FilePalette(16, 3)[i];
        own |= 1u;
        check("bank 0 from a file gives the backdrop");
        EXPECT_EQ(banks.backdrop(table), FilePalette(16, 3)[0]);

        banks.clear(0);
        // The old colours may stay in the mirror, since Expected ignores them once the bit is
        // clear.
        own &= ~1u;
        check("bank 0 cleared follows the tile set again");
        EXPECT_EQ(banks.origin(0), BankOrigin{});
    }
}

TEST(PaletteBanksTest, AnEditKeepsTheBanksShownColoursAndChangesOne)
{
    const ConsolePalette table = TileSetTable(16);
    PaletteBanks banks;
    // Slot 83 is entry 3 of bank 5. The bank had no colours of its own, so the edit first takes
    // over the 16 it was showing.
    banks.setColour(5 * 16 + 3, 0xff123456u, table);
    for (int i = 0; i < 16; ++i) EXPECT_EQ(banks.colour(5 * 16 + i, table), i == 3 ? 0xff123456u : table[i]) << i;
    EXPECT_EQ(banks.origin(5), (BankOrigin{BankSource::Edited, ""}));
    // The edited bank no longer follows the tile set.
    EXPECT_EQ(banks.colour(5 * 16 + 4, TileSetTable(0)), table[4]);

    banks.load(FilePalette(16, 4), 7, "seven.pal");
    // Editing a loaded bank keeps its file name but changes its source, so fileBanks() no longer
    // counts it.
    banks.setColour(7 * 16 + 1, 0xff000001u, table);
    EXPECT_EQ(banks.origin(7), (BankOrigin{BankSource::Edited, "seven.pal"}));
    EXPECT_EQ(banks.colour(7 * 16 + 2, table), FilePalette(16, 4)[2]);
    EXPECT_EQ(banks.fileBanks(), 0);
    EXPECT_EQ(banks.shown(table)[7 * 16 + 1], 0xff000001u);
}

}  // namespace
}  // namespace quil
