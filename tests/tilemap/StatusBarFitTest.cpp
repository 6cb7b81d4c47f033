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

class StatusBarFitTest : public MapTest {
protected:
    FittingLabel* Part(const char* name) const
    {
        return form->statusBar()->findChild<FittingLabel*>(QLatin1String(name));
    }

    QString OpenPaletteFile()
    {
        const QString palette = WriteFile(QStringLiteral("title screen colours.pal"),
                                          {'J', 'A', 'S', 'C', '-', 'P', 'A', 'L', '\r', '\n', '0', '1', '0', '0', '\r',
                                           '\n', '1', '\r', '\n', '1', ' ', '2', ' ', '3', '\r', '\n'});
        dialogs.queueFile(palette);
        form->mnuOpenPalette->trigger();
        return palette;
    }

    void HoverALongEntryInASelection()
    {
        std::vector<std::uint8_t> bytes;
        for (int k = 0; k < 30 * 20; ++k) {
            const std::vector<std::uint8_t> entry = EntryBytes(1023, 15, true, true);
            bytes.insert(bytes.end(), entry.begin(), entry.end());
        }
        SetMap(30, 20, bytes);
        form->mnuToolFill->trigger();
        form->Editor->selectAll();
        const QPoint over(8 * 8 + 3, 8 * 8 + 3);
        QMouseEvent move(QEvent::MouseMove, over, form->picTileMap->mapToGlobal(QPointF(over)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(form->picTileMap, &move);
        QTest::qWait(50);
    }

    // Every part shown shows one of its forms whole in no more room than it
    // needs, and no part shows a shorter form than the room the bar has left
    // (the hint's, which takes what the others leave) would take.
    void ExpectTheBarShared() const
    {
        const FittingLabel* hint = Part("lblStatusHint");
        const int spare = hint->contentsRect().width() - hint->fontMetrics().horizontalAdvance(hint->text());
        for (const FittingLabel* part : form->statusBar()->findChildren<FittingLabel*>()) {
            if (!part->isVisible()) continue;
            SCOPED_TRACE(part->objectName().toStdString() + " " + part->text().toStdString());
            EXPECT_LE(part->fontMetrics().horizontalAdvance(part->text()), part->contentsRect().width());
            if (part->forms().isEmpty()) continue;
            const qsizetype shown = part->forms().indexOf(part->text());
            ASSERT_GE(shown, 0);
            if (part == hint) continue;
            // No room kept that the text does not use.
            EXPECT_LE(part->width(), part->widthOf(shown));
            if (shown > 0) {
                EXPECT_GT(part->widthOf(shown - 1) - part->widthOf(shown), spare);
            }
        }
    }
};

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

// With a palette file loaded and a map file open, over the window's widths
// from the one it opens at: the parts share the bar, none is cut, the map's
// file is named, and what was shortened has its full text as tool tip.
TEST_F(StatusBarFitTest, ThePartsShareTheBarAtEveryWidth)
{
    ASSERT_EQ(form->size(), form->sizeHint());
    OpenMap(WriteFile(QStringLiteral("title screen.bin"), std::vector<std::uint8_t>(30 * 20 * 2, 0)));
    OpenPaletteFile();
    for (const int width : {form->width(), 640, 760, 900, 1400}) {
        SCOPED_TRACE(width);
        form->resize(width, form->height());
        QTest::qWait(50);
        ExpectTheBarShared();
        EXPECT_EQ(Part("lblMapFile")->text(), QStringLiteral("title screen.bin"));
        EXPECT_TRUE(Part("lblPaletteBanks")->toolTip().contains(QStringLiteral("title screen colours.pal")));
    }
    // With every part at its longest, at the opening width: the parts
    // shorten the least needed first, each only once all less needed ones
    // are at their shortest.
    form->resize(form->minimumWidth(), form->height());
    HoverALongEntryInASelection();
    ExpectTheBarShared();
    const QStringList byNeed = {QStringLiteral("lblPaletteBanks"), QStringLiteral("lblStatusHint"),
                                QStringLiteral("lblStatusEntry"), QStringLiteral("lblStatusSelection"),
                                QStringLiteral("lblStatusCell"), QStringLiteral("lblMapFile"),
                                QStringLiteral("lblStatusZoom")};
    bool lessNeededAreShortest = true;
    for (const QString& name : byNeed) {
        const auto* part = form->statusBar()->findChild<FittingLabel*>(name);
        SCOPED_TRACE(name.toStdString() + " " + part->text().toStdString());
        if (!lessNeededAreShortest) {
            EXPECT_EQ(part->text(), part->fullText());
        }
        lessNeededAreShortest = lessNeededAreShortest && part->text() == part->forms().value(part->forms().size() - 1);
    }
    EXPECT_EQ(Part("lblPaletteBanks")->text(), QStringLiteral("Palette files"));
    EXPECT_EQ(Part("lblMapFile")->text(), QStringLiteral("title screen.bin"));
}

}  // namespace
}  // namespace quil
