/*
 * Checks loading a tile set through the open menu, from the offer to save a changed map to the
 * state after success, refusal or cancelling. Dialog answers are queued before the menu is
 * triggered, in the order the dialogs will appear, and the requests recorded are examined
 * afterwards. Two helpers describe the main outcomes: a loaded set with a blank map and the editor
 * on, or a single message with no set and the editor off. Because the messages are counted, a test
 * that loads repeatedly has to clear the records or restart the window in between.
 */
#include "tileset/TileSetTest.h"

#include "app/SetEditorEnabled.h"
#include "files/RegularFile.h"
#include "platform/PictureArea.h"
#include "platform/ScrollBar.h"
#include "support/HostileFiles.h"
#include "tilemap/MapHistory.h"
#include "tileset/TilePicking.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QSignalSpy>

namespace quil {
namespace {

const QString InvalidPicture = QStringLiteral("Invalid picture!");
const QString SaveOffer = QStringLiteral(
    "Loading a (new) TileSet will clear the TileMap.\n"
    "Do you want to save the TileMap before loading a new TileSet?");
const QString NotSaved = QStringLiteral(
    "You said you wanted to save your TileMap, but you didn't!\n"
    "Do you still want to continue loading the TileSet?");

class TileSetLoadingTest : public TileSetTest {
protected:
    // The map picture's own enabled state is taken as the sign for the whole editor.
    bool editorEnabled() const { return IsOwnEnabled(*form->picTileMap); }

    // An edit as the history records it: the map has unsaved changes.
    void changeFirstByte(std::uint8_t value)
    {
        // The write happens inside Record, which is what makes it an undoable, unsaved change.
        // Writing to the bytes directly would bypass the history.
        form->History->Record(QStringLiteral("Paint"), [&] { form->State.TileMapBytes()[0] = value; });
    }

    // Holds only straight after a load, before any painting, because it expects each cell to show
    // tile 0 and the palette list to be back at its first entry.
    void expectLoaded(const QString& path, QSize size)
    {
        EXPECT_EQ(form->State.TileSetPath, path);
        EXPECT_EQ(form->picTileSet->size(), size);
        ExpectSameImage(form->picTileSet->image(), fileImage(path));
        EXPECT_TRUE(editorEnabled());
        EXPECT_TRUE(form->mnuOpenTileMap->isVisible());
        EXPECT_TRUE(form->mnuSaveTileMap->isVisible());
        EXPECT_TRUE(form->mnuSep1->isVisible());
        EXPECT_EQ(form->windowTitle(), form->State.BaseCaption);
        EXPECT_EQ(form->cmbPal->currentText(), QStringLiteral("Pal 0 [01]"));
        // Every cell of the map shows tile 0 of the new set.
        const QImage tileZero = block(form->picTileSet->image(), 0, 0);
        const QImage& map = form->picTileMap->image();
        for (int y = 0; y < map.height(); y += 8) {
            for (int x = 0; x < map.width(); x += 8) {
                ASSERT_EQ(block(map, x, y), tileZero) << "cell " << x / 8 << "," << y / 8;
            }
        }
    }

    // The state of a load that ended in a message: no tile set, editor off.
    void expectAbandoned(const QString& text, MsgIcon icon, const QString& title)
    {
        // Exactly one message may be on record, so messages from earlier steps must be cleared
        // before the load under test.
        ASSERT_EQ(dialogs.messages().size(), 1u);
        const MessageRequest& message = dialogs.messages().front();
        EXPECT_EQ(message.text, text);
        EXPECT_EQ(message.icon, icon);
        EXPECT_EQ(message.buttons, MsgButtons::OK);
        EXPECT_EQ(message.title, title);
        EXPECT_TRUE(form->State.TileSetPath.isEmpty());
        EXPECT_FALSE(editorEnabled());
        EXPECT_FALSE(form->picTileSet->hasPicture());
        EXPECT_FALSE(form->mnuOpenTileMap->isVisible());
        EXPECT_EQ(form->windowTitle(), form->State.BaseCaption);
    }

    void expectInvalidPicture() { expectAbandoned(InvalidPicture, MsgIcon::Stop, QStringLiteral("QUIL")); }

    // Its caller uses it right after restarting the window, with no answer queued.
    void switchTo8BPP()
    {
        form->mnu8BPP->trigger();
        ASSERT_FALSE(form->Is4BPP());
    }

    static QByteArray pngHeaderOnly(QSize size)
    {
        QByteArray bytes = TileSetFixtures::PngBytes(TileSetFixtures::TilePattern(8, 8));
        // The signature takes 8 bytes and the IHDR chunk 25: length 4, type 4, data 13 and
        // checksum 4.
        bytes.truncate(33);  // signature and IHDR chunk
        for (int i = 0; i < 4; ++i) {
            // PNG stores sizes with the highest byte first, the width at offset 16 and the height
            // at 20. A width of 32768 becomes 00 00 80 00.
            bytes[16 + i] = static_cast<char>((size.width() >> (24 - 8 * i)) & 0xff);
            bytes[20 + i] = static_cast<char>((size.height() >> (24 - 8 * i)) & 0xff);
        }
        return bytes;
    }
};

enum class Kind { Bmp, Png, Gif };

struct SizeCase {
    bool fourBpp;
    Kind kind;
    int width;
    int height;
    const char* refusal;  // nullptr: accepted
};

TEST_F(TileSetLoadingTest, AcceptsOrRefusesBySizeAndMode)
{
    // Two accepted cases sit exactly on the limit: 256 x 256 is 1024 tiles in 4BPP, and 128 x 128
    // is 256 tiles in 8BPP. Of the refused ones, 512 x 160 gives 64 * 20 = 1280 tiles and 256 x 72
    // gives 32 * 9 = 288. A side that is no multiple of eight gets a message of its own.
    const SizeCase cases[] = {
        {true, Kind::Png, 256, 256, nullptr},
        {true, Kind::Gif, 128, 128, nullptr},
        {true, Kind::Png, 512, 160,
         "A 4BPP TileSet can't have more than 1024 tiles.\nYour TileSet has 1280 tiles."},
        {true, Kind::Png, 100, 64,
         "Your TileSet's width and height should be a multiple of eight.\n"
         "[Current TileSet: Width = 100px | Height = 64px]"},
        {false, Kind::Bmp, 128, 128, nullptr},
        {false, Kind::Gif, 256, 72,
         "A 8BPP TileSet can't have more than 256 tiles.\nYour TileSet has 288 tiles."},
        {false, Kind::Bmp, 64, 20,
         "Your TileSet's width and height should be a multiple of eight.\n"
         "[Current TileSet: Width = 64px | Height = 20px]"},
    };
    for (const SizeCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << (c.fourBpp ? " 4BPP" : " 8BPP"));
        // A new window per case brings back the starting mode and an empty message record;
        // otherwise an 8BPP case would leave its mode to the next one.
        restartWindow();
        if (!c.fourBpp) {
            switchTo8BPP();
        }
        const std::vector<std::uint8_t> mapBefore = form->State.TileMapBytes();
        const QString path = c.kind == Kind::Png   ? files.png(c.width, c.height)
                             : c.kind == Kind::Gif ? files.gif(c.width, c.height)
                                                   : files.bmp(c.width, c.height);
        open(path);
        // The size is kept even for a refused set, whereas its path is not.
        EXPECT_EQ(form->State.TileSetWidth, c.width);
        EXPECT_EQ(form->State.TileSetHeight, c.height);
        if (c.refusal) {
            expectAbandoned(QLatin1String(c.refusal), MsgIcon::Information, QStringLiteral("INFO"));
            EXPECT_EQ(form->State.TileMapBytes(), mapBefore);
        } else {
            EXPECT_TRUE(dialogs.messages().empty());
            expectLoaded(path, {c.width, c.height});
            // A successful load replaces the map with zeros: 1200 bytes in 4BPP, half as many in
            // 8BPP.
            EXPECT_EQ(form->State.TileMapBytes(), std::vector<std::uint8_t>(c.fourBpp ? 1200 : 600, 0));
        }
    }
}

TEST_F(TileSetLoadingTest, RefusingAfterALoadKeepsTheMapButDisablesTheEditor)
{
    open(files.bmp(64, 64));
    // Written straight to the bytes, past the history and without a redraw, so the picture copied
    // next does not show it. Both bytes and picture must come through the refusal unchanged.
    form->State.TileMapBytes()[7] = 0x42;
    const QImage map = form->picTileMap->image().copy();
    open(files.png(512, 160));
    EXPECT_EQ(form->State.TileMapBytes().size(), 1200u);
    EXPECT_EQ(form->State.TileMapBytes()[7], 0x42);
    EXPECT_EQ(form->picTileMap->image(), map);
    EXPECT_FALSE(editorEnabled());
    EXPECT_TRUE(form->State.TileSetPath.isEmpty());
}

TEST_F(TileSetLoadingTest, OpenDialogAsksForTheFourImageKindsAndTileData)
{
    open(files.gif(64, 64));
    ASSERT_EQ(dialogs.fileRequests().size(), 1u);
    const FileDialogRequest& request = dialogs.fileRequests().front();
    EXPECT_EQ(request.kind, FileDialogRequest::Kind::Open);
    EXPECT_EQ(request.owner, form.get());
    EXPECT_EQ(request.title, QStringLiteral("Open a TileSet Image..."));
    EXPECT_TRUE(request.initialDirectory.isEmpty());
    // The options are compared as a whole, so an additional flag would fail as well as a missing
    // one.
    EXPECT_EQ(request.options, FileMustExist | PathMustExist | HideReadOnly);
    const std::vector<std::pair<QString, QStringList>> filters = {
        {"All Supported Files (*.bmp, *.png, *.gif, *.dib)", {"*.bmp", "*.png", "*.gif", "*.dib"}},
        {"Bitmap Images (*.bmp, *.dib)", {"*.bmp", "*.dib"}},
        {"Portable Network Graphics (*.png)", {"*.png"}},
        {"Graphics Interchange Format Images (*.gif)", {"*.gif"}},
        {"Console Tile Data (*.4bpp, *.8bpp, *.lz, *.rl)", {"*.4bpp", "*.8bpp", "*.lz", "*.rl"}},
    };
    // Asserted before the loop, which indexes both lists by the same i. The order of the filters
    // is part of the check.
    ASSERT_EQ(request.filters.size(), filters.size());
    for (std::size_t i = 0; i < filters.size(); ++i) {
        EXPECT_EQ(request.filters[i].description, filters[i].first);
        EXPECT_EQ(request.filters[i].patterns, filters[i].second);
    }
}

TEST_F(TileSetLoadingTest, CancelledDialogOrOfferLeavesEverythingAsItWas)
{
    dialogs.queueCancel();
    form->mnuOpenTileSet->trigger();
    EXPECT_TRUE(form->State.TileSetPath.isEmpty());
    EXPECT_TRUE(form->State.TileMapBytes().empty());
    EXPECT_TRUE(dialogs.messages().empty());
    EXPECT_EQ(form->windowTitle(), form->State.BaseCaption);

    const QString path = files.bmp(64, 64);
    open(path);
    // Selecting tile 1 gives the label a value other than that of tile 0, so the last checks can
    // tell that the selection survived.
    picTileSet_MouseDown(form->TileSets(), LeftButton, 0, 9, 0);
    changeFirstByte(0x11);
    const QImage picture = form->picTileSet->image().copy();
    dialogs.clearRecords();

    // Cancelling the offer must stop everything before the file dialog appears, so no file is
    // queued here.
    dialogs.queueAnswer(AnswerCancel);
    form->mnuOpenTileSet->trigger();
    EXPECT_TRUE(dialogs.fileRequests().empty());

    // With No the offer is passed over and the file dialog does open; cancelling that one must
    // leave the old set and the unsaved change in place.
    dialogs.queueAnswer(AnswerNo);
    dialogs.queueCancel();
    form->mnuOpenTileSet->trigger();
    EXPECT_EQ(dialogs.fileRequests().size(), 1u);

    // One offer from each of the two attempts, as the records were cleared after the change.
    ASSERT_EQ(dialogs.messages().size(), 2u);
    for (const MessageRequest& message : dialogs.messages()) {
        EXPECT_EQ(message.text, SaveOffer);
        EXPECT_EQ(message.icon, MsgIcon::Information);
        EXPECT_EQ(message.buttons, MsgButtons::YesNoCancel);
        EXPECT_EQ(message.title, QStringLiteral("INFO"));
    }
    EXPECT_EQ(form->State.TileSetPath, path);
    EXPECT_EQ(form->picTileSet->image(), picture);
    EXPECT_EQ(form->State.TileMapBytes()[0], 0x11);
    EXPECT_EQ(form->lblTileNr->text(), QStringLiteral("No. 001"));
    EXPECT_TRUE(editorEnabled());
}

// Only unsaved changes are offered a save: a fresh map, a map as saved, and
// a map undone back to its last save go straight to the file dialog.
TEST_F(TileSetLoadingTest, AMapWithoutUnsavedChangesIsNotOfferedASave)
{
    open(files.bmp(64, 64));
    // Tries to load and reports whether a message came up. The one queued cancel goes to whichever
    // dialog appears first, the offer or the file dialog, so no set is loaded and the map stays
    // for the next step.
    const auto offered = [&] {
        dialogs.clearRecords();
        dialogs.queueCancel();
        form->mnuOpenTileSet->trigger();
        return !dialogs.messages().empty();
    };
    EXPECT_FALSE(offered());
    EXPECT_EQ(dialogs.fileRequests().size(), 1u);

    changeFirstByte(0x2a);
    // Undoing the only change brings the map back to its unchanged state, so the history, and not
    // just the fact that something was edited, decides about the offer.
    form->mnuUndo->trigger();
    EXPECT_FALSE(offered());

    changeFirstByte(0x2a);
    ASSERT_TRUE(offered());
    EXPECT_EQ(dialogs.messages()[0].text, SaveOffer);
    EXPECT_TRUE(dialogs.fileRequests().empty()) << "the offer was cancelled";
}

TEST_F(TileSetLoadingTest, YesToTheOfferSavesTheMapFirst)
{
    open(files.bmp(64, 64));
    changeFirstByte(0x2a);
    dialogs.clearRecords();
    const QString mapPath = files.path("saved.raw");
    // Three dialogs follow each other: Yes to the offer, the path for the map, then the new tile
    // set.
    dialogs.queueAnswer(AnswerYes);
    dialogs.queueFile(mapPath);
    dialogs.queueFile(files.gif(64, 64));
    form->mnuOpenTileSet->trigger();

    QFile saved(mapPath);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QByteArray bytes = saved.readAll();
    ASSERT_EQ(bytes.size(), 1200);
    EXPECT_EQ(bytes[0], 0x2a);
    ASSERT_EQ(dialogs.messages().size(), 1u);  // the offer; the save reports in the status bar
    EXPECT_EQ(form->State.TileSetPath, files.path("64x64.gif"));
    // The saved file holds 0x2a while the map in memory is blank again, which shows that the save
    // came before the clearing.
    EXPECT_EQ(form->State.TileMapBytes()[0], 0);
}

TEST_F(TileSetLoadingTest, UnsavedMapWarningDecidesWhetherLoadingGoesOn)
{
    // Both runs say Yes to saving and then cancel the save dialog; they differ only in the answer
    // to the warning that follows.
    for (const int answer : {AnswerNo, AnswerYes}) {
        SCOPED_TRACE(answer);
        restartWindow();
        const QString first = files.bmp(64, 64);
        const QString second = files.png(64, 64);
        open(first);
        changeFirstByte(0x2a);
        dialogs.clearRecords();
        dialogs.queueAnswer(AnswerYes);
        dialogs.queueCancel();  // the save dialog
        dialogs.queueAnswer(answer);
        // After No the file dialog is not reached, so a file is queued only for the run that goes
        // on.
        if (answer == AnswerYes) {
            dialogs.queueFile(second);
        }
        form->mnuOpenTileSet->trigger();

        ASSERT_EQ(dialogs.messages().size(), 2u);
        const MessageRequest& warning = dialogs.messages()[1];
        EXPECT_EQ(warning.text, NotSaved);
        EXPECT_EQ(warning.icon, MsgIcon::Exclamation);
        EXPECT_EQ(warning.buttons, MsgButtons::YesNo);
        EXPECT_EQ(warning.title, QStringLiteral("WARNING"));
        EXPECT_FALSE(form->State.TileMapSaved);
        // No keeps the first set, Yes brings in the second although the map was not saved.
        EXPECT_EQ(form->State.TileSetPath, answer == AnswerYes ? second : first);
    }
}

TEST_F(TileSetLoadingTest, CaptionShowsLoadingUntilEveryWayOut)
{
    const QString base = form->State.BaseCaption;
    const QStringList expected = {base + QStringLiteral(" - Loading..."), base};
    // One path for each way out: a set that loads, one refused for its width of 100, and a file of
    // two bytes that cannot be decoded.
    const QString paths[] = {files.png(64, 64), files.png(100, 64), files.file("x.bmp", "BM")};
    for (const QString& path : paths) {
        SCOPED_TRACE(path.toStdString());
        // A new spy for each file records only the title changes of that load. Comparing the full
        // list also catches a title set too often or in the wrong order.
        QSignalSpy titles(form.get(), &QWidget::windowTitleChanged);
        open(path);
        QStringList seen;
        for (const QList<QVariant>& change : titles) {
            seen << change.at(0).toString();
        }
        EXPECT_EQ(seen, expected);
    }
}

TEST_F(TileSetLoadingTest, ExtensionIsMatchedWithoutRegardToCase)
{
    const QString png = files.file("SET.PNG", TileSetFixtures::PngBytes(TileSetFixtures::TilePattern(64, 32)));
    open(png);
    EXPECT_TRUE(dialogs.messages().empty());
    expectLoaded(png, {64, 32});

    // A DIB is a bitmap under another name.
    restartWindow();
    const QString dib = files.file("set.Dib", TileSetFixtures::BmpBytes(TileSetFixtures::TilePattern(32, 16)));
    open(dib);
    EXPECT_TRUE(dialogs.messages().empty());
    expectLoaded(dib, {32, 16});
}

// The ends are zero or negative and count steps of 8 pixels, the amount by which the picture moves
// to the left or up.
struct ScrollCase {
    int width;
    int height;
    int horizontalEnd;
    int verticalEnd;
};

TEST_F(TileSetLoadingTest, ScrollBarsReachTheLastColumnAndRow)
{
    // The vertical end grows by one per tile row above 168: 176 gives -1 and 256 gives -11. The
    // horizontal one is 0 at 240 but already -2 at 248, as it is counted from 232: (248 - 232) / 8
    // = 2.
    const ScrollCase cases[] = {
        {240, 168, 0, 0}, {248, 8, -2, 0}, {256, 256, -3, -11}, {128, 176, 0, -1}, {248, 128, -2, 0},
    };
    for (const ScrollCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        open(files.bmp(c.width, c.height));
        EXPECT_EQ(form->HTSScroll->farEnd(), c.horizontalEnd);
        EXPECT_EQ(form->VTSScroll->farEnd(), c.verticalEnd);
        // Enabling the editor enables the hidden bars too; they stay hidden.
        for (ScrollBar* bar : {form->HTSScroll, form->VTSScroll}) {
            // A bar is shown only when there is somewhere to scroll to, so an end of 0 means
            // hidden.
            const bool needed = bar->farEnd() < 0;
            EXPECT_EQ(bar->isVisible(), needed);
            EXPECT_TRUE(IsOwnEnabled(*bar));
        }
    }
}

TEST_F(TileSetLoadingTest, ScrollingMovesThePictureAndANarrowerRangeBringsItBack)
{
    open(files.bmp(256, 256));
    form->HTSScroll->setValue(-3);
    form->VTSScroll->setValue(-11);
    // Each step is 8 pixels: -3 * 8 = -24 and -11 * 8 = -88.
    EXPECT_EQ(form->picTileSet->pos(), QPoint(-24, -88));

    // The smaller set ends at -2 and -1, so the old values no longer fit and are pulled in to the
    // new ends, and the picture moves with them to -16,-8.
    open(files.bmp(248, 176));
    EXPECT_EQ(form->HTSScroll->value(), -2);
    EXPECT_EQ(form->VTSScroll->value(), -1);
    EXPECT_EQ(form->picTileSet->pos(), QPoint(-16, -8));

    open(files.bmp(128, 128));
    EXPECT_EQ(form->picTileSet->pos(), QPoint(0, 0));
}

TEST_F(TileSetLoadingTest, FilesThatCannotBeDecodedEndInInvalidPicture)
{
    // There is no known signature here, so the extension .bmp decides how the file is read. The
    // size bytes pass for 64 x 64, a size that would be accepted, which leaves the decoding itself
    // to fail.
    QByteArray notABitmap(200, 'x');
    notABitmap[18] = 64;  // the header's size says 64 x 64
    notABitmap[19] = 0;
    notABitmap[22] = 64;
    notABitmap[23] = 0;
    const QByteArray png = TileSetFixtures::PngBytes(TileSetFixtures::TilePattern(64, 64));
    const QByteArray bmp = TileSetFixtures::BmpBytes(TileSetFixtures::TilePattern(64, 64));
    const QByteArray gif = TileSetFixtures::GifBytes(TileSetFixtures::TilePattern(32, 8));
    struct BadFile {
        const char* name;
        QByteArray bytes;
    };
    const BadFile cases[] = {
        {"nodata.bmp", notABitmap},
        // The PNG loader cannot draw a file that ends after its header.
        {"truncated.png", png.left(33)},
        {"damaged.png", png.left(png.size() / 2)},
        {"empty.dib", QByteArray()},
        // Qt's readers would show what a cut-short file holds, black below.
        {"truncated.bmp", bmp.left(bmp.size() / 2)},
        {"truncated.gif", gif.left(gif.size() / 2)},
    };
    for (const BadFile& c : cases) {
        SCOPED_TRACE(c.name);
        // The window is kept between files, so the records are cleared to have one message per
        // file.
        dialogs.clearRecords();
        open(files.file(QLatin1String(c.name), c.bytes));
        expectInvalidPicture();
    }
}

TEST_F(TileSetLoadingTest, HeaderSizesBeyondSixteenBitsAreInvalid)
{
    QByteArray wideGif = TileSetFixtures::GifBytes(TileSetFixtures::TilePattern(8, 8));
    // GIF keeps its width at offsets 6 and 7 with the low byte first.
    wideGif[6] = 0x40;  // 40000 = 0x9C40
    wideGif[7] = static_cast<char>(0x9c);
    QByteArray wideBmp = TileSetFixtures::BmpBytes(TileSetFixtures::TilePattern(8, 8));
    wideBmp[18] = 0;
    // In a BMP the width starts at offset 18, also low byte first. 32768 is one more than a signed
    // 16-bit number can hold.
    wideBmp[19] = static_cast<char>(0x80);  // 32768
    struct WideFile {
        const char* name;
        QByteArray bytes;
    };
    const WideFile cases[] = {
        {"wide.png", pngHeaderOnly({32768, 8})},
        {"tall.png", pngHeaderOnly({8, 65536 + 64})},
        {"wide.gif", wideGif},
        {"wide.bmp", wideBmp},
    };
    for (const WideFile& c : cases) {
        SCOPED_TRACE(c.name);
        dialogs.clearRecords();
        open(files.file(QLatin1String(c.name), c.bytes));
        expectInvalidPicture();
    }
}

TEST_F(TileSetLoadingTest, TopDownBitmapCountsItsHeightByMagnitude)
{
    // A BMP whose rows run from the top stores its height as a negative number, here -48, and the
    // recorded height must be the plain 48.
    const QString path = files.topDownBmp(64, 48);
    open(path);
    EXPECT_TRUE(dialogs.messages().empty());
    EXPECT_EQ(form->State.TileSetHeight, 48);
    expectLoaded(path, {64, 48});
    // Comparing with the pattern itself shows that the rows were not turned upside down.
    EXPECT_EQ(form->picTileSet->image(), TileSetFixtures::TilePattern(64, 48));
}

TEST_F(TileSetLoadingTest, PictureWhoseSizeDisagreesWithTheHeaderIsInvalid)
{
    // Only the low 16 bits of the width are probed: 65600 reads as 64, and
    // the 8200 tiles of the picture would pass for 8.
    open(files.bmp(65600, 8));
    EXPECT_EQ(form->State.TileSetWidth, 64);
    // The message tells which check refused the set: 8200 tiles are over the 4BPP limit, yet the
    // answer is the invalid picture and not the tile count, because the probed 64 x 8 was within
    // bounds.
    expectInvalidPicture();
}

// The signature decides whenever it is one of the three; the extension only
// for a file without one.
TEST_F(TileSetLoadingTest, FileIsReadAsTheKindItsSignatureShows)
{
    const QImage pattern = TileSetFixtures::TilePattern(64, 32);
    const QByteArray png = TileSetFixtures::PngBytes(pattern);
    const QByteArray gif = TileSetFixtures::GifBytes(TileSetFixtures::TilePattern(32, 8));
    const QByteArray bmp = TileSetFixtures::BmpBytes(pattern);
    struct Renamed {
        const char* name;
        QByteArray bytes;
    };
    // The first three names have no image extension at all; in the other seven the extension names
    // a different kind than the content.
    const Renamed accepted[] = {
        {"set.tiles", png},
        {"set.pic", gif},
        {"set", bmp},
        {"bitmap.png", bmp},
        {"bitmap.gif", bmp},
        {"png.gif", png},
        {"png.bmp", png},
        {"png.dib", png},
        {"gif.png", gif},
        {"gif.bmp", gif},
    };
    for (const Renamed& c : accepted) {
        SCOPED_TRACE(c.name);
        restartWindow();
        const QString path = files.file(QLatin1String(c.name), c.bytes);
        open(path);
        EXPECT_TRUE(dialogs.messages().empty());
        // The size is read from the file because the GIF is 32 x 8 and the others are 64 x 32.
        expectLoaded(path, fileImage(path).size());
    }

    restartWindow();
    // Neither the first bytes nor the extension point to a picture, so nothing is left to choose a
    // reader by.
    open(files.file("notes.txt", "These are no pixels."));
    expectInvalidPicture();
}

// Whatever the dialog hands over under an image's name: the load returns
// at once with "Invalid picture!", the map stays as it was and the path
// is left as it was found.
TEST_F(TileSetLoadingTest, HostilePathsEndInInvalidPictureAtOnce)
{
    const QImage pattern = TileSetFixtures::TilePattern(64, 32);
    // The order must match the extensions below, since both arrays are indexed by e.
    const QByteArray good[] = {TileSetFixtures::PngBytes(pattern), TileSetFixtures::BmpBytes(pattern),
                               TileSetFixtures::GifBytes(TileSetFixtures::TilePattern(32, 8))};
    const char* const extensions[] = {".png", ".bmp", ".gif"};
    HostileFiles hostile;
    for (std::size_t e = 0; e < std::size(extensions); ++e) {
        const std::vector<std::uint8_t> bytes(good[e].begin(), good[e].end());
        for (const HostileKind kind : kHostileKinds) {
            const std::string name = std::string(NameOf(kind)) + extensions[e];
            SCOPED_TRACE(name);
            const std::string path = hostile.Make(kind, name, bytes, bytes.size() / 2);
            if (path.empty()) {
                // An empty path means that this kind could not be created. That is accepted only
                // for FailingRead; for another kind the test ends here instead of silently
                // skipping it.
                ASSERT_EQ(kind, HostileKind::FailingRead) << "the platform could not make it";
                continue;
            }
            restartWindow();
            // A good set is loaded first, so there is a map to preserve and an enabled editor that
            // the failing load has to switch off.
            open(files.png(64, 64));
            const std::vector<std::uint8_t> map = form->State.TileMapBytes();
            const QImage mapPicture = form->picTileMap->image();
            dialogs.clearRecords();

            // The load runs inside the timing helper, so a path that blocks the reader shows up as
            // a time over the limit checked next.
            const auto took = TimeFreeingFifo(path, [&] { open(QFile::decodeName(path.c_str())); });
            EXPECT_LT(took.count(), 1000);
            // The map has no changes: no offer to save it.
            ASSERT_EQ(dialogs.messages().size(), 1u);
            const MessageRequest& refusal = dialogs.messages()[0];
            EXPECT_EQ(refusal.text, InvalidPicture);
            EXPECT_EQ(refusal.icon, MsgIcon::Stop);
            EXPECT_EQ(refusal.buttons, MsgButtons::OK);
            EXPECT_EQ(refusal.title, QStringLiteral("QUIL"));
            EXPECT_TRUE(form->State.TileSetPath.isEmpty());
            EXPECT_FALSE(editorEnabled());
            EXPECT_FALSE(form->picTileSet->hasPicture());
            EXPECT_EQ(form->windowTitle(), form->State.BaseCaption);
            EXPECT_EQ(form->State.TileMapBytes(), map);
            EXPECT_EQ(form->picTileMap->image(), mapPicture);
            // The path is examined after the load: a dangling link must still lead nowhere, so its
            // target was not created, a fifo or folder must not have become a file, and the
            // remaining kinds must still be regular files.
            EXPECT_EQ(ExaminePath(path), kind == HostileKind::DanglingLink ? PathKind::Missing
                                         : kind == HostileKind::Fifo || kind == HostileKind::Folder
                                             ? PathKind::Other
                                             : PathKind::Regular);
        }
    }
}

}  // namespace
}  // namespace quil
