/*
 * Checks that tile sets, palettes and maps changed on disk are read again while they are open, and
 * that unsaved work is not lost without a question. The fixture opens a tile set and paints one
 * cell, then spies on the status bar and on the reloader's settled signal. Tests change a file,
 * mostly from another process, and run the event loop until a message, a batch or a new map byte
 * shows up. Then they compare pictures, map bytes and undo steps with copies taken before. The
 * last test does the same for a layer that is not active.
 */
#include "support/FormTest.h"
#include "support/TileSetFixtures.h"

#include "app/LiveReload.h"
#include "tilemap/MapFileStatus.h"
#include "platform/PictureArea.h"
#include "tilemap/MapHistory.h"
#include "window/PaletteColours.h"

#include <QComboBox>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QProcess>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>

namespace quil {
namespace {

// An upper limit in milliseconds. A wait ends as soon as its condition holds, so only a failing
// test takes this long.
constexpr int kWait = 5000;

// A bounded wait whose failure gtest sees (the QTRY macros only tell QTest).
template <typename Condition>
bool WaitFor(Condition condition)
{
    // Runs the event loop between checks. A plain sleep would keep file notices and timers from
    // being delivered.
    return QTest::qWaitFor(condition, kWait);
}

// Another program writes the file: cp replaces its content in place.
bool CopyByAnotherProcess(const QString& from, const QString& to)
{
    // Returns once cp has ended. Zero means it copied the file, while a cp that fails or can't
    // start gives another value.
    return QProcess::execute(QStringLiteral("/bin/cp"), {from, to}) == 0;
}

class LiveReloadTest : public FormTest {
protected:
    void SetUp() override
    {
        // The window must exist before the steps below can use it.
        FormTest::SetUp();
        tileSet = files.bmp(128, 128, QStringLiteral("tiles.bmp"));
        OpenTileSet(*form, dialogs, tileSet);
        // x = 40 picks tile 5 of the top row, as 40 / 8 = 5.
        QTest::mouseClick(form->picTileSet, Qt::LeftButton, Qt::NoModifier, QPoint(40, 0));
        // Paints the cell in column 2, row 2, as 20 / 8 rounds down to 2. This gives the tests an
        // unsaved change and an undo step that a reload must not disturb.
        QTest::mouseClick(form->picTileMap, Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
        ASSERT_EQ(form->History->Stack().count(), 1);
        painted = form->State.TileMapBytes();
        // The spies start only now, so messages from opening the tile set are not counted.
        messages = std::make_unique<QSignalSpy>(form->statusBar(), &QStatusBar::messageChanged);
        reload = form->findChild<LiveReload*>();
        ASSERT_NE(reload, nullptr);
        batches = std::make_unique<QSignalSpy>(reload, &LiveReload::settled);
    }
    int Said(const QString& part) const
    {
        int count = 0;
        // Adds 1 for each message that contains the part. Tests compare the count with 1 and not
        // just with more than 0, so a message shown twice is noticed.
        for (const QList<QVariant>& message : *messages) count += message[0].toString().contains(part);
        return count;
    }
    // Once a batch was handled, hands over every change the system has
    // reported since: none may be left to start another batch.
    void ExpectNothingMoreAfterOneBatch()
    {
        ASSERT_TRUE(WaitFor([&] { return !batches->isEmpty(); }));
        // Delivers the notices still pending. A late one would start a new batch, which the next
        // two checks would see.
        QCoreApplication::processEvents();
        EXPECT_FALSE(reload->settling());
        EXPECT_EQ(batches->count(), 1);
    }

    TileSetFixtures files;
    QString tileSet;
    std::vector<std::uint8_t> painted;
    std::unique_ptr<QSignalSpy> messages;
    // Belongs to the form, which deletes it.
    LiveReload* reload = nullptr;
    std::unique_ptr<QSignalSpy> batches;
};

// 32 bytes a tile, every pixel of tile t at index t % 16.
QByteArray RawTiles(int tiles, int shift)
{
    QByteArray bytes;
    for (int tile = 0; tile < tiles; ++tile) {
        // With a shift of 5, tile 0 gets index 5 and tile 11 gets 16 % 16 = 0.
        const auto index = static_cast<char>((tile + shift) % 16);
        // One byte holds two pixels of 4 bits, so the index goes into both halves: 5 becomes 0x55.
        bytes.append(QByteArray(32, static_cast<char>(index | (index << 4))));
    }
    return bytes;
}

TEST_F(LiveReloadTest, ConsoleTileDataWrittenElsewhereIsReadAgain)
{
    const QString raw = files.file(QStringLiteral("tiles.4bpp"), RawTiles(32, 0));
    OpenTileSet(*form, dialogs, raw);
    ASSERT_EQ(form->State.TileSetPath, raw);
    // A deep copy that stays as it is when the picture is drawn anew.
    const QImage before = form->picTileSet->image().copy();
    messages->clear();

    // Again 32 tiles, so the picture keeps its size and only the pixels differ.
    const QString changed = files.file(QStringLiteral("changed.4bpp"), RawTiles(32, 5));
    ASSERT_TRUE(CopyByAnotherProcess(changed, raw));
    ASSERT_TRUE(WaitFor(
        [&] { return Said(QStringLiteral("The TileSet tiles.4bpp was changed on disk and read again.")) == 1; }));
    EXPECT_NE(form->picTileSet->image(), before);

    // At 16 tiles a row, 48 tiles make 3 rows, or 128 x 24 pixels. The 32 tiles loaded make 2
    // rows, or 16 pixels, and that height has to stay.
    const QString longer = files.file(QStringLiteral("longer.4bpp"), RawTiles(48, 0));
    ASSERT_TRUE(CopyByAnotherProcess(longer, raw));
    ASSERT_TRUE(WaitFor([&] { return Said(QStringLiteral("its size changed to 128 x 24 pixels")) == 1; }));
    EXPECT_EQ(form->picTileSet->pictureHeight(), 16);
}

TEST_F(LiveReloadTest, ATileSetWrittenElsewhereShowsAtOnceAndKeepsTheMap)
{
    QImage changed = TileSetFixtures::TilePattern(128, 128);
    // Inverting changes the pixels but keeps the size, so the tile set can be taken over.
    changed.invertPixels();
    const QString source = files.file(QStringLiteral("new.bmp"), TileSetFixtures::BmpBytes(changed));
    ASSERT_TRUE(CopyByAnotherProcess(source, tileSet));
    ASSERT_TRUE(WaitFor(
        [&] { return Said(QStringLiteral("The TileSet tiles.bmp was changed on disk and read again.")) == 1; }));
    // QImage's comparison also looks at the pixel format, so both sides are brought to the same
    // one first.
    EXPECT_EQ(form->picTileSet->image().convertToFormat(QImage::Format_RGB32), changed.convertToFormat(QImage::Format_RGB32));
    EXPECT_EQ(form->State.TileMapBytes(), painted);
    // The brush (tile 5, picked at x = 40) shows the new pixels too.
    EXPECT_EQ(form->picSelected->image().copy(0, 0, 8, 8).convertToFormat(QImage::Format_RGB32),
              changed.copy(40, 0, 8, 8).convertToFormat(QImage::Format_RGB32));
    EXPECT_EQ(form->History->Stack().count(), 1) << "a reload is no step";
    EXPECT_TRUE(dialogs.messages().empty());
    form->mnuUndo->trigger();
    EXPECT_NE(form->State.TileMapBytes(), painted) << "the paint before it is still undoable";
}

// Writes in a row settle into one reload, even when each is reported on
// its own.
TEST_F(LiveReloadTest, SeveralWritesCauseOneReload)
{
    QImage changed = TileSetFixtures::TilePattern(128, 128);
    changed.invertPixels();
    const QByteArray bytes = TileSetFixtures::BmpBytes(changed);
    for (int write = 0; write < 3; ++write) {
        QFile file(tileSet);
        // Opening for writing empties the file, so for a moment it holds no valid picture.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        // Lets this write be reported before the next one, or the three might arrive as a single
        // notice.
        QCoreApplication::processEvents();
    }
    ExpectNothingMoreAfterOneBatch();
    EXPECT_EQ(Said(QStringLiteral("read again")), 1);
}

TEST_F(LiveReloadTest, ATileSetOfAnotherSizeKeepsTheOldOne)
{
    const QImage before = form->picTileSet->image().copy();
    const QString source = files.bmp(64, 64, QStringLiteral("small.bmp"));
    ASSERT_TRUE(CopyByAnotherProcess(source, tileSet));
    ASSERT_TRUE(WaitFor([&] { return Said(QStringLiteral("its size changed to 64 x 64 pixels")) == 1; }));
    // The old picture has to stay, since the map was drawn with tiles of the old size of sheet.
    EXPECT_EQ(form->picTileSet->image(), before);
    EXPECT_EQ(form->State.TileMapBytes(), painted);
}

TEST_F(LiveReloadTest, ADeletedTileSetIsReportedOnceAndStaysShown)
{
    const QImage before = form->picTileSet->image().copy();
    ASSERT_TRUE(QFile::remove(tileSet));
    ExpectNothingMoreAfterOneBatch();
    EXPECT_EQ(Said(QStringLiteral("tiles.bmp was deleted")), 1);
    // Counted again without the name, so a second message about the deletion in other words is
    // found too.
    EXPECT_EQ(Said(QStringLiteral("was deleted")), 1);
    EXPECT_EQ(form->picTileSet->image(), before);
}

// A program that saves by deleting the file and writing it anew later: the
// file is read again once it is back.
TEST_F(LiveReloadTest, ADeletedTileSetWrittenAgainLaterIsReadAgain)
{
    QImage changed = TileSetFixtures::TilePattern(128, 128);
    changed.invertPixels();
    const QString source = files.file(QStringLiteral("new.bmp"), TileSetFixtures::BmpBytes(changed));
    ASSERT_TRUE(QFile::remove(tileSet));
    // Waiting here makes the deletion a batch of its own. Written back at once, the file might
    // look as if it had only been changed.
    ASSERT_TRUE(WaitFor([&] { return Said(QStringLiteral("tiles.bmp was deleted")) == 1; }));
    // cp finds no file and makes a new one, so the reloader must follow the path and not the file
    // that was deleted.
    ASSERT_TRUE(CopyByAnotherProcess(source, tileSet));
    ASSERT_TRUE(WaitFor(
        [&] { return Said(QStringLiteral("The TileSet tiles.bmp was changed on disk and read again.")) == 1; }));
    EXPECT_EQ(form->picTileSet->image().convertToFormat(QImage::Format_RGB32), changed.convertToFormat(QImage::Format_RGB32));
}

// Palette files fill banks: a file loaded into bank 13 takes it again, and
// the reload is no undo step.
TEST_F(LiveReloadTest, APaletteFileIsReadAgainIntoItsOwnBanks)
{
    // Builds a JASC palette text of 16 colours with the given red, green rising in steps of 8 and
    // no blue.
    const auto jasc = [](int red) {
        QByteArray text = "JASC-PAL\r\n0100\r\n16\r\n";
        for (int i = 0; i < 16; ++i) text += QByteArray::number(red) + " " + QByteArray::number(i * 8) + " 0\r\n";
        return text;
    };
    const QString palette = files.file(QStringLiteral("title.pal"), jasc(0));
    // The bank chosen in the list decides where a 16-colour file is loaded.
    form->cmbPal->setCurrentIndex(13);
    dialogs.queueFile(palette);
    form->mnuOpenPalette->trigger();
    // Counted after loading, so only a step added by the reload would make a difference.
    const int steps = form->History->Stack().count();
    // Colour 3 of bank 13 is entry 13 * 16 + 3 = 211 of the palette.
    const std::uint32_t before = form->Palette->palette()[13 * 16 + 3];

    ASSERT_TRUE(CopyByAnotherProcess(files.file(QStringLiteral("red.pal"), jasc(248)), palette));
    ASSERT_TRUE(WaitFor(
        [&] { return Said(QStringLiteral("The palette title.pal was changed on disk and read again.")) == 1; }));
    EXPECT_NE(form->Palette->palette()[13 * 16 + 3], before);
    EXPECT_EQ(qRed(form->Palette->palette()[13 * 16 + 3]), 255) << "248, the top of 5 bits, shows as 255";
    EXPECT_EQ(form->Palette->banks().origin(0).source, BankSource::TileSet) << "bank 0 was not the file's";
    EXPECT_EQ(form->History->Stack().count(), steps);
}

// The map's own file: read again when nothing is unsaved; otherwise asked.
TEST_F(LiveReloadTest, TheMapsFileIsReadAgainOrTheUserChooses)
{
    // 30 x 20 cells of 2 bytes make 1200.
    const QString map = files.file(QStringLiteral("map.raw"), QByteArray(1200, '\0'));
    dialogs.queueAnswer(AnswerNo);  // let the painted cell go
    dialogs.queueFile(map);
    form->mnuOpenTileMap->trigger();
    // With nothing unsaved, the first change may be read without a question.
    ASSERT_FALSE(form->History->IsChanged());

    QByteArray ones(1200, '\0');
    // Sets the low byte of each two-byte cell, so the whole map shows tile 1.
    for (int i = 0; i < 1200; i += 2) ones[i] = 1;
    ASSERT_TRUE(CopyByAnotherProcess(files.file(QStringLiteral("ones.raw"), ones), map));
    ASSERT_TRUE(WaitFor([&] { return form->State.TileMapBytes()[0] == 1; }));
    EXPECT_TRUE(dialogs.messages().size() == 1u) << "only the open's question";

    // Paints the top left cell with the brush and makes the map unsaved again.
    QTest::mouseClick(form->picTileMap, Qt::LeftButton, Qt::NoModifier, QPoint(4, 4));
    const std::vector<std::uint8_t> mine = form->State.TileMapBytes();
    dialogs.clearRecords();
    // Queued before the file changes, because the question comes up while WaitFor runs the event
    // loop.
    dialogs.queueAnswer(AnswerYes);  // keep mine
    ASSERT_TRUE(CopyByAnotherProcess(files.file(QStringLiteral("zeros.raw"), QByteArray(1200, '\0')), map));
    ASSERT_TRUE(WaitFor([&] { return !dialogs.messages().empty(); }));
    EXPECT_EQ(dialogs.messages()[0].buttons, MsgButtons::YesNo);
    EXPECT_TRUE(dialogs.messages()[0].text.startsWith(QStringLiteral("The TileMap file")));
    EXPECT_EQ(form->State.TileMapBytes(), mine);
    EXPECT_TRUE(form->History->IsChanged());
}

// BG1's files are followed while BG0 is active: each change is read into
// BG1, drawn in the composed view, and BG0 stays the one shown.
TEST_F(LiveReloadTest, AnotherLayersFilesAreReadIntoThatLayer)
{
    // The new layer becomes the active one, so the files opened next belong to BG1.
    form->cmdAddLayer->click();
    const QString otherTileSet = files.bmp(128, 128, QStringLiteral("other.bmp"));
    OpenTileSet(*form, dialogs, otherTileSet);
    const QString map = files.file(QStringLiteral("other.raw"), QByteArray(1200, '\0'));
    dialogs.queueAnswer(AnswerNo);  // BG0's painted cell stays unsaved
    dialogs.queueFile(map);
    form->mnuOpenTileMap->trigger();
    ASSERT_EQ(form->MapFile->Path(), map);
    form->lstLayers->setCurrentRow(0);
    // BG0's opaque tiles would hide BG1 everywhere.
    form->lstLayers->item(0)->setCheckState(Qt::Unchecked);
    ASSERT_EQ(form->scene.activeIndex(), 0);
    // With BG0 unchecked, this corner shows BG1's tile 0.
    const QImage before = form->picTileMap->image().copy(0, 0, 8, 8);
    dialogs.clearRecords();
    messages->clear();

    QImage changed = TileSetFixtures::TilePattern(128, 128);
    changed.invertPixels();
    const QString source = files.file(QStringLiteral("new.bmp"), TileSetFixtures::BmpBytes(changed));
    ASSERT_TRUE(CopyByAnotherProcess(source, otherTileSet));
    ASSERT_TRUE(WaitFor(
        [&] { return Said(QStringLiteral("The TileSet other.bmp was changed on disk and read again.")) == 1; }));
    const auto rgb = [](const QImage& image) { return image.convertToFormat(QImage::Format_RGB32); };
    EXPECT_EQ(form->scene.activeIndex(), 0);
    EXPECT_EQ(form->State.TileSetPath, tileSet);
    EXPECT_EQ(form->State.TileMapBytes(), painted);
    EXPECT_EQ(rgb(form->Layers[1].tileSet.picture), rgb(changed));
    // BG1's map is all zeros, so the corner must show tile 0 of the new picture.
    EXPECT_EQ(rgb(form->picTileMap->image().copy(0, 0, 8, 8)), rgb(changed.copy(0, 0, 8, 8)));
    EXPECT_NE(rgb(form->picTileMap->image().copy(0, 0, 8, 8)), rgb(before));

    QByteArray ones(1200, '\0');
    for (int i = 0; i < 1200; i += 2) ones[i] = 1;
    ASSERT_TRUE(CopyByAnotherProcess(files.file(QStringLiteral("ones.raw"), ones), map));
    // State holds the active layer, so BG1's bytes have to be read from the scene.
    ASSERT_TRUE(WaitFor([&] { return form->scene.layer(1).map.bytes()[0] == 1; }));
    EXPECT_EQ(form->scene.activeIndex(), 0);
    EXPECT_EQ(form->State.TileMapBytes(), painted);
    // The corner now shows tile 1, which starts at x = 8 in the tile set.
    EXPECT_EQ(rgb(form->picTileMap->image().copy(0, 0, 8, 8)), rgb(changed.copy(8, 0, 8, 8)));
    EXPECT_TRUE(dialogs.messages().empty());

    // A stroke on BG0 is not cut by a reload of BG1: it waits for the button.
    QByteArray twos = ones;
    for (int i = 0; i < 1200; i += 2) twos[i] = 2;
    // Pressed but not released, so the stroke is still going on when the file changes.
    QTest::mousePress(form->picTileMap, Qt::LeftButton, Qt::NoModifier, QPoint(4, 4));
    ASSERT_TRUE(CopyByAnotherProcess(files.file(QStringLiteral("twos.raw"), twos), map));
    // Three settle times are enough for the reload to have happened if the held button did not
    // stop it.
    QTest::qWait(LiveReload::kSettleMilliseconds * 3);
    EXPECT_EQ(form->scene.layer(1).map.bytes()[0], 1);
    EXPECT_EQ(form->scene.activeIndex(), 0);
    QTest::mouseRelease(form->picTileMap, Qt::LeftButton, Qt::NoModifier, QPoint(4, 4));
    ASSERT_TRUE(WaitFor([&] { return form->scene.layer(1).map.bytes()[0] == 2; }));
    EXPECT_EQ(form->scene.activeIndex(), 0);

    // Unsaved cells of BG1: the user is asked, and keeps them.
    form->lstLayers->setCurrentRow(1);
    // Painted while BG1 is active. BG0 is then selected again, so the question concerns a layer in
    // the background.
    QTest::mouseClick(form->picTileMap, Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    const std::vector<std::uint8_t> mine = form->State.TileMapBytes();
    form->lstLayers->setCurrentRow(0);
    dialogs.queueAnswer(AnswerYes);
    ASSERT_TRUE(CopyByAnotherProcess(files.file(QStringLiteral("zeros.raw"), QByteArray(1200, '\0')), map));
    ASSERT_TRUE(WaitFor([&] { return !dialogs.messages().empty(); }));
    EXPECT_EQ(dialogs.messages()[0].text,
              QStringLiteral("The TileMap file \"%1\" was changed by another program.\n"
                             "Do you want to keep your unsaved changes? No reads the file again.")
                  .arg(map));
    EXPECT_EQ(form->scene.layer(1).map.bytes(), mine);
    EXPECT_TRUE(form->History->IsChanged(form->Layers[1].id));
    EXPECT_EQ(form->scene.activeIndex(), 0);

    // Its own save is no change.
    messages->clear();
    // Emptied before saving, so that the wait below sees the batch caused by the save itself.
    batches->clear();
    dialogs.clearRecords();
    // BG0 was never opened from a map file, so saving all needs a name for it, while BG1 goes to
    // its own file.
    dialogs.queueFile(files.file(QStringLiteral("front.raw"), QByteArray()));
    form->mnuSaveAll->trigger();
    ASSERT_FALSE(form->History->IsChanged(form->Layers[1].id));
    ASSERT_TRUE(WaitFor([&] { return !batches->isEmpty(); }));
    // Leaves time for a late notice of the save, which must not lead to a reload or a question
    // either.
    QTest::qWait(LiveReload::kSettleMilliseconds * 2);
    EXPECT_EQ(Said(QStringLiteral("read again")), 0);
    EXPECT_TRUE(dialogs.messages().empty());
}

}  // namespace
}  // namespace quil
