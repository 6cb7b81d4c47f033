#include "platform/FittingLabel.h"
#include "rom/RomText.h"
#include "support/FormTest.h"
#include "support/TileSetFixtures.h"

#include <QFile>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>

namespace quil {
namespace {

class StatusNoteTest : public FormTest {
protected:
    // The texts the parts show, in the bar's order.
    QStringList PartTexts() const
    {
        QStringList texts;
        for (const FittingLabel* part : form->statusBar()->findChildren<FittingLabel*>())
            texts << part->objectName() + QLatin1Char('=') + part->text();
        return texts;
    }

    // The room the bar draws a note in: from its left margin to the first
    // permanent part shown.
    int NoteRoom() const
    {
        int right = form->statusBar()->width() - 12;
        for (const FittingLabel* part : form->statusBar()->findChildren<FittingLabel*>())
            if (part->isVisible()) right = std::min(right, part->x() - 2);
        return right - 6;
    }

    QTemporaryDir folder;
    TileSetFixtures tileSets;
};

// At the opening width, with a tile set and a palette file named in the
// bar, the longest note the ROM writer gives is shown whole; once it goes,
// the parts show what they showed before.
TEST_F(StatusNoteTest, ANoteIsNotCutByTheBarsParts)
{
    ASSERT_EQ(form->size(), form->sizeHint());
    OpenTileSet(*form, dialogs, tileSets.png(128, 128));
    const QString palette = folder.filePath(QStringLiteral("title screen colours.pal"));
    QFile file(palette);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("JASC-PAL\r\n0100\r\n1\r\n1 2 3\r\n");
    file.close();
    dialogs.queueFile(palette);
    form->mnuOpenPalette->trigger();
    QTest::qWait(50);
    const QStringList before = PartTexts();

    const QString note = QString::fromStdString(DescribeRomWrite(0x812340, 1236, 3));
    form->statusBar()->showMessage(note, 8000);
    QTest::qWait(50);
    EXPECT_LE(form->statusBar()->fontMetrics().horizontalAdvance(note), NoteRoom());

    form->statusBar()->clearMessage();
    QTest::qWait(50);
    EXPECT_EQ(PartTexts(), before);
}

// Where the bar has room for a note beside the parts' full texts, they keep
// them while it shows.
TEST_F(StatusNoteTest, WithRoomThePartsKeepTheirTexts)
{
    OpenTileSet(*form, dialogs, tileSets.png(128, 128));
    form->resize(1400, form->height());
    QTest::qWait(50);
    const QStringList before = PartTexts();
    const QString note = QStringLiteral("TileMap was saved successfully!");
    form->statusBar()->showMessage(note, 8000);
    QTest::qWait(50);
    EXPECT_EQ(PartTexts(), before);
    EXPECT_LE(form->statusBar()->fontMetrics().horizontalAdvance(note), NoteRoom());
}

}  // namespace
}  // namespace quil
