#include "MapTest.h"

#include "platform/FittingLabel.h"
#include "platform/PictureArea.h"
#include "tilemap/MapEditor.h"

#include <QAction>
#include <QApplication>
#include <QMouseEvent>
#include <QComboBox>
#include <QStatusBar>
#include <QTest>

namespace quil {
namespace {

using StatusBarFitTest = MapTest;

// At the window's opening width, with the longest texts every part can
// have, no part shows a cut text: each shows a whole form of its own, the
// hint its first part and the entry its palette, and the full text is the
// tool tip.
TEST_F(StatusBarFitTest, NoPartIsCutAtTheOpeningWidth)
{
    ASSERT_EQ(form->size(), form->sizeHint());
    std::vector<std::uint8_t> bytes;
    for (int k = 0; k < 30 * 20; ++k) {
        const std::vector<std::uint8_t> entry = EntryBytes(1023, 15, true, true);
        bytes.insert(bytes.end(), entry.begin(), entry.end());
    }
    SetMap(30, 20, bytes);
    const QString palette = WriteFile(QStringLiteral("title screen colours.pal"),
                                      {'J', 'A', 'S', 'C', '-', 'P', 'A', 'L', '\r', '\n', '0', '1', '0', '0', '\r',
                                       '\n', '1', '\r', '\n', '1', ' ', '2', ' ', '3', '\r', '\n'});
    form->cmbPal->setCurrentIndex(13);
    dialogs.queueFile(palette);
    form->mnuOpenPalette->trigger();
    form->mnuToolFill->trigger();
    form->Editor->selectAll();
    for (int k = 0; k < 3; ++k) form->mnuZoomIn->trigger();
    const QPoint over(8 * 8 + 3, 8 * 8 + 3);
    QMouseEvent move(QEvent::MouseMove, over, form->picTileMap->mapToGlobal(QPointF(over)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(form->picTileMap, &move);
    QTest::qWait(50);

    int shown = 0;
    for (const FittingLabel* part : form->statusBar()->findChildren<FittingLabel*>()) {
        if (!part->isVisible()) continue;
        SCOPED_TRACE(part->objectName().toStdString());
        EXPECT_LE(part->fontMetrics().horizontalAdvance(part->text()), part->contentsRect().width())
            << part->text().toStdString();
        EXPECT_TRUE(part->toolTip().contains(part->fullText())) << part->toolTip().toStdString();
        shown += part->text().isEmpty() ? 0 : 1;
    }
    EXPECT_GE(shown, 6);
    // The hint keeps at least its first part.
    const auto* hint = form->statusBar()->findChild<FittingLabel*>(QStringLiteral("lblStatusHint"));
    EXPECT_TRUE(hint->text().startsWith(QStringLiteral("Left: fill"))) << hint->text().toStdString();
    const auto* entry = form->statusBar()->findChild<FittingLabel*>(QStringLiteral("lblStatusEntry"));
    EXPECT_EQ(entry->fullText(), QStringLiteral("Tile 1023 (0x3FF), Pal 15, Flip H+V"));
    EXPECT_TRUE(entry->text().contains(QStringLiteral("Pal 15"))) << entry->text().toStdString();
}

}  // namespace
}  // namespace quil
