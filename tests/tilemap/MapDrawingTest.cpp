/*
 * Checks how map bytes become pixels and how the scroll bars follow the map's size. A test hands
 * raw bytes to SetMap, or a new size to ResizeTileMap, and then compares the pixels of single
 * cells with the tile picture expected there. In a map w cells wide, cell (x, y) belongs to entry
 * y * w + x, which takes two bytes in 4BPP and one in 8BPP. An answer has to be queued before
 * SetMap, because the question about missing tiles comes up during that call.
 */
#include "MapTest.h"

#include "platform/PictureArea.h"
#include "platform/ScrollBar.h"
#include "platform/TextBox.h"
#include "tilemap/MapDrawing.h"
#include "tilemap/MapEditing.h"
#include "tilemap/MapResizing.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>

namespace quil {
namespace {

// A 30 x 20 map of the given entries, entry k being tile k by default.
std::vector<std::uint8_t> Entries(int count, int (*tileOf)(int) = [](int k) { return k; })
{
    // Holds two bytes per entry, so 600 entries make the 1200 bytes of a 30 x 20 map in 4BPP.
    std::vector<std::uint8_t> bytes;
    for (int k = 0; k < count; ++k) {
        const std::vector<std::uint8_t> entry = EntryBytes(tileOf(k));
        bytes.insert(bytes.end(), entry.begin(), entry.end());
    }
    return bytes;
}

TEST_F(MapTest, EntriesAreDrawnRowByRow)
{
    // Since entry k is tile k, each cell shows its own index: row 1 starts at entry 30, and the
    // last cell is 19 * 30 + 29 = 599.
    SetMap(30, 20, Entries(600));
    EXPECT_EQ(Cell(0, 0), Tile(0));
    EXPECT_EQ(Cell(0, 1), Tile(30));   // pixel (0, 8)
    EXPECT_EQ(Cell(29, 19), Tile(599));  // pixel (232, 152)
    EXPECT_EQ(form->frmSize->title(), QStringLiteral("TileMap (30, 20)"));
}

// The two flags go both into the entry's bytes and into the mirroring of the expected picture, so
// one case checks that the two agree.
struct FlipCase {
    bool flipH, flipV;
};

class MapFlipTest : public MapTest, public ::testing::WithParamInterface<FlipCase> {};

// Each flip text mirrors exactly the cell's own pixels; the neighbours stay.
TEST_P(MapFlipTest, FlippedEntriesAreMirroredInTheirCell)
{
    const FlipCase c = GetParam();
    // Tile 3 everywhere else gives the four neighbours a known picture, so a flipped tile drawn
    // outside its cell would show.
    std::vector<std::uint8_t> bytes = Entries(600, [](int) { return 3; });
    const std::vector<std::uint8_t> flipped = EntryBytes(419, 8, c.flipH, c.flipV);
    // Entry 31 is cell (1, 1), as 1 * 30 + 1 = 31, and its two bytes start at 62.
    std::copy(flipped.begin(), flipped.end(), bytes.begin() + 2 * 31);
    SetMap(30, 20, bytes);
    EXPECT_EQ(Cell(1, 1), Tile(419).mirrored(c.flipH, c.flipV));
    EXPECT_EQ(Cell(0, 1), Tile(3));
    EXPECT_EQ(Cell(2, 1), Tile(3));
    EXPECT_EQ(Cell(1, 0), Tile(3));
    EXPECT_EQ(Cell(1, 2), Tile(3));
}

INSTANTIATE_TEST_SUITE_P(Flips, MapFlipTest,
                         ::testing::Values(FlipCase{false, false}, FlipCase{true, false}, FlipCase{false, true},
                                           FlipCase{true, true}));

// The low byte A3 and the lowest bits of 89 give tile 1A3 hex, which is 419. The 8 in the upper
// half of 89 is the palette, and the bit worth 8 in the lower half is the vertical flip.
TEST_F(MapTest, BytesA389DrawTile419UpsideDown)
{
    std::vector<std::uint8_t> bytes(1200);
    bytes[0] = 0xA3;
    bytes[1] = 0x89;
    SetMap(30, 20, bytes);
    EXPECT_EQ(Cell(0, 0), Tile(419).mirrored(false, true));
}

// A redraw shows the map and nothing else: the brush keeps the palette and
// flips the user chose, so the next paint writes them, not the last entry's.
TEST_F(MapTest, DrawingLeavesTheBrushAsTheUserSetIt)
{
    SelectBrush(3, 2, false, true);
    std::vector<std::uint8_t> bytes(1200);
    // The last entry differs from the brush in tile, palette and both flips, so any of them
    // leaking into the brush would fail a check below.
    const std::vector<std::uint8_t> last = EntryBytes(9, 5, true, false);
    bytes[1198] = last[0];
    bytes[1199] = last[1];
    SetMap(30, 20, bytes);
    EXPECT_EQ(form->cmbPal->currentIndex(), 2);
    EXPECT_FALSE(form->chkFlipH->isChecked());
    EXPECT_TRUE(form->chkFlipV->isChecked());
    // Palette 2 is kept as four binary digits. In the flip text the vertical flip comes first, so
    // "10" means vertical only.
    EXPECT_EQ(form->State.BrushPaletteBits, QStringLiteral("0010"));
    EXPECT_EQ(form->State.BrushFlipBits, QStringLiteral("10"));
    // Painting cell (0, 0) proves that the bytes written come from the brush and not just that the
    // controls look right.
    picTileMap_MouseDown(*form, 1, 0, 0, 0);
    EXPECT_EQ(std::vector<std::uint8_t>(Bytes().begin(), Bytes().begin() + 2), EntryBytes(3, 2, false, true));
}

// A 16 x 16 tile set has 4 tiles; tile 3 comes from (8, 8).
class MissingTileTest : public MapTest {
protected:
    void SetUp() override
    {
        // The base set-up has to run first, because it prepares the window that the small tile set
        // is loaded into.
        MapTest::SetUp();
        LoadTileSet(16, 16);
        bytes = Entries(600, [](int k) { return k % 6; });  // tiles 4 and 5 are missing
        // Missing tiles with a palette and flips, one of them the last entry.
        const std::vector<std::uint8_t> flipped = EntryBytes(5, 7, true, true);
        // Entry 11 was already tile 5, as 11 % 6 = 5. Now it also carries palette 7 and both
        // flips, which a replacement has to clear along with the tile number.
        std::copy(flipped.begin(), flipped.end(), bytes.begin() + 2 * 11);
        std::copy(flipped.begin(), flipped.end(), bytes.begin() + 2 * 599);
    }
    std::vector<std::uint8_t> bytes;
};

TEST_F(MissingTileTest, YesReplacesEveryMissingTileAndAsksOnce)
{
    const QString paletteBitsBefore = form->State.BrushPaletteBits;
    const QString flipBitsBefore = form->State.BrushFlipBits;
    // One answer serves all 200 missing entries, two in each run of six; the message count below
    // checks that no second question follows.
    dialogs.queueAnswer(AnswerYes);
    SetMap(30, 20, bytes);
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0].title, QStringLiteral("INFO"));
    EXPECT_EQ(dialogs.messages()[0].icon, MsgIcon::Information);
    EXPECT_EQ(dialogs.messages()[0].buttons, MsgButtons::YesNo);
    EXPECT_EQ(dialogs.messages()[0].text,
              QStringLiteral("The TileMap is refering to a Tile No. > amount of tiles in the TileSet.\n"
                             "Do you want to replace this with the first tile?\n"
                             "(If not, the loading will be canceled.)"));
    EXPECT_EQ(form->State.LastAnswer, AnswerYes);
    for (int k = 0; k < 600; ++k) {
        // Both bytes become 0 for a missing tile, so its palette and flips go too, while entries
        // with tiles 0 to 3 keep their bytes.
        const bool missing = k % 6 >= 4;
        ASSERT_EQ(Bytes()[2 * k], missing ? 0 : bytes[2 * k]) << k;
        ASSERT_EQ(Bytes()[2 * k + 1], missing ? 0 : bytes[2 * k + 1]) << k;
    }
    EXPECT_EQ(Cell(3, 0), Tile(3));
    EXPECT_EQ(Cell(4, 0), Tile(0));
    EXPECT_EQ(Cell(11, 0), Tile(0));
    // The brush stays as it was.
    EXPECT_EQ(form->cmbPal->currentIndex(), 0);
    EXPECT_EQ(form->State.BrushPaletteBits, paletteBitsBefore);
    EXPECT_EQ(form->State.BrushFlipBits, flipBitsBefore);
}

TEST_F(MissingTileTest, NoEmptiesTheWholeMap)
{
    dialogs.queueAnswer(AnswerNo);
    SetMap(30, 20, bytes);
    ASSERT_EQ(dialogs.messages().size(), 1u);
    // Entries with valid tiles are emptied as well: cell (3, 0) held tile 3 and now shows tile 0.
    // Only the map's size stays.
    EXPECT_EQ(Bytes(), std::vector<std::uint8_t>(1200));
    EXPECT_EQ(Cell(3, 0), Tile(0));
    EXPECT_EQ(Cell(29, 19), Tile(0));
    EXPECT_EQ(form->frmSize->title(), QStringLiteral("TileMap (30, 20)"));
}

// The far ends are zero or negative, since scrolling moves the picture up. They count cells: 27
// rows fit, so 28 rows give -1, 32 give -5 and 64 give -37.
struct ScrollCase {
    QSize cells;
    bool horizontal;
    int horizontalEnd;
    bool vertical;
    int verticalEnd;
};

class MapScrollTest : public MapTest, public ::testing::WithParamInterface<ScrollCase> {};

TEST_P(MapScrollTest, ScrollBarsReachTheMapsLastCell)
{
    const ScrollCase c = GetParam();
    ResizeTileMap(*form, c.cells.width(), c.cells.height(), true);
    // isVisibleTo asks whether the bar would show if the form did, so the check holds even when
    // the form itself is not on screen.
    EXPECT_EQ(form->HTMScroll->isVisibleTo(form.get()), c.horizontal);
    EXPECT_EQ(form->HTMScroll->farEnd(), c.horizontalEnd);
    EXPECT_EQ(form->VTMScroll->isVisibleTo(form.get()), c.vertical);
    EXPECT_EQ(form->VTMScroll->farEnd(), c.verticalEnd);
    EXPECT_EQ(form->txtTMW->text(), QString::number(c.cells.width()));
    EXPECT_EQ(form->txtTMH->text(), QString::number(c.cells.height()));
}

// The 27 x 28 map is the smallest step past the visible height. Even 64 columns need no horizontal
// bar.
INSTANTIATE_TEST_SUITE_P(Sizes, MapScrollTest,
                         ::testing::Values(ScrollCase{QSize(30, 20), false, 0, false, 0},
                                           ScrollCase{QSize(64, 32), false, 0, true, -5},
                                           ScrollCase{QSize(64, 64), false, 0, true, -37},
                                           ScrollCase{QSize(27, 28), false, 0, true, -1}));

TEST_F(MapTest, ShrinkingAScrolledMapBringsItBackToTheTop)
{
    ResizeTileMap(*form, 64, 64, true);
    // One step is one cell, so -37 moves the picture to y = -37 * 8 = -296.
    form->VTMScroll->setValue(-37);
    EXPECT_EQ(form->picTileMap->y(), -296);
    ResizeTileMap(*form, 30, 20, true);
    EXPECT_FALSE(form->VTMScroll->isVisibleTo(form.get()));
    // Without the reset of value and position, a 30 x 20 map would stay shifted out of view with
    // no visible bar to bring it back.
    EXPECT_EQ(form->VTMScroll->value(), 0);
    EXPECT_EQ(form->picTileMap->y(), 0);
}

class EightBppDrawingTest : public MapTest {
protected:
    void SetUp() override
    {
        MapTest::SetUp();
        // Only tiles 0 to 63 exist, so a byte can name a tile that the set lacks.
        LoadTileSet(64, 64);  // 64 tiles
        SwitchTo8Bpp();
    }
};

TEST_F(EightBppDrawingTest, OneBytePerCell)
{
    std::vector<std::uint8_t> bytes(600);
    // Byte 31 is cell (1, 1), and 63 is the set's last tile, the highest number that still has a
    // picture.
    bytes[31] = 63;
    bytes[599] = 9;
    SetMap(30, 20, bytes);
    EXPECT_EQ(Cell(1, 1), Tile(63));
    EXPECT_EQ(Cell(29, 19), Tile(9));
    EXPECT_EQ(form->cmbPal->currentIndex(), 0);
}

// A tile the set lacks shows as an empty cell of the tile set's background.
TEST_F(EightBppDrawingTest, MissingTileShowsAnEmptyCell)
{
    std::vector<std::uint8_t> bytes(600, 2);
    bytes[1] = 200;
    SetMap(30, 20, bytes);
    // QImage compares the format as well as the pixels, so the expected cell has to be built in
    // the format that Cell returns.
    QImage empty(8, 8, QImage::Format_RGB32);
    empty.fill(form->picTileSet->backgroundColor());
    EXPECT_EQ(Cell(1, 0), empty);
    EXPECT_EQ(Cell(0, 0), Tile(2));
    EXPECT_EQ(Cell(2, 0), Tile(2));
    // In 8BPP a missing tile raises no question, unlike in 4BPP, and the map is drawn without
    // waiting for an answer.
    EXPECT_TRUE(dialogs.messages().empty());
}

// Fewer bytes than cells: the cells without a byte keep their pixels.
TEST_F(EightBppDrawingTest, CellsWithoutAByteKeepTheirPixels)
{
    // The full map of tile 5 comes first so that the cells the short map leaves alone have known
    // pixels.
    SetMap(30, 20, std::vector<std::uint8_t>(600, 5));
    SetMap(30, 20, std::vector<std::uint8_t>(64, 7));
    EXPECT_EQ(Cell(3, 2), Tile(7));   // entry 63
    EXPECT_EQ(Cell(4, 2), Tile(5));   // entry 64: no byte
    EXPECT_EQ(Cell(29, 19), Tile(5));
}

}  // namespace
}  // namespace quil
