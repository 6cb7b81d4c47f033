#include "support/FormTest.h"
#include "support/TileSetFixtures.h"

#include "app/SettingsKeys.h"
#include "platform/PictureArea.h"
#include "platform/ScrollBar.h"

#include <QGroupBox>
#include <QSettings>
#include <QSplitter>
#include <QTest>

namespace quil {
namespace {

class PaneSplitterTest : public FormTest {
protected:
    // Where a control lies on the window's surface.
    QRect onSurface(const QWidget* control) const
    {
        return {control->mapTo(form->centralWidget(), QPoint(0, 0)), control->size()};
    }

    // Drags the splitter's handle down by dy pixels (up when negative), as
    // the user does.
    void dragSplitter(int dy)
    {
        QSplitterHandle* handle = form->splPanes->handle(1);
        const QPoint from(handle->width() / 2, handle->height() / 2);
        QTest::mousePress(handle, Qt::LeftButton, {}, from);
        QTest::mouseMove(handle, from + QPoint(0, dy));
        QTest::mouseRelease(handle, Qt::LeftButton, {}, from + QPoint(0, dy));
    }

    void growBy(QSize extra) { form->resize(form->minimumSize() + extra); }

    int topPane() const { return form->picTopPane->height(); }

    TileSetFixtures files;
};

TEST_F(PaneSplitterTest, TheFirstOpeningKeepsEveryFrameInItsPlace)
{
    EXPECT_EQ(form->splPanes->orientation(), Qt::Vertical);
    ASSERT_EQ(form->splPanes->count(), 2);
    EXPECT_EQ(form->splPanes->widget(0), form->picTopPane);
    EXPECT_EQ(form->splPanes->widget(1), form->frmTileMap);
    const struct {
        QWidget* control;
        QRect place;
    } places[] = {
        {form->frmTileSet, QRect(4, 0, 392, 212)},      {form->picTSHold, QRect(12, 18, 240, 169)},
        {form->frmBlockInfo, QRect(272, 14, 118, 190)}, {form->frmSize, QRect(400, 0, 180, 108)},
        {form->frmSaveSettings, QRect(400, 112, 180, 100)}, {form->frmTileMap, QRect(4, 216, 576, 260)},
        {form->picTMHold, QRect(12, 234, 544, 216)},    {form->splPanes->handle(1), QRect(4, 212, 576, 4)},
    };
    for (const auto& p : places) {
        EXPECT_EQ(onSurface(p.control), p.place) << p.control->objectName().toStdString();
    }
    for (QWidget* frame : {static_cast<QWidget*>(form->frmTileSet), static_cast<QWidget*>(form->frmBlockInfo),
                           static_cast<QWidget*>(form->frmSize), static_cast<QWidget*>(form->frmSaveSettings)}) {
        EXPECT_EQ(frame->parentWidget(), form->picTopPane) << frame->objectName().toStdString();
    }
    // Both panes are at their smallest: the handle does not move.
    dragSplitter(40);
    EXPECT_EQ(topPane(), 212);
    EXPECT_EQ(onSurface(form->frmTileMap), QRect(4, 216, 576, 260));
}

// The top pane's frames and viewport follow the handle, the map's follow
// the map frame; neither pane gets smaller than it opens.
TEST_F(PaneSplitterTest, DraggingTheSplitterMovesThePanes)
{
    growBy(QSize(0, 200));
    ASSERT_EQ(topPane(), 212);  // its 128 x 128 picture fits already
    ASSERT_TRUE(form->splPanes->isEnabled()) << "usable before a tile set is open";
    const struct {
        int drag;
        int topPane;
    } drags[] = {{60, 272}, {-20, 252}, {-100, 212}, {1000, 412}, {-150, 262}};
    for (const auto& d : drags) {
        SCOPED_TRACE(d.drag);
        dragSplitter(d.drag);
        const int grown = d.topPane - 212;
        EXPECT_EQ(topPane(), d.topPane);
        EXPECT_EQ(form->frmTileSet->height(), 212 + grown);
        EXPECT_EQ(form->picTSHold->size(), QSize(240, 169 + grown));
        EXPECT_EQ(form->HTSScroll->geometry().top(), form->picTSHold->geometry().bottom() + 2);
        EXPECT_EQ(form->VTSScroll->height(), 169 + grown);
        EXPECT_EQ(onSurface(form->frmTileMap), QRect(4, 216 + grown, 576, 460 - grown));
        EXPECT_EQ(form->picTMHold->size(), QSize(544, 416 - grown));
        EXPECT_EQ(form->HTMScroll->geometry().top(), form->picTMHold->geometry().bottom() + 2);
        EXPECT_EQ(form->VTMScroll->height(), 416 - grown);
    }
}

// Once dragged, the split no longer follows the tile set picture.
TEST_F(PaneSplitterTest, ADraggedSplitStaysWhenThePictureChanges)
{
    growBy(QSize(0, 200));
    dragSplitter(30);
    OpenTileSet(*form, dialogs, files.bmp(256, 256));  // undragged, it would take 87 more
    EXPECT_EQ(topPane(), 242);
    EXPECT_EQ(form->VTSScroll->farEnd(), -((256 - 199) / 8 + 1)) << "the bar fits the dragged viewport";
}

TEST_F(PaneSplitterTest, TheDraggedSplitIsRememberedAtTheNextStart)
{
    growBy(QSize(50, 200));
    const QSize grown = form->size();
    dragSplitter(60);
    restartWindow();
    ASSERT_EQ(form->size(), grown);
    EXPECT_EQ(topPane(), 272);
    EXPECT_EQ(onSurface(form->frmTileMap), QRect(4, 276, 626, 400));

    // A smaller window squeezes it; grown again, the split comes back.
    form->resize(form->minimumSize() + QSize(0, 20));
    EXPECT_EQ(topPane(), 232);
    form->resize(grown);
    EXPECT_EQ(topPane(), 272);
}

// Until the user drags, the tile set takes the height its picture needs
// (up to half of the extra); a stored height that is no number changes
// nothing, a number is kept within what the window allows.
TEST_F(PaneSplitterTest, TheStoredSplitIsReadOrIgnored)
{
    const struct {
        QVariant stored;
        int topPane;
    } cases[] = {
        {QVariant(), 212 + 87},
        {QVariant(QStringLiteral("tall")), 212 + 87},
        {QVariant(250), 250},
        {QVariant(5), 212},
        {QVariant(9999), 412},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored.toString().toStdString());
        form.reset();  // it writes its geometry as it goes
        QSettings().clear();
        if (c.stored.isValid()) {
            QSettings().setValue(settings::TopPaneHeight, c.stored);
        }
        restartWindow();
        growBy(QSize(0, 200));
        OpenTileSet(*form, dialogs, files.bmp(256, 256));  // 87 higher than the viewport
        EXPECT_EQ(topPane(), c.topPane);
        EXPECT_EQ(form->frmTileSet->height(), c.topPane);
        EXPECT_EQ(onSurface(form->frmTileMap).top(), c.topPane + 4);
    }
}

// The tile set widens once the window is wide enough to show its picture
// whole (the frames beside it move along), the map keeping the whole extra
// width; the splitter gives it the height.
TEST_F(PaneSplitterTest, A256PixelTileSetShowsWholeOnceThereIsRoom)
{
    OpenTileSet(*form, dialogs, files.bmp(256, 256));
    ASSERT_TRUE(form->HTSScroll->isVisible());
    const struct {
        int extraWidth;
        int viewportWidth;
        bool scrolls;
    } widths[] = {{0, 240, true}, {15, 240, true}, {16, 256, false}, {300, 256, false}, {0, 240, true}};
    for (const auto& w : widths) {
        SCOPED_TRACE(w.extraWidth);
        growBy(QSize(w.extraWidth, 0));
        const int moved = w.viewportWidth - 240;
        EXPECT_EQ(form->picTSHold->width(), w.viewportWidth);
        EXPECT_EQ(form->HTSScroll->isVisible(), w.scrolls);
        EXPECT_EQ(onSurface(form->frmTileSet), QRect(4, 0, 392 + moved, 212));
        EXPECT_EQ(onSurface(form->VTSScroll).left(), onSurface(form->picTSHold).right() + 2);
        EXPECT_EQ(onSurface(form->frmBlockInfo).topLeft(), QPoint(272 + moved, 14));
        EXPECT_EQ(onSurface(form->frmSize).topLeft(), QPoint(400 + moved, 0));
        EXPECT_EQ(onSurface(form->frmSaveSettings).topLeft(), QPoint(400 + moved, 112));
        EXPECT_EQ(form->frmTileMap->width(), 576 + w.extraWidth);
    }

    growBy(QSize(16, 100));  // half of the extra height: 50 of the 87 it needs
    EXPECT_EQ(form->picTSHold->size(), QSize(256, 219));
    EXPECT_TRUE(form->VTSScroll->isVisible());
    dragSplitter(37);
    EXPECT_EQ(form->picTSHold->size(), QSize(256, 256));
    EXPECT_FALSE(form->VTSScroll->isVisible());
    EXPECT_FALSE(form->HTSScroll->isVisible());

    form->mnuZoomIn->trigger();  // 512 wide: 16 more is not enough to show it whole
    EXPECT_EQ(form->picTSHold->width(), 240);
    EXPECT_TRUE(form->HTSScroll->isVisible());
}

}  // namespace
}  // namespace quil
