/*
 * Drops files on the window and checks which are opened, in what order, and which message names
 * the rest. Drop() builds the drag-enter and drop events, sends them to the window or a chosen
 * child and then runs the pending events, so the checks after it see the finished opening. The
 * outcome is read from the form's state and the recorded dialogs. Tests that drop more than once
 * on one window clear the records or restart the window where earlier results would disturb the
 * counts.
 */
#include "support/FormTest.h"
#include "support/TileSetFixtures.h"

#include "platform/PictureArea.h"
#include "platform/TextBox.h"

#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QTest>
#include <QUrl>

namespace quil {
namespace {

const QString kOfferToSave = QStringLiteral("Loading a (new) TileSet will clear the TileMap.\n"
                                            "Do you want to save the TileMap before loading a new TileSet?");
const QString kTileSetFirst = QStringLiteral("A TileSet is needed first.\nOpen a TileSet, then the TileMap.");

class FileDropTest : public FormTest {
protected:
    // A drop as the toolkit delivers it, then the pending work it leaves.
    bool Drop(const QStringList& paths, QWidget* target = nullptr)
    {
        QList<QUrl> urls;
        for (const QString& path : paths) urls << QUrl::fromLocalFile(path);
        QMimeData data;
        data.setUrls(urls);
        QWidget* onto = target ? target : form.get();
        // The middle of the target; the enter event takes whole pixels, the drop event fractions.
        const QPointF place(onto->width() / 2.0, onto->height() / 2.0);
        QDragEnterEvent enter(place.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(onto, &enter);
        QDropEvent drop(place, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(onto, &drop);
        // The opening may run after the drop event has returned; without this, the checks could
        // look at the old state.
        QCoreApplication::processEvents();
        // True says that the files were taken, not that they could be opened: a drop that ends in
        // a refusal message is accepted too.
        return enter.isAccepted() && drop.isAccepted();
    }
    // Filled with zeros, because the name and the length are what the tests rely on.
    QString MapFile(const QString& name, int bytes)
    {
        return files.file(name, QByteArray(bytes, '\0'));
    }
    TileSetFixtures files;
};

TEST_F(FileDropTest, AnImageOpensAsTheTileSet)
{
    const QString tileSet = files.gif(128, 64);
    EXPECT_TRUE(Drop({tileSet}));
    EXPECT_TRUE(dialogs.messages().empty());
    EXPECT_TRUE(dialogs.fileRequests().empty());
    EXPECT_EQ(form->State.TileSetPath, tileSet);
    EXPECT_EQ(form->picTileSet->size(), QSize(128, 64));
    EXPECT_TRUE(form->picTileMap->isEnabled());
}

TEST_F(FileDropTest, AFileKnownByItsSignatureOpensAsTheTileSet)
{
    // The ending .img says nothing about the format, so the PNG data inside has to.
    const QString tileSet = files.file(QStringLiteral("tiles.img"),
                                       TileSetFixtures::PngBytes(TileSetFixtures::TilePattern(64, 64)));
    EXPECT_TRUE(Drop({tileSet}));
    EXPECT_TRUE(dialogs.messages().empty());
    EXPECT_EQ(form->State.TileSetPath, tileSet);
    EXPECT_EQ(form->picTileSet->size(), QSize(64, 64));
}

TEST_F(FileDropTest, TileDataNamedByDepthOpenAsTheTileSet)
{
    // A 4bpp tile is 8 x 8 pixels at half a byte, so 32 bytes. 17 tiles at 16 to a row of 128
    // pixels need a second row, hence the height of 16.
    const QString tileSet = files.file(QStringLiteral("tiles.4bpp"), QByteArray(17 * 32, '\x21'));
    EXPECT_TRUE(Drop({tileSet}));
    EXPECT_TRUE(dialogs.messages().empty());
    EXPECT_EQ(form->State.TileSetPath, tileSet);
    EXPECT_EQ(form->picTileSet->size(), QSize(128, 16));

    // Compressed data without a depth in the name may as well be a map.
    restartWindow();
    const QString packed = files.file(QStringLiteral("unknown.lz"), QByteArray(32, '\0'));
    EXPECT_TRUE(Drop({packed}));
    ASSERT_EQ(dialogs.messages().size(), 1u);
    // Only the start is compared: the heading and this one path. The full text is checked where
    // several files are refused.
    EXPECT_TRUE(dialogs.messages()[0].text.startsWith(QStringLiteral("These files were not opened:\n") + packed + '\n'));
    EXPECT_EQ(dialogs.messages()[0].icon, MsgIcon::Exclamation);
    EXPECT_EQ(dialogs.messages()[0].buttons, MsgButtons::OK);
    EXPECT_EQ(dialogs.messages()[0].title, QStringLiteral("WARNING"));
    EXPECT_TRUE(form->State.TileSetPath.isEmpty());
}

TEST_F(FileDropTest, AMapNeedsATileSetFirst)
{
    // The drop is accepted although no map can be opened yet; the user gets a message instead of a
    // refused drag.
    EXPECT_TRUE(Drop({MapFile(QStringLiteral("map.raw"), 2048)}));
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0].text, kTileSetFirst);
    EXPECT_EQ(dialogs.messages()[0].icon, MsgIcon::Information);
    EXPECT_EQ(dialogs.messages()[0].title, QStringLiteral("INFO"));
    EXPECT_TRUE(form->State.TileMapBytes().empty());
}

// Whatever their order, the tile set is loaded before the map is read.
TEST_F(FileDropTest, TwoFilesOpenTheTileSetThenTheMap)
{
    // The capitals in .TMAP check that the ending is matched without regard to case.
    for (const QString& map : {QStringLiteral("map.TMAP"), QStringLiteral("title.bin")}) {
        SCOPED_TRACE(map.toStdString());
        restartWindow();
        const QString tileSet = files.bmp(256, 256);
        // The map comes first in the list on purpose: opened in that order, it would meet a window
        // without a tile set.
        EXPECT_TRUE(Drop({MapFile(map, 4096), tileSet}));
        EXPECT_TRUE(dialogs.messages().empty());
        EXPECT_EQ(form->State.TileSetPath, tileSet);
        // 4096 bytes are 2048 entries of 2 bytes, laid out as 64 x 32 cells of 8 pixels.
        EXPECT_EQ(form->picTileMap->size(), QSize(512, 256));
        EXPECT_EQ(form->State.TileMapBytes().size(), 4096u);
    }
}

// With a map loaded, the tile set command asks first; Cancel stops both.
TEST_F(FileDropTest, ANewTileSetComesWithTheOfferToSave)
{
    const QString first = files.bmp(256, 256);
    ASSERT_TRUE(Drop({first}));
    // Picks tile 5 (40 / 8) and paints it at column 2, row 2, so there is something to lose when
    // the next tile set arrives.
    QTest::mouseClick(form->picTileSet, Qt::LeftButton, {}, QPoint(40, 0));
    QTest::mouseClick(form->picTileMap, Qt::LeftButton, {}, QPoint(20, 20));
    dialogs.queueAnswer(AnswerCancel);
    EXPECT_TRUE(Drop({files.png(128, 128), MapFile(QStringLiteral("map.raw"), 2048)}));
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0].text, kOfferToSave);
    EXPECT_EQ(dialogs.messages()[0].buttons, MsgButtons::YesNoCancel);
    EXPECT_EQ(form->State.TileSetPath, first);
    // Had the dropped map been opened after the Cancel, its 2048 bytes would show as 256 x 256.
    EXPECT_EQ(form->picTileMap->size(), QSize(240, 160));
    // Cell 2 * 30 + 2 = 62 at 2 bytes each: the painted tile at byte 124 is still there.
    EXPECT_EQ(form->State.TileMapBytes()[2 * (2 * 30 + 2)], 5);

    dialogs.clearRecords();
    // No goes on without saving, so one question is asked and the new tile set replaces the first.
    dialogs.queueAnswer(AnswerNo);
    const QString second = files.png(128, 128, QStringLiteral("second.png"));
    EXPECT_TRUE(Drop({second}));
    EXPECT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(form->State.TileSetPath, second);
}

TEST_F(FileDropTest, OtherFilesAreNamedAndTheRestOpens)
{
    const QString notes = files.file(QStringLiteral("notes.txt"), "just text");
    const QString extraImage = files.png(64, 64, QStringLiteral("extra.png"));
    const QString tileSet = files.png(256, 256);
    // Of two images the first in the list becomes the tile set; the later one is reported along
    // with the text file, in the order of the drop.
    EXPECT_TRUE(Drop({notes, tileSet, extraImage}));
    ASSERT_EQ(dialogs.messages().size(), 1u);
    // Both paths go in with a single arg() call, which replaces the markers in one pass, so a "%1"
    // or "%2" inside a path is left alone.
    EXPECT_EQ(dialogs.messages()[0].text,
              QStringLiteral("These files were not opened:\n%1\n%2\n"
                             "A drop opens one TileSet image (BMP, DIB, GIF or PNG) or tile data (.4bpp or .8bpp) "
                             "and one TileMap file (.raw, .tmap or .bin), "
                             "or one project (.quilproj) alone.")
                  .arg(notes, extraImage));
    EXPECT_EQ(dialogs.messages()[0].icon, MsgIcon::Exclamation);
    EXPECT_EQ(dialogs.messages()[0].title, QStringLiteral("WARNING"));
    EXPECT_EQ(form->State.TileSetPath, tileSet);
}

// A text box would take the file's name as text; the window takes the file.
TEST_F(FileDropTest, ADropOnATextBoxOpensTheFile)
{
    const QString tileSet = files.bmp(64, 64);
    EXPECT_TRUE(Drop({tileSet}, form->txtExtraBytes));
    EXPECT_EQ(form->State.TileSetPath, tileSet);
    // The box still holds its number, so the path was not also inserted as text.
    EXPECT_EQ(form->txtExtraBytes->text(), QStringLiteral("0"));
}

TEST_F(FileDropTest, DragsWithoutFilesAreNotTaken)
{
    QMimeData data;
    data.setText(QStringLiteral("hello"));
    // Sent by hand because Drop() attaches file URLs; this data holds text only, and the refusal
    // already comes at the enter event.
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(form.get(), &enter);
    EXPECT_FALSE(enter.isAccepted());
}

}  // namespace
}  // namespace quil
