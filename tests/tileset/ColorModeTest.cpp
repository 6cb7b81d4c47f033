/*
 * Switches a live window between 4BPP and 8BPP and clears its tile map, then checks menu marks,
 * captions, enabled controls, brush state, map bytes and drawn pixels. A test that expects a
 * question queues the answer first, triggers the menu item or calls the function, and then reads
 * the recorded message and the form's state. A refusal is proved by equal snapshots before and
 * after. An accepted clear is proved by zeroed bytes and by cells that all show tile 0. The
 * default map of 30 x 20 cells takes 1200 bytes in 4BPP, two per cell, and 600 in 8BPP, one per
 * cell.
 */
#include "tileset/TileSetTest.h"

#include "app/SetEditorEnabled.h"
#include "platform/PictureArea.h"
#include "platform/ScrollBar.h"
#include "tileset/ColorMode.h"
#include "tileset/TilePicking.h"

#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QMenu>

#include <algorithm>

namespace quil {
namespace {

// Both questions are compared character for character, so this wording has to change together with
// the text the window shows.
const QString ClearQuestion =
    QStringLiteral("Doing this will clear the TileMap, are you sure you want to continue?");
const QString TooBigQuestion = QStringLiteral(
    "The loaded TileSet is to big for 8BPP Mode.\n"
    "The loaded TileSet and TileMap will be cleared, are you sure you want to continue?");

class ColorModeTest : public TileSetTest {
protected:
    // A brush and a map that a clear or a mode switch would visibly change.
    void editBrushAndMap()
    {
        // With tiles of 8 pixels, (40, 8) is column 5 of row 1, so the brush leaves tile 0 and a
        // reset shows in the label and the preview.
        picTileSet_MouseDown(form->TileSets(), LeftButton, 0, 40, 8);
        form->chkFlipH->setChecked(true);
        form->cmbPal->setCurrentIndex(3);
        // The map has no bytes until a tile set is open, so open() must come before this helper.
        // Byte 10 is the low byte of cell 5 in 4BPP, and it is written without a redraw.
        form->State.TileMapBytes()[10] = 0x55;
        // While this flag is set, a clear goes ahead without its question, and the tests that
        // count questions would fail.
        form->State.SkipClearConfirm = false;
    }

    // The defaulted comparison covers each field, and QImage compares by content. A new field must
    // also be added in snapshot(), at the same position.
    struct Snapshot {
        bool fourBpp;
        bool eightBppChecked;
        QString caption;
        QString baseCaption;
        QString tileSetPath;
        QString label;
        bool flipH;
        int palette;
        QString flipBits;
        std::vector<std::uint8_t> map;
        QImage preview;
        QImage mapPicture;

        bool operator==(const Snapshot&) const = default;
    };

    Snapshot snapshot() const
    {
        // The values fill Snapshot in the order of its declaration. copy() makes deep copies, so
        // later drawing in the window can't reach a snapshot already taken.
        return {form->mnu4BPP->isChecked(),
                form->mnu8BPP->isChecked(),
                form->windowTitle(),
                form->State.BaseCaption,
                form->State.TileSetPath,
                form->lblTileNr->text(),
                form->chkFlipH->isChecked(),
                form->cmbPal->currentIndex(),
                form->State.BrushFlipBits,
                form->State.TileMapBytes(),
                form->picSelected->image().copy(0, 0, 8, 8),
                form->picTileMap->image().copy()};
    }

    void expectOneQuestion(const QString& text)
    {
        // Counts the messages since the last clearRecords(), so earlier ones must be cleared away.
        // The assertion also keeps front() from running on an empty list. It leaves only this
        // helper, and the calling test goes on.
        ASSERT_EQ(dialogs.messages().size(), 1u);
        const MessageRequest& question = dialogs.messages().front();
        EXPECT_EQ(question.text, text);
        EXPECT_EQ(question.icon, MsgIcon::Exclamation);
        EXPECT_EQ(question.buttons, MsgButtons::YesNo);
        EXPECT_EQ(question.title, QStringLiteral("Warning!"));
    }

    void expectMapOfTileZero(std::size_t bytes)
    {
        EXPECT_EQ(form->State.TileMapBytes(), std::vector<std::uint8_t>(bytes, 0));
        // Tile 0 is read from the tile set picture as it is now, so the check also works after the
        // tile set was dropped and the block is plain background.
        const QImage tileZero = block(form->picTileSet->image(), 0, 0);
        const QImage& map = form->picTileMap->image();
        for (int x = 0; x < map.width(); x += 8) {
            for (int y = 0; y < map.height(); y += 8) {
                // Stops at the first wrong cell, so a broken map gives one report instead of
                // hundreds.
                ASSERT_EQ(block(map, x, y), tileZero) << "cell " << x / 8 << "," << y / 8;
            }
        }
    }

    bool fourBppControlsEnabled() const
    {
        return IsOwnEnabled(*form->cmbPal) && IsOwnEnabled(*form->chkFlipH) &&
               IsOwnEnabled(*form->chkFlipV) && form->mnuChangePals->menuAction()->isEnabled();
    }
    // Not the opposite of fourBppControlsEnabled(): if only some of the four are disabled, both
    // functions return false and either expectation fails.
    bool fourBppControlsDisabled() const
    {
        return !IsOwnEnabled(*form->cmbPal) && !IsOwnEnabled(*form->chkFlipH) &&
               !IsOwnEnabled(*form->chkFlipV) && !form->mnuChangePals->menuAction()->isEnabled();
    }
};

TEST_F(ColorModeTest, WithoutATileSetTheSwitchAsksNothing)
{
    struct Switch {
        QAction* item;
        bool fourBpp;
        const char* caption;
        std::size_t mapBytes;
    };
    // The window starts in 4BPP, where choosing 4BPP again does nothing, so the 8BPP step has to
    // come first. Both steps run in the same window.
    const Switch steps[] = {
        {form->mnu8BPP, false, "QUIL [8BPP Mode] - Public ALPHA", 600},
        {form->mnu4BPP, true, "QUIL [4BPP Mode] - Public ALPHA", 1200},
    };
    for (const Switch& step : steps) {
        SCOPED_TRACE(step.caption);
        step.item->trigger();
        EXPECT_EQ(form->mnu4BPP->isChecked(), step.fourBpp);
        EXPECT_EQ(form->mnu8BPP->isChecked(), !step.fourBpp);
        EXPECT_EQ(form->windowTitle(), QLatin1String(step.caption));
        EXPECT_EQ(form->State.BaseCaption, QLatin1String(step.caption));
        EXPECT_EQ(form->State.TileMapBytes(), std::vector<std::uint8_t>(step.mapBytes, 0));
        EXPECT_FALSE(form->State.SkipClearConfirm);
    }
    EXPECT_TRUE(dialogs.messages().empty());
}

TEST_F(ColorModeTest, ChoosingTheCheckedModeDoesNothing)
{
    form->mnu4BPP->trigger();
    // A real switch would have filled the map with 1200 zero bytes, as the test above shows, so an
    // empty map proves that nothing ran.
    EXPECT_TRUE(form->State.TileMapBytes().empty());
    EXPECT_TRUE(form->mnu4BPP->isChecked());

    open(files.bmp(64, 64));
    editBrushAndMap();
    const Snapshot before = snapshot();
    form->mnu4BPP->trigger();
    // The direct call with 6 is held to the same rule as the menu item: no question and an
    // unchanged snapshot.
    SwitchColorMode(form->TileSets(), 6);
    EXPECT_TRUE(dialogs.messages().empty());
    EXPECT_TRUE(snapshot() == before);
}

TEST_F(ColorModeTest, NoToAnyQuestionChangesNothing)
{
    struct Refusal {
        int width;
        int height;
        // Each case runs in a restarted window, so the item is looked up in the form of that
        // moment instead of being stored as a pointer in the table.
        QAction* (*item)(frmMain&);
        bool startIn8BPP;
        const QString& question;
    };
    // 128 x 128 pixels are 16 x 16 = 256 tiles, as many as a one-byte entry can number. 128 x 256
    // pixels are 512 tiles, which brings the other question.
    const Refusal cases[] = {
        {128, 128, [](frmMain& f) { return f.mnu8BPP; }, false, ClearQuestion},
        {128, 256, [](frmMain& f) { return f.mnu8BPP; }, false, TooBigQuestion},
        {128, 128, [](frmMain& f) { return f.mnu4BPP; }, true, ClearQuestion},
    };
    for (const Refusal& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        restartWindow();
        // The mode is changed before a tile set is open, because at that point the switch asks
        // nothing and needs no queued answer.
        if (c.startIn8BPP) {
            form->mnu8BPP->trigger();
        }
        open(files.bmp(c.width, c.height));
        // In 8BPP the flip boxes and the palette list are disabled, so that case keeps the brush
        // as it is.
        if (!c.startIn8BPP) {
            editBrushAndMap();
        }
        const Snapshot before = snapshot();
        dialogs.clearRecords();
        dialogs.queueAnswer(AnswerNo);
        c.item(*form)->trigger();
        expectOneQuestion(c.question);
        EXPECT_EQ(form->State.LastAnswer, AnswerNo);
        EXPECT_TRUE(snapshot() == before);
    }
}

TEST_F(ColorModeTest, EightBppKeepsASmallTileSetAndDisablesTheFourBppControls)
{
    const QString path = files.bmp(128, 128);
    open(path);
    editBrushAndMap();
    ASSERT_TRUE(fourBppControlsEnabled());
    dialogs.queueAnswer(AnswerYes);
    form->mnu8BPP->trigger();

    expectOneQuestion(ClearQuestion);
    EXPECT_FALSE(form->Is4BPP());
    EXPECT_EQ(form->windowTitle(), QStringLiteral("QUIL [8BPP Mode] - Public ALPHA"));
    // The 256 tiles still fit, so the tile set stays open and only the map and the brush are
    // reset.
    EXPECT_EQ(form->State.TileSetPath, path);
    EXPECT_TRUE(fourBppControlsDisabled());
    EXPECT_FALSE(form->chkFlipH->isChecked());
    EXPECT_EQ(form->State.BrushFlipBits, QStringLiteral("00"));
    EXPECT_EQ(form->lblTileNr->text(), QStringLiteral("No. 000"));
    ExpectSameImage(form->picSelected->image().copy(0, 0, 8, 8), block(form->picTileSet->image(), 0, 0));
    expectMapOfTileZero(600);

    // Going back asks again because a tile set is loaded. The records are cleared so that the
    // helper counts this question alone.
    dialogs.clearRecords();
    dialogs.queueAnswer(AnswerYes);
    form->mnu4BPP->trigger();
    expectOneQuestion(ClearQuestion);
    EXPECT_TRUE(form->Is4BPP());
    EXPECT_EQ(form->State.BaseCaption, QStringLiteral("QUIL [4BPP Mode] - Public ALPHA"));
    EXPECT_TRUE(fourBppControlsEnabled());
    EXPECT_FALSE(form->chkFlipH->isChecked());
    EXPECT_FALSE(form->chkFlipV->isChecked());
    EXPECT_EQ(form->cmbPal->currentText(), QStringLiteral("Pal 0 [01]"));
    EXPECT_EQ(form->State.BrushPaletteBits, QStringLiteral("0000"));
    expectMapOfTileZero(1200);
}

TEST_F(ColorModeTest, EightBppDropsATileSetWithTooManyTiles)
{
    open(files.bmp(128, 256));
    // The value -5 moves the picture up by 5 tiles, 40 pixels, so the reset position checked below
    // differs from the one before the switch.
    form->VTSScroll->setValue(-5);
    ASSERT_EQ(form->picTileSet->pos(), QPoint(0, -40));
    dialogs.queueAnswer(AnswerYes);
    form->mnu8BPP->trigger();

    expectOneQuestion(TooBigQuestion);
    EXPECT_FALSE(form->Is4BPP());
    EXPECT_TRUE(form->State.TileSetPath.isEmpty());
    EXPECT_FALSE(IsOwnEnabled(*form->picTileMap));
    EXPECT_FALSE(form->mnuOpenTileMap->isVisible());
    EXPECT_FALSE(form->picTileSet->hasPicture());
    // The picture was 256 pixels high, so this size shows that the area was reset along with the
    // picture.
    EXPECT_EQ(form->picTileSet->size(), QSize(128, 128));
    EXPECT_EQ(form->picTileSet->pos(), QPoint(0, 0));
    for (ScrollBar* bar : {form->HTSScroll, form->VTSScroll}) {
        EXPECT_FALSE(bar->isVisible());
        EXPECT_FALSE(IsOwnEnabled(*bar));
        EXPECT_EQ(bar->value(), 0);
    }
    // The map is cleared with the blocks of the empty picture.
    expectMapOfTileZero(600);
    // The cells were only compared with the tile set picture so far. This fixes the colour itself,
    // which two equally wrong pictures would miss.
    EXPECT_EQ(form->picTileMap->image().pixel(0, 0), form->picTileSet->backgroundColor().rgb());
}

TEST_F(ColorModeTest, ClearAsksUnlessSkippedAndResetsTheBrush)
{
    open(files.bmp(64, 64));
    editBrushAndMap();
    const Snapshot before = snapshot();

    dialogs.queueAnswer(AnswerNo);
    ClearTileMap(form->TileSets(), false);
    expectOneQuestion(ClearQuestion);
    EXPECT_TRUE(snapshot() == before);

    dialogs.queueAnswer(AnswerYes);
    // The second argument picks the entry size: true leaves 600 bytes, one per cell, and false
    // leaves 1200.
    ClearTileMap(form->TileSets(), true);
    // The records are not cleared in this test, so the count is the refused question plus this
    // one.
    EXPECT_EQ(dialogs.messages().size(), 2u);
    EXPECT_EQ(form->State.LastAnswer, AnswerYes);
    EXPECT_EQ(form->lblTileNr->text(), QStringLiteral("No. 000"));
    EXPECT_FALSE(form->chkFlipH->isChecked());
    EXPECT_EQ(form->State.BrushFlipBits, QStringLiteral("00"));
    EXPECT_EQ(form->cmbPal->currentIndex(), 0);
    EXPECT_EQ(form->State.BrushPaletteBits, QStringLiteral("0000"));
    EXPECT_FALSE(form->State.SkipClearConfirm);
    expectMapOfTileZero(600);

    // With the flag set no answer is queued, and the count has to stay at 2.
    form->State.SkipClearConfirm = true;
    ClearTileMap(form->TileSets(), false);
    EXPECT_EQ(dialogs.messages().size(), 2u);
    expectMapOfTileZero(1200);
}

TEST_F(ColorModeTest, ClearAndRedrawOfALargeMapIsImmediate)
{
    open(files.bmp(256, 256));
    // 64 x 64 cells of two bytes make the 8192 bytes checked at the end.
    form->Map().resize(64, 64);
    // An odd number of runs has a true middle: after sorting, index 10 has ten times on either
    // side, so a few slow runs don't move the result.
    constexpr int Runs = 21;
    std::vector<qint64> microseconds;
    for (int run = 0; run < Runs; ++run) {
        // Set again for each run, so that no clear in the loop depends on an answer.
        form->State.SkipClearConfirm = true;
        QElapsedTimer timer;
        timer.start();
        ClearTileMap(form->TileSets(), false);
        // repaint() paints before it returns, so its cost is inside the measured time. update()
        // would only schedule it.
        form->picTileMap->repaint();
        microseconds.push_back(timer.nsecsElapsed() / 1000);
    }
    std::sort(microseconds.begin(), microseconds.end());
    const qint64 median = microseconds[Runs / 2];
    // The median is recorded and printed in every build, but the limit of 50,000 us, or 50 ms, is
    // checked only where QUIL_SANITIZED is not defined.
    RecordProperty("ClearTileMap64x64MedianMicroseconds", static_cast<int>(median));
    std::printf("ClearTileMap and repaint of a 64 x 64 map: median %lld us over %d runs\n",
                static_cast<long long>(median), Runs);
    expectMapOfTileZero(8192);
#ifndef QUIL_SANITIZED
    // Far below what a user could notice, with room for a busy machine.
    EXPECT_LT(median, 50'000);
#endif
}

}  // namespace
}  // namespace quil
