/*
 * Drives File > Import Image... from the picture to the map on show and compares what the editor
 * displays with the picture in console colours. Changes to frmImport and answers for the other
 * dialogs are queued first, then the command runs, then the recorded messages, file requests and
 * form state are checked. Besides plain imports, the tests cover pictures the dialog refuses, the
 * counts it shows for its options, the choice of the transparent colour, files that exist or
 * cannot be written, and an import that changes the colour mode.
 */
#include "ConvertTest.h"
#include "TestPictures.h"

#include "convertgui/frmImport.h"
#include "palette/ConsoleColour.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>

#include "platform/PictureArea.h"
#include "tilemap/MapHistory.h"

namespace quil {
namespace {

struct ImportCase {
    // Becomes the end of the gtest name, so it must be unique and made of letters, digits and
    // underscores.
    const char* name;
    // A function rather than a QImage, so that the picture is made when its test runs and not
    // during static initialisation.
    QImage (*picture)();
    // The ending decides whether writePicture saves a PNG or a BMP.
    const char* file;
    int modeIndex;  // in frmImport's mode list
    bool fourBpp;
};

const ImportCase kImportCases[] = {
    {"BanksAndFlips", [] { return BankedPicture(12, 8, 20, 3, 1); }, "banks.png", 0, true},
    {"FromABitmap", [] { return BankedPicture(9, 5, 12, 2, 2); }, "bitmap.bmp", 0, true},
    {"EightBpp", [] { return ManyColourPicture(10, 6, 30, 120, 3); }, "many.png", 1, false},
    {"IndexedKeepsItsBanks", [] { return IndexedPicture(8, 8, 4); }, "indexed.png", 0, true},
};

class ImportCaseTest : public ConvertTest, public ::testing::WithParamInterface<ImportCase> {};

TEST_P(ImportCaseTest, TheMapShowsThePictureInConsoleColours)
{
    const ImportCase& c = GetParam();
    const QImage picture = c.picture();
    // Capturing by reference is fine here because the change runs inside importPicture, while `c`
    // is still in scope.
    onImportDialog([&](frmImport& dialog) { dialog.cmbMode->setCurrentIndex(c.modeIndex); });
    importPicture(writePicture(picture, QLatin1String(c.file)), QStringLiteral("out"));

    EXPECT_TRUE(dialogs.messages().empty());
    // One request opens the picture and one names the output; the suggested name comes from the
    // picture's, as in banks.png to banks_tiles.
    ASSERT_EQ(dialogs.fileRequests().size(), 2u);
    EXPECT_EQ(dialogs.fileRequests()[0].title, QStringLiteral("Import an Image..."));
    EXPECT_EQ(dialogs.fileRequests()[1].kind, FileDialogRequest::Kind::Save);
    EXPECT_EQ(dialogs.fileRequests()[1].fileName, QFileInfo(QLatin1String(c.file)).completeBaseName() + "_tiles");
    for (const char* suffix : {".png", ".bin", ".pal"})
        EXPECT_TRUE(QFileInfo::exists(path(QStringLiteral("out") + QLatin1String(suffix)))) << suffix;
    EXPECT_EQ(form->State.TileSetPath, path(QStringLiteral("out.png")));
    EXPECT_EQ(form->State.TileMapPath, path(QStringLiteral("out.bin")));
    EXPECT_EQ(form->Is4BPP(), c.fourBpp);
    EXPECT_EQ(form->Map().width(), picture.width() / 8);
    EXPECT_EQ(form->Map().height(), picture.height() / 8);
    EXPECT_TRUE(form->mnuPaletteColours->isChecked());
    // The import has already written the map to out.bin, so it must not count as an unsaved
    // change.
    EXPECT_FALSE(form->History->IsChanged());
    EXPECT_EQ(shownMap(), InConsoleColours(picture));
}

INSTANTIATE_TEST_SUITE_P(Pictures, ImportCaseTest, ::testing::ValuesIn(kImportCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Two colour groups in one cell: 16 colours besides the background.
QImage SeventeenColoursInACell()
{
    QImage picture(16, 8, QImage::Format_RGB32);
    picture.fill(qRgb(0, 0, 0));
    // Pixels 0 to 7 go to row 1 and 8 to 15 to row 2, columns 0 to 7, so they share the left cell.
    // The reds 8, 16 ... 128 are 1 to 16 in 5 bits, so the colours stay distinct on the console
    // and exceed the limit of 15 by one.
    for (int i = 0; i < 16; ++i) picture.setPixel(i % 8, 1 + i / 8, qRgb(8 * i + 8, 100, 40));
    return picture;
}

TEST_F(ConvertTest, ARefusedPictureShowsWhyAndWritesNothing)
{
    struct Refusal {
        QImage picture;
        QString text;
    };
    // One picture for each limit: 16 colours where 15 fit, a width of 20 that is no multiple of 8,
    // and 80 x 60 = 4800 cells against 4096.
    const Refusal refusals[] = {
        {SeventeenColoursInACell(),
         QStringLiteral("The cell at column 0, row 0 has 16 colours besides the transparent one; "
                        "a 4BPP cell holds at most 15.")},
        {QImage(20, 16, QImage::Format_RGB32),
         QStringLiteral("The picture is 20 x 16 pixels; its width and height must be multiples of 8.")},
        {BankedPicture(80, 60, 8, 1, 5), QStringLiteral("The map has 4800 cells; the editor holds at most 4096.")},
    };
    for (const Refusal& refusal : refusals) {
        dialogs.clearRecords();
        // Starts as true so that the check below fails if the dialog never opens.
        bool okEnabled = true;
        onImportDialog([&](frmImport& dialog) { okEnabled = dialog.cmdButtons->button(QDialogButtonBox::Ok)->isEnabled(); });
        // Only the picture is queued, as a refused import must end before it asks for an output
        // name.
        dialogs.queueFile(writePicture(refusal.picture, QStringLiteral("refused.png")));
        form->mnuImportImage->trigger();
        EXPECT_EQ(importCounts.toStdString(), refusal.text.toStdString());
        EXPECT_TRUE(dialogs.messages().empty());
        EXPECT_FALSE(okEnabled);
        EXPECT_EQ(dialogs.fileRequests().size(), 1u) << "no save dialog";
        EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("out.png"))));
        EXPECT_TRUE(form->State.TileSetPath.isEmpty());
    }
}

TEST_F(ConvertTest, TheCountsFollowTheOptions)
{
    const QImage picture = BankedPicture(12, 8, 20, 3, 6);
    // Filled while the dialog is open, one entry for each call of note(): the options as they
    // open, no flip merging, no merging at all, the second mode, and last the settings the import
    // is made with.
    QStringList counts;
    QList<bool> flipsEnabled;
    onImportDialog([&](frmImport& dialog) {
        const auto note = [&] {
            counts << dialog.lblCounts->text();
            flipsEnabled << dialog.chkMergeFlipped->isEnabled();
        };
        note();
        dialog.chkMergeFlipped->setChecked(false);
        note();
        dialog.chkMergeIdentical->setChecked(false);
        note();
        dialog.cmbMode->setCurrentIndex(1);
        note();
        // Returns to 4BPP with merging on, but without the empty tile and with a sheet 4 tiles
        // wide; the checks on picTileSet below rely on these values.
        dialog.cmbMode->setCurrentIndex(0);
        dialog.chkMergeIdentical->setChecked(true);
        dialog.chkMergeFlipped->setChecked(true);
        dialog.chkEmptyTile->setChecked(false);
        dialog.txtTileSetWidth->setValue(4);
        note();
    });
    importPicture(writePicture(picture, QStringLiteral("options.png")), QStringLiteral("out"));

    ASSERT_EQ(counts.size(), 5);
    const QRegularExpression tiles(QStringLiteral("^12 x 8 cells: (\\d+) tiles \\((\\d+) cells merged\\)"));
    QList<int> tileCounts;
    for (qsizetype i = 0; i < counts.size(); ++i) {
        const QRegularExpressionMatch match = tiles.match(counts[i]);
        ASSERT_TRUE(match.hasMatch()) << counts[i].toStdString();
        tileCounts << match.captured(1).toInt();
        // The 12 x 8 map has 96 cells, and the stored empty tile adds one to the sum of tiles and
        // merged cells. The last note was taken with that tile switched off, so its sum is 96 and
        // not 97.
        const int emptyTile = i == 4 ? 0 : 1;
        EXPECT_EQ(match.captured(1).toInt() + match.captured(2).toInt(), 96 + emptyTile)
            << "every cell is a stored tile or merged, beside the empty tile";
    }
    EXPECT_LT(tileCounts[0], tileCounts[1]) << "flipped copies merged";
    EXPECT_LT(tileCounts[1], tileCounts[2]) << "identical copies merged";
    // With no merging there is one tile for each of the 96 cells, plus the empty tile.
    EXPECT_EQ(tileCounts[2], 97);
    EXPECT_TRUE(counts[0].contains(QStringLiteral(" banks, ")));
    EXPECT_FALSE(counts[3].contains(QStringLiteral("banks"))) << "8BPP has none";
    // The fourth note was taken in the second mode, where the box for flipped copies is disabled.
    EXPECT_EQ(flipsEnabled, (QList<bool>{true, true, true, false, true}));

    EXPECT_EQ(form->picTileSet->image().width(), 32);
    // The tiles fill rows of 4, and the last row may be partly empty: 21 tiles need (21 + 3) / 4 =
    // 6 rows, or 48 pixels.
    EXPECT_EQ(form->picTileSet->image().height(), (tileCounts[4] + 3) / 4 * 8);
    EXPECT_EQ(shownMap(), InConsoleColours(picture));
}

TEST_F(ConvertTest, AChosenTransparentColourBecomesColourZero)
{
    // Ten colours and the background: one of them may be transparent instead.
    const QImage picture = ManyColourPicture(6, 4, 6, 10, 7);
    // Moves one pixel to the right when (8, 8) has the same colour as the top left corner, since
    // the test is after a colour other than the one already preset.
    const QRgb chosen = picture.pixel(8, 8) == picture.pixel(0, 0) ? picture.pixel(9, 8) : picture.pixel(8, 8);
    QString before, after;
    onImportDialog([&](frmImport& dialog) {
        before = dialog.cmdTransparent->text();
        // Has to be queued before the click, which opens the colour dialog and takes the answer at
        // once.
        dialogs.queueColour(QColor::fromRgb(chosen));
        dialog.cmdTransparent->click();
        after = dialog.cmdTransparent->text();
    });
    importPicture(writePicture(picture, QStringLiteral("transparent.png")), QStringLiteral("out"));

    EXPECT_EQ(before, QStringLiteral("#030502"));
    // QColor::name() gives lower-case hex digits, while the button shows capitals.
    EXPECT_EQ(after, QColor::fromRgb(chosen).name().toUpper());
    ASSERT_EQ(dialogs.colourRequests().size(), 1u);
    EXPECT_EQ(dialogs.colourRequests()[0].initial, QColor::fromRgb(qRgb(3, 5, 2)));
    QFile pal(path(QStringLiteral("out.pal")));
    ASSERT_TRUE(pal.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromLatin1(pal.readAll()).split(QStringLiteral("\r\n"));
    ASSERT_GT(lines.size(), 3);
    const QColor expected = QColor::fromRgb(ConsoleColour(qRed(chosen), qGreen(chosen), qBlue(chosen)));
    EXPECT_EQ(lines[3], QStringLiteral("%1 %2 %3").arg(expected.red()).arg(expected.green()).arg(expected.blue()));
    // Another colour in place 0 changes indices and palette but not what the map shows.
    EXPECT_EQ(shownMap(), InConsoleColours(picture));
}

TEST_F(ConvertTest, AFailedWriteLeavesNoFile)
{
    // A folder named out.pal makes writing a file of that name fail. It also counts as an existing
    // file, so the import first asks whether to replace it, and the queued Yes answers that.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("out.pal")));
    dialogs.queueAnswer(AnswerYes);
    importPicture(writePicture(BankedPicture(4, 4, 4, 1, 8), QStringLiteral("picture.png")), QStringLiteral("out"));

    ASSERT_EQ(dialogs.messages().size(), 2u);
    EXPECT_EQ(dialogs.messages()[0].title, QStringLiteral("Replace Files"));
    const MessageRequest& failure = dialogs.messages()[1];
    EXPECT_EQ(failure.text, QStringLiteral("Cannot write \"%1\".\nNo file was written.").arg(path(QStringLiteral("out.pal"))));
    EXPECT_EQ(failure.icon, MsgIcon::Stop);
    EXPECT_EQ(failure.buttons, MsgButtons::OK);
    EXPECT_EQ(failure.title, QStringLiteral("ERROR"));
    // The other two outputs must be gone as well: the import leaves either three files or none.
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("out.png"))));
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("out.bin"))));
    EXPECT_TRUE(form->State.TileSetPath.isEmpty());
}

TEST_F(ConvertTest, FilesThereAlreadyAreReplacedOnlyWhenTheUserSaysSo)
{
    const QString picture = writePicture(BankedPicture(4, 4, 4, 1, 9), QStringLiteral("picture.png"));
    QFile old(path(QStringLiteral("out.bin")));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old");
    old.close();

    // No answer is queued for this first import, and without a Yes the old file must keep its 3
    // bytes.
    importPicture(picture, QStringLiteral("out"));
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0].text,
              QStringLiteral("These files exist already:\nout.bin\nDo you want to replace them?"));
    EXPECT_EQ(dialogs.messages()[0].icon, MsgIcon::Exclamation);
    EXPECT_EQ(dialogs.messages()[0].buttons, MsgButtons::YesNo);
    EXPECT_EQ(QFileInfo(old).size(), 3);
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("out.png"))));

    dialogs.queueAnswer(AnswerYes);
    importPicture(picture, QStringLiteral("out"));
    // 4 x 4 cells at 2 bytes an entry make 32 bytes. The QFileInfo is built anew here, so it does
    // not report the size seen earlier.
    EXPECT_EQ(QFileInfo(old).size(), 32);
    EXPECT_EQ(form->State.TileMapPath, path(QStringLiteral("out.bin")));
}

TEST_F(ConvertTest, ImportingIntoTheOtherModeGoesThroughTheModeSwitch)
{
    // Leaves a 4BPP map open, so that the 8BPP import below has a mode to switch from.
    importPicture(writePicture(BankedPicture(4, 4, 4, 1, 10), QStringLiteral("first picture.png")), QStringLiteral("first"));
    ASSERT_TRUE(form->Is4BPP());
    dialogs.clearRecords();

    const QImage picture = ManyColourPicture(6, 6, 10, 50, 11);
    dialogs.queueAnswer(AnswerYes);  // clear the map for the mode switch
    onImportDialog([](frmImport& dialog) { dialog.cmbMode->setCurrentIndex(1); });
    importPicture(writePicture(picture, QStringLiteral("second picture.png")), QStringLiteral("second"));

    // The cleared map has nothing unsaved, so the tile set load offers no save.
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0].title, QStringLiteral("Warning!"));
    EXPECT_FALSE(form->Is4BPP());
    EXPECT_EQ(form->State.TileSetPath, path(QStringLiteral("second.png")));
    EXPECT_EQ(shownMap(), InConsoleColours(picture));
}

}  // namespace
}  // namespace quil
