/*
 * Drives the mouse handlers of the map picture, mostly by calling them directly and once through a
 * real click. Button 1 writes the brush into the cell under the pointer and button 2 turns that
 * cell's entry into the brush, so several tests pick first and then paint to see the same bytes
 * come back. A pixel is divided by 8 to find its cell, and the outline marker sits one pixel up
 * and left of that cell. The tests start from an empty 30 x 20 map in 4BPP unless they set
 * another.
 */
#include "MapTest.h"

#include "platform/OutlineShape.h"
#include "platform/PictureArea.h"
#include "platform/RasterOps.h"
#include "tilemap/MapEditing.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QTest>

namespace quil {
namespace {

// The brush preview's first 8 x 8 pixels, at the same scale as a map cell, so the two can be
// compared directly.
QImage SelectedPixels(const frmMain& form)
{
    return form.picSelected->image().copy(0, 0, 8, 8);
}

TEST_F(MapTest, PaintAtPixel17x9WritesCell2x1In4Bpp)
{
    // Pixel (17, 9) is cell (2, 1), entry 1 * 30 + 2 = 32, bytes 64 and 65. Palette 3 and the
    // horizontal flip make the second byte 34.
    SelectBrush(5, 3, true, false);
    const std::vector<std::uint8_t> before = Bytes();
    picTileMap_MouseDown(*form, 1, 0, 17, 9);

    EXPECT_EQ(Bytes()[64], 0x05);
    EXPECT_EQ(Bytes()[65], 0x34);
    // The hex text puts the high byte first, the reverse of the order in the map's bytes.
    EXPECT_EQ(form->State.CurrentEntryHex, QStringLiteral("3405"));
    std::vector<std::uint8_t> others = Bytes();
    // Clearing the two painted bytes gives back the earlier map only if no other byte changed; it
    // relies on the cell having been empty.
    others[64] = others[65] = 0;
    EXPECT_EQ(others, before);
    EXPECT_EQ(form->shpTileMap->pos(), QPoint(15, 7));
    EXPECT_EQ(form->frmTileMap->title(), QStringLiteral("TileMap [X = 02 | Y = 01]"));
    EXPECT_EQ(Cell(2, 1), Tile(5).mirrored(true, false));
    EXPECT_EQ(Cell(2, 1), SelectedPixels(*form));
}

TEST_F(MapTest, PaintAtPixel17x9WritesCell2x1In8Bpp)
{
    // A set of 128 x 128 pixels has 256 tiles, one for every value a single byte can hold.
    LoadTileSet(128, 128);
    SwitchTo8Bpp();
    SelectBrush(200);
    picTileMap_MouseDown(*form, 1, 0, 17, 9);
    ASSERT_EQ(Bytes().size(), 600u);
    // With one byte per entry the offset is the entry number itself, 32. The other 599 bytes have
    // to stay 0.
    EXPECT_EQ(Bytes()[32], 200);
    EXPECT_EQ(std::count(Bytes().begin(), Bytes().end(), 0), 599);
    EXPECT_EQ(form->State.CurrentEntryHex, QStringLiteral("C8"));
    EXPECT_EQ(form->shpTileMap->pos(), QPoint(15, 7));
    EXPECT_EQ(Cell(2, 1), Tile(200));
}

// The button is a sum of flags as the handler receives it: 1 is left, 2 is right, and 3 or 5 is
// left held together with another.
struct PressCase {
    int button;
    int x, y;
    bool paints;
};

class MapPressTest : public MapTest, public ::testing::WithParamInterface<PressCase> {};

// Only a left press inside the picture paints; only the press handler's
// exact button 1 counts, so moves with several buttons held do nothing.
TEST_P(MapPressTest, PaintsOnlyWithTheLeftButtonInsideTheMap)
{
    const PressCase c = GetParam();
    SelectBrush(9);
    const std::vector<std::uint8_t> before = Bytes();
    picTileMap_MouseMove(*form, c.button, 0, c.x, c.y);
    EXPECT_EQ(Bytes() != before, c.paints);
    // The marker rests at (-1, -1), which is also its place for cell (0, 0). The painting case
    // therefore uses the last cell, where the marker moves to (231, 151).
    EXPECT_EQ(form->shpTileMap->pos() != QPoint(-1, -1), c.paints);
}

// The picture is 240 x 160 pixels, so (239, 159) is the last pixel inside, and 240, 160 and -1
// each lie just outside one edge.
INSTANTIATE_TEST_SUITE_P(Presses, MapPressTest,
                         ::testing::Values(PressCase{1, 239, 159, true}, PressCase{1, 240, 5, false},
                                           PressCase{1, -1, 5, false}, PressCase{1, 5, 160, false},
                                           PressCase{1, 5, -1, false}, PressCase{4, 20, 20, false},
                                           PressCase{0, 20, 20, false}, PressCase{3, 20, 20, false},
                                           PressCase{5, 20, 20, false}));

TEST_F(MapTest, LeftDragPaintsEveryCellItPasses)
{
    SelectBrush(12);
    // Row 20 / 8 = 2 and columns 3 to 7 are entries 63 to 67. Moves alone have to paint, since no
    // press comes before them.
    for (int column = 3; column < 8; ++column)
        picTileMap_MouseMove(*form, 1, 0, column * 8 + 4, 20);
    for (int k = 0; k < 600; ++k)
        ASSERT_EQ(Bytes()[2 * k], (k >= 63 && k < 68) ? 12 : 0) << k;
}

// The window delivers real mouse presses to the handler.
TEST_F(MapTest, MousePressOnTheMapPaints)
{
    SelectBrush(21);
    QTest::mouseClick(form->picTileMap, Qt::LeftButton, Qt::NoModifier, QPoint(100, 50));
    // Pixel (100, 50) is column 12 in row 6, entry 192.
    EXPECT_EQ(Bytes()[2 * (6 * 30 + 12)], 21);
    EXPECT_EQ(Cell(12, 6), Tile(21));
}

// Picking A3 89 makes it the brush: tile 419, palette 8, vertical flip.
TEST_F(MapTest, PickedEntryBecomesTheBrush)
{
    std::vector<std::uint8_t> bytes(1200);
    bytes[2 * 45] = 0xA3;
    bytes[2 * 45 + 1] = 0x89;
    SetMap(30, 20, bytes);
    // The pointer is inside cell (15, 1) but off its corner, so the pick has to round down to
    // entry 45.
    picTileMap_MouseDown(*form, 2, 0, 15 * 8 + 3, 8 + 6);

    EXPECT_EQ(form->State.PickedCellIndex, 45);
    EXPECT_EQ(form->lblTileNr->text(), QStringLiteral("No. 1A3"));
    EXPECT_EQ(form->cmbPal->currentIndex(), 8);
    EXPECT_TRUE(form->chkFlipV->isChecked());
    EXPECT_FALSE(form->chkFlipH->isChecked());
    EXPECT_EQ(form->State.BrushFlipBits, QStringLiteral("10"));
    EXPECT_FALSE(form->State.PickedFromMap);
    EXPECT_EQ(SelectedPixels(*form), Tile(419).mirrored(false, true));
    EXPECT_EQ(form->frmTileMap->title(), QStringLiteral("TileMap [X = 15 | Y = 01]"));
    EXPECT_EQ(Bytes(), bytes);

    // Painting with the picked brush has to reproduce the entry exactly, both as bytes and as
    // pixels.
    picTileMap_MouseDown(*form, 1, 0, 0, 0);
    EXPECT_EQ(Bytes()[0], 0xA3);
    EXPECT_EQ(Bytes()[1], 0x89);
    EXPECT_EQ(Cell(0, 0), Cell(15, 1));
}

TEST_F(MapTest, PickingTheZeroEntryResetsTheBrush)
{
    // A brush with a palette and both flips makes the reset visible; with the default brush the
    // checks would pass even if the pick did nothing.
    SelectBrush(33, 6, true, true);
    picTileMap_MouseDown(*form, 2, 0, 0, 0);
    EXPECT_EQ(form->lblTileNr->text(), QStringLiteral("No. 000"));
    EXPECT_EQ(form->cmbPal->currentIndex(), 0);
    EXPECT_FALSE(form->chkFlipH->isChecked());
    EXPECT_FALSE(form->chkFlipV->isChecked());
    EXPECT_EQ(SelectedPixels(*form), Tile(0));
}

TEST_F(MapTest, RightDragPicksWithoutPainting)
{
    std::vector<std::uint8_t> bytes(1200);
    // Byte 2 is the low byte of entry 1, the cell under pixel (9, 2), and 77 is 4D in hex.
    bytes[2] = 77;
    SetMap(30, 20, bytes);
    picTileMap_MouseMove(*form, 2, 0, 9, 2);
    EXPECT_EQ(form->lblTileNr->text(), QStringLiteral("No. 04D"));
    EXPECT_EQ(Bytes(), bytes);
}

TEST_F(MapTest, PickIn8BppTakesTheTileOnly)
{
    LoadTileSet(128, 128);
    SwitchTo8Bpp();
    std::vector<std::uint8_t> bytes(600);
    bytes[599] = 0xC8;
    SetMap(30, 20, bytes);
    picTileMap_MouseDown(*form, 2, 0, 239, 159);
    EXPECT_EQ(form->lblTileNr->text(), QStringLiteral("No. 0C8"));
    EXPECT_EQ(SelectedPixels(*form), Tile(200));
    picTileMap_MouseDown(*form, 1, 0, 0, 0);
    EXPECT_EQ(Bytes()[0], 0xC8);
}

// After an unguessed load with fewer entries than cells, a paint beyond the
// last entry only marks the cell, and a pick there takes the zero entry.
TEST_F(MapTest, CellsWithoutAnEntryAreMarkedButNotWritten)
{
    SetMap(30, 20, std::vector<std::uint8_t>(130, 0));  // 65 entries
    SelectBrush(44, 2);
    const QImage cellBefore = Cell(10, 10);
    // Cell (10, 10) is entry 310, whose bytes would start at 620, far past the 130 there are.
    picTileMap_MouseDown(*form, 1, 0, 80, 80);
    EXPECT_EQ(Bytes().size(), 130u);
    EXPECT_EQ(std::count(Bytes().begin(), Bytes().end(), 0), 130);
    EXPECT_EQ(Cell(10, 10), cellBefore);
    EXPECT_EQ(form->shpTileMap->pos(), QPoint(79, 79));

    // Entry 64 is 2 * 30 + 4 and owns bytes 128 and 129, the last pair, so it is still written.
    picTileMap_MouseDown(*form, 1, 0, 4 * 8, 2 * 8);  // entry 64, the last
    EXPECT_EQ(Bytes()[128], 44);

    picTileMap_MouseDown(*form, 2, 0, 80, 80);
    EXPECT_EQ(form->lblTileNr->text(), QStringLiteral("No. 000"));
    EXPECT_EQ(form->cmbPal->currentIndex(), 0);
}

}  // namespace
}  // namespace quil
