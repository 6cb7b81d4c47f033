/*
 * Drives the tile set's mouse handlers and the brush controls and checks what a selection leaves
 * behind: caption, tile number, outline, brush bits and preview. The fixture starts with a 256 x
 * 256 set of 1024 tiles, and its preview check compares the working image with the known tile
 * pattern through a map of source pixels. Several tests depend on the order of their steps,
 * because the flip boxes and the PickedFromMap flag carry over from one press to the next.
 */
#include "tileset/TileSetTest.h"

#include "platform/OutlineShape.h"
#include "platform/PictureArea.h"
#include "tileset/BrushControls.h"
#include "tileset/TilePicking.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>

#include <functional>

namespace quil {
namespace {

// Source pixel of each working image pixel under a flip.
using PixelMap = std::function<QPoint(int x, int y)>;

const PixelMap Unmirrored = [](int x, int y) { return QPoint(x, y); };
const PixelMap LeftRight = [](int x, int y) { return QPoint(7 - x, y); };
const PixelMap TopBottom = [](int x, int y) { return QPoint(x, 7 - y); };
// Each of these maps is its own inverse, so it reads the same from source to result as from result
// to source: 0,0 and 7,7 simply change places.
const PixelMap BothWays = [](int x, int y) { return QPoint(7 - x, 7 - y); };

class TilePickingTest : public TileSetTest {
protected:
    void SetUp() override
    {
        TileSetTest::SetUp();
        open(files.bmp(256, 256));
        ASSERT_EQ(form->State.TileSetPath, files.path("256x256.bmp"));
    }

    // Calls the handler directly, which allows fractional positions, points outside the picture
    // and button combinations that a simulated click at a whole pixel could not give.
    void press(double x, double y, int button = LeftButton)
    {
        picTileSet_MouseDown(form->TileSets(), button, 0, x, y);
    }

    // The working image holds the tile as the map says, and picBig shows
    // each of its pixels as a 6 x 6 block.
    void expectPreview(int tile, const PixelMap& source) const
    {
        const QImage& selected = form->picSelected->image();
        const QImage& big = form->picBig->image();
        for (int y = 0; y < 8; ++y) {
            for (int x = 0; x < 8; ++x) {
                const QPoint from = source(x, y);
                ASSERT_EQ(selected.pixel(x, y), TileSetFixtures::TilePixel(tile, from.x(), from.y()))
                    << "tile " << tile << " pixel " << x << "," << y;
                // i runs through one enlarged block row by row: i = 13 is column 1, row 2 of the 6
                // x 6 block.
                for (int i = 0; i < 36; ++i) {
                    ASSERT_EQ(big.pixel(6 * x + i % 6, 6 * y + i / 6), selected.pixel(x, y))
                        << "enlarged pixel " << x << "," << y;
                }
            }
        }
    }
};

struct PressCase {
    double x;
    double y;
    const char* caption;
    const char* label;
    // One pixel left of and above the tile, so tile 0 has its outline at -1,-1.
    QPoint outline;
    int tile;
};

TEST_F(TilePickingTest, PressSelectsTheTileUnderThePointer)
{
    // For 100,37 the column is 12 and the row 4, which makes tile 4 * 32 + 12 = 140, or 08C in
    // hex. The caption counts in decimal, the label in hex.
    const PressCase cases[] = {
        {100, 37, "TileSet [X = 12 | Y = 04]", "No. 08C", {95, 31}, 140},
        {0, 0, "TileSet [X = 00 | Y = 00]", "No. 000", {-1, -1}, 0},
        {255, 255, "TileSet [X = 31 | Y = 31]", "No. 3FF", {247, 247}, 1023},
        // Halves round to the even pixel before the division by 8.
        {7.5, 0, "TileSet [X = 01 | Y = 00]", "No. 001", {7, -1}, 1},
        {6.5, 8.5, "TileSet [X = 00 | Y = 01]", "No. 020", {-1, 7}, 32},
        {15.5, 0.4, "TileSet [X = 02 | Y = 00]", "No. 002", {15, -1}, 2},
    };
    for (const PressCase& c : cases) {
        SCOPED_TRACE(c.caption);
        press(c.x, c.y);
        EXPECT_EQ(form->frmTileSet->title(), QLatin1String(c.caption));
        EXPECT_EQ(form->lblTileNr->text(), QLatin1String(c.label));
        EXPECT_EQ(form->shpTileSet->pos(), c.outline);
        expectPreview(c.tile, Unmirrored);
    }
}

TEST_F(TilePickingTest, PressesOutsideThePictureOrWithOtherButtonsAreIgnored)
{
    // This selection is the state that the ignored events must leave untouched.
    press(100, 37);
    struct Ignored {
        int button;
        double x;
        double y;
    };
    // 255.5 lies inside the picture as a number but rounds to 256, which is column 32 of a set
    // with columns 0 to 31. The left button counts only when it is the sole button held.
    const Ignored cases[] = {
        {LeftButton, 256, 0}, {LeftButton, 0, 256},      {LeftButton, -1, 0},
        {LeftButton, 255.5, 0}, {RightButton, 10, 10},   {LeftButton | RightButton, 10, 10},
        {MiddleButton, 10, 10}, {0, 10, 10},
    };
    for (const Ignored& c : cases) {
        press(c.x, c.y, c.button);
        picTileSet_MouseMove(form->TileSets(), c.button, 0, c.x, c.y);
    }
    EXPECT_EQ(form->lblTileNr->text(), QStringLiteral("No. 08C"));
    EXPECT_EQ(form->frmTileSet->title(), QStringLiteral("TileSet [X = 12 | Y = 04]"));
    EXPECT_EQ(form->shpTileSet->pos(), QPoint(95, 31));
    expectPreview(140, Unmirrored);
}

TEST_F(TilePickingTest, DraggingWithTheLeftButtonKeepsSelecting)
{
    // No press comes first: a move with the button held selects by itself. The point 20,9 is
    // column 2, row 1, so tile 34 or 022 in hex.
    picTileSet_MouseMove(form->TileSets(), LeftButton, 0, 20, 9);
    EXPECT_EQ(form->lblTileNr->text(), QStringLiteral("No. 022"));
    expectPreview(34, Unmirrored);
}

TEST_F(TilePickingTest, CaptionShowsTheLastTwoDigitsOfColumnAndRow)
{
    open(files.bmp(1024, 8));
    // Column 800 / 8 = 100 is cut to 00 in the caption, while the label still gives the full
    // number, 064 in hex.
    press(800, 0);
    EXPECT_EQ(form->frmTileSet->title(), QStringLiteral("TileSet [X = 00 | Y = 00]"));
    EXPECT_EQ(form->lblTileNr->text(), QStringLiteral("No. 064"));
    EXPECT_EQ(form->shpTileSet->pos(), QPoint(799, -1));
    press(1023, 7);
    EXPECT_EQ(form->frmTileSet->title(), QStringLiteral("TileSet [X = 27 | Y = 00]"));
    EXPECT_EQ(form->lblTileNr->text(), QStringLiteral("No. 07F"));
}

TEST_F(TilePickingTest, FlipBoxesMirrorThePreviewOnEveryChange)
{
    press(100, 37);
    struct Step {
        QCheckBox* box;
        bool checked;
        const char* flipBits;
        const PixelMap& preview;
    };
    // The vertical flip is the first digit and the horizontal one the second. The steps build on
    // each other, and each one really changes its box, since setting a box to the state it already
    // has would signal nothing.
    const Step steps[] = {
        {form->chkFlipH, true, "01", LeftRight},  {form->chkFlipV, true, "11", BothWays},
        {form->chkFlipH, false, "10", TopBottom}, {form->chkFlipV, false, "00", Unmirrored},
        {form->chkFlipV, true, "10", TopBottom},  {form->chkFlipV, false, "00", Unmirrored},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.flipBits);
        step.box->setChecked(step.checked);
        EXPECT_EQ(form->State.BrushFlipBits, QLatin1String(step.flipBits));
        expectPreview(140, step.preview);
    }
}

TEST_F(TilePickingTest, SelectingInFourBppUnchecksTheFlipsAndShowsTheNewTileUnmirrored)
{
    press(100, 37);
    form->chkFlipH->setChecked(true);
    form->chkFlipV->setChecked(true);
    // With no pick pending, this press starts over from an unflipped brush.
    press(8, 0);
    EXPECT_FALSE(form->chkFlipH->isChecked());
    EXPECT_FALSE(form->chkFlipV->isChecked());
    EXPECT_EQ(form->State.BrushFlipBits, QStringLiteral("00"));
    expectPreview(1, Unmirrored);
}

TEST_F(TilePickingTest, PaletteListSetsThePaletteBitsOnly)
{
    press(100, 37);
    // The list position gives the bits: the entry for palette A is at position 10, hence 1010,
    // while the number in brackets counts from 1.
    form->cmbPal->setCurrentIndex(form->cmbPal->findText(QStringLiteral("Pal A [11]")));
    EXPECT_EQ(form->State.BrushPaletteBits, QStringLiteral("1010"));
    form->cmbPal->setCurrentIndex(15);
    EXPECT_EQ(form->State.BrushPaletteBits, QStringLiteral("1111"));
    expectPreview(140, Unmirrored);
}

TEST_F(TilePickingTest, SelectionAfterAPickKeepsTheFlipsAndMirrorsByTheBrush)
{
    press(100, 37);
    form->chkFlipV->setChecked(true);
    form->chkFlipH->setChecked(true);

    // A pick of a tile the set does not have is ignored and leaves the flag.
    form->State.PickedFromMap = true;
    press(0, 256);
    EXPECT_TRUE(form->State.PickedFromMap);

    press(40, 0);
    EXPECT_FALSE(form->State.PickedFromMap);
    EXPECT_TRUE(form->chkFlipH->isChecked());
    EXPECT_TRUE(form->chkFlipV->isChecked());
    EXPECT_EQ(form->State.BrushFlipBits, QStringLiteral("11"));
    expectPreview(5, BothWays);

    form->chkFlipH->setChecked(false);
    // The flag was used up by the press before, so it is raised again to keep the remaining
    // vertical flip.
    form->State.PickedFromMap = true;
    press(48, 0);
    expectPreview(6, TopBottom);
}

TEST_F(TilePickingTest, EightBppSelectionNeitherReadsNorClearsThePickFlag)
{
    dialogs.queueAnswer(AnswerYes);
    form->mnu8BPP->trigger();
    ASSERT_FALSE(form->Is4BPP());
    open(files.bmp(128, 128));
    // Flag and flip bits are set after the load so that the load cannot alter them. In 4BPP this
    // pair would give a mirrored preview; here the block must match the tile set as it is.
    form->State.PickedFromMap = true;
    form->State.BrushFlipBits = QStringLiteral("11");
    press(100, 37);
    EXPECT_TRUE(form->State.PickedFromMap);
    EXPECT_EQ(form->lblTileNr->text(), QStringLiteral("No. 04C"));
    // The 128-pixel-wide set has 16 tiles a row: column 12, row 4.
    const QImage& selected = form->picSelected->image();
    EXPECT_EQ(block(selected, 0, 0), block(form->picTileSet->image(), 96, 32));
}

TEST(FlipPictureTest, MirrorsTheTopLeftBlockInPlace)
{
    struct FlipCase {
        std::int16_t number;
        const PixelMap& source;
    };
    // The number's decimal digits are the flip bits, vertical before horizontal, so 10 is ten and
    // not binary two. A number outside the four, such as 5, changes nothing.
    const FlipCase cases[] = {
        {0, Unmirrored}, {1, LeftRight}, {10, TopBottom}, {11, BothWays}, {5, Unmirrored},
    };
    for (const FlipCase& c : cases) {
        SCOPED_TRACE(c.number);
        PictureArea picture;
        // The picture is two pixels larger than a tile each way, which shows that the rim outside
        // the 8 x 8 block stays as it was.
        picture.setPicture(TileSetFixtures::TilePattern(10, 10));
        const QImage before = picture.image().copy();
        FlipPicture(picture, c.number);
        for (int y = 0; y < 10; ++y) {
            for (int x = 0; x < 10; ++x) {
                const QPoint from = x < 8 && y < 8 ? c.source(x, y) : QPoint(x, y);
                ASSERT_EQ(picture.image().pixel(x, y), before.pixel(from)) << x << "," << y;
            }
        }
    }
}

}  // namespace
}  // namespace quil
