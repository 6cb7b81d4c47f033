/*
 * Checks the shift buttons and menu items, which move the map by one row or column and bring what
 * falls off one edge back in at the other. ShiftTest runs each test in 4BPP with two bytes an
 * entry and in 8BPP with one. It fills a 30 x 20 map with varied entries, clicks, and compares
 * cells or the whole map with the original. The last test uses a map with too few bytes.
 */
#include "MapTest.h"

#include "platform/OutlineShape.h"
#include "tilemap/MapShifting.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace quil {
namespace {

// Indexes into both cmdShiftTM and mnuShift.
constexpr int kUp = 0, kDown = 1, kRight = 2, kLeft = 3;

// Entry of cell (x, y) is tile y * 30 + x, with palette and flips varying.
std::vector<std::uint8_t> DistinctMap(std::size_t entryBytes)
{
    std::vector<std::uint8_t> bytes;
    for (int k = 0; k < 600; ++k) {
        const std::vector<std::uint8_t> entry = EntryBytes(k, k % 16, k % 3 == 0, k % 5 == 0);
        // The low byte comes first, so one byte an entry keeps tile % 256 and drops palette and
        // flips. Entry 30 is 0xEC1E, stored as 1E EC in 4BPP and as 1E in 8BPP, where entries 256
        // apart are equal.
        bytes.insert(bytes.end(), entry.begin(), entry.begin() + entryBytes);
    }
    return bytes;
}

// The parameter is true for 4BPP and false for 8BPP.
class ShiftTest : public MapTest, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override
    {
        MapTest::SetUp();
        // This has to come before SetMap, because a new tile set or colour mode starts a new map.
        if (!GetParam()) {
            LoadTileSet(128, 128);
            SwitchTo8Bpp();
        }
        entryBytes = GetParam() ? 2 : 1;
        original = DistinctMap(entryBytes);
        SetMap(30, 20, original);
    }
    void Shift(int index, int times = 1)
    {
        for (int i = 0; i < times; ++i)
            form->cmdShiftTM[index]->click();
    }
    std::vector<std::uint8_t> EntryAt(const std::vector<std::uint8_t>& bytes, int x, int y) const
    {
        // Rows are 30 entries long, so cell (7, 1) is entry 37, at byte 74 in 4BPP and byte 37 in
        // 8BPP.
        const auto at = bytes.begin() + (y * 30 + x) * entryBytes;
        return {at, at + entryBytes};
    }
    std::size_t entryBytes = 2;
    std::vector<std::uint8_t> original;
};

TEST_P(ShiftTest, UpMovesTheTopRowToTheBottom)
{
    Shift(kUp);
    // Every row takes the content of the one below, and the old top row wraps round to row 19. The
    // opposite shift then has to restore every byte.
    EXPECT_EQ(EntryAt(Bytes(), 0, 19), EntryAt(original, 0, 0));
    EXPECT_EQ(EntryAt(Bytes(), 7, 0), EntryAt(original, 7, 1));
    Shift(kDown);
    EXPECT_EQ(Bytes(), original);
}

TEST_P(ShiftTest, RightMovesTheLastColumnToTheLeft)
{
    Shift(kRight);
    EXPECT_EQ(EntryAt(Bytes(), 0, 4), EntryAt(original, 29, 4));
    EXPECT_EQ(EntryAt(Bytes(), 1, 4), EntryAt(original, 0, 4));
    Shift(kLeft);
    EXPECT_EQ(Bytes(), original);
}

TEST_P(ShiftTest, AFullTurnGivesTheMapBack)
{
    // 20 steps bring each row and 30 steps each column back to its place, so an entry lost or
    // doubled at the edge would show.
    Shift(kUp, 20);
    EXPECT_EQ(Bytes(), original);
    Shift(kRight, 30);
    EXPECT_EQ(Bytes(), original);
}

// The menu items do what the buttons of the same index do.
TEST_P(ShiftTest, MenuItemsMatchTheButtons)
{
    for (int index : {kUp, kDown, kRight, kLeft}) {
        SetMap(30, 20, original);
        Shift(index);
        const std::vector<std::uint8_t> byButton = Bytes();
        SetMap(30, 20, original);
        form->mnuShift[index]->trigger();
        EXPECT_EQ(Bytes(), byButton) << index;
        // Without this, a button and a menu item that both did nothing would pass as equal.
        EXPECT_NE(Bytes(), original) << index;
    }
}

// The redraw follows the bytes, and the new top-left cell becomes the brush.
TEST_P(ShiftTest, TheBrushFollowsTheNewTopLeftCell)
{
    // Starts with another brush than the expected one, so an update that was left out is seen.
    SelectBrush(3, 2, true, false);
    Shift(kDown);
    // The old bottom-left cell; an 8BPP entry keeps only the low byte.
    const int tile = GetParam() ? 19 * 30 : (19 * 30) & 0xff;
    // Tile 570 is 0x23A, shown as "No. 23A"; its low byte is 0x3A, shown as "No. 03A". In 4BPP the
    // entry also has palette 10 and both flips.
    EXPECT_EQ(form->lblTileNr->text(), QStringLiteral("No. ") + QString::number(tile, 16).toUpper().rightJustified(3, QLatin1Char('0')));
    EXPECT_EQ(form->shpTileMap->pos(), QPoint(-1, -1));
    EXPECT_EQ(form->frmTileMap->title(), QStringLiteral("TileMap [X = 00 | Y = 00]"));
    if (GetParam()) {
        EXPECT_EQ(form->cmbPal->currentIndex(), tile % 16);
        EXPECT_EQ(form->chkFlipH->isChecked(), tile % 3 == 0);
        EXPECT_EQ(form->chkFlipV->isChecked(), tile % 5 == 0);
        EXPECT_EQ(Cell(0, 0), Tile(tile).mirrored(tile % 3 == 0, tile % 5 == 0));
    } else {
        EXPECT_EQ(Cell(0, 0), Tile(tile));
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, ShiftTest, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "FourBpp" : "EightBpp"; });

// A map file shorter than the map is not shifted, and nothing is addressed
// past its end.
TEST_F(MapTest, ShortMapIsNotShifted)
{
    // 300 bytes are only a quarter of the 1200 that 30 x 20 entries need. The 9 in the first byte
    // makes the top left cell recognisable in the label.
    std::vector<std::uint8_t> bytes(300);
    bytes[0] = 9;
    SetMap(30, 20, bytes);
    form->cmdShiftTM[kUp]->click();
    EXPECT_EQ(Bytes(), bytes);
    EXPECT_EQ(form->lblTileNr->text(), QStringLiteral("No. 009"));
}

}  // namespace
}  // namespace quil
