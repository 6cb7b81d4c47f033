/*
 * Saves and opens project files against a small game folder built in a temporary directory, and
 * checks what the window shows, asks and writes. The fixture lays the folder out before each test.
 * The tests then write a project by hand or save one through the menu, open it by path, menu or
 * drop, and compare the window's state with the bytes the fixture kept. Dialogs are scripted: an
 * answer is queued before the command that needs it, and messages pile up until a test clears
 * them, so counts of messages depend on that order.
 */
#include "support/FormTest.h"
#include "support/TileSetFixtures.h"

#include "app/CommandLine.h"
#include "app/FileHistory.h"
#include "tilemap/MapFileStatus.h"
#include "app/ProjectCommands.h"
#include "app/ViewZoom.h"
#include "platform/PictureArea.h"
#include "project/ProjectReader.h"
#include "tilemap/MapHistory.h"
#include "window/PaletteColours.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QLabel>
#include <QMimeData>
#include <QStatusBar>
#include <QTest>
#include <QUrl>

namespace quil {
namespace {

// Colour i is written as red i * 16, green 0, blue 255 - i, so colour 3 reads "48 0 252". All
// sixteen differ, which lets a lost or shifted entry show up.
QByteArray JascPalette()
{
    QByteArray text = "JASC-PAL\r\n0100\r\n16\r\n";
    for (int i = 0; i < 16; ++i) text += QByteArray::number(i * 16) + " 0 " + QByteArray::number(255 - i) + "\r\n";
    return text;
}

// A game's folder: a tile set, a 30 x 20 map of tiles 0 to 63 and a palette,
// each in a folder of its own.
class ProjectCommandsTest : public FormTest {
protected:
    // The folders must exist before the copy and the writes, since neither creates a missing
    // folder. A fatal failure here makes GoogleTest skip the test body.
    void SetUp() override
    {
        FormTest::SetUp();
        ASSERT_TRUE(root.isValid());
        game = root.filePath(QStringLiteral("game"));
        for (const char* sub : {"gfx", "maps", "pal"}) ASSERT_TRUE(QDir().mkpath(game + QLatin1Char('/') + sub));
        ASSERT_TRUE(QFile::copy(tileSets.bmp(128, 128), In(QStringLiteral("gfx/tiles.bmp"))));
        // Each cell takes two bytes, the tile number and then a zero: cell 65 becomes 01 00. The
        // 600 cells make 1200 bytes.
        for (int cell = 0; cell < 600; ++cell) map.append(static_cast<char>(cell % 64)).append('\0');
        Write(In(QStringLiteral("maps/title.raw")), map);
        Write(In(QStringLiteral("pal/bg.pal")), JascPalette());
    }

    // Reads the folder at the time of the call, so once a test points it at a moved folder the
    // same names lead to the new place.
    QString In(const QString& name) const { return game + QLatin1Char('/') + name; }
    // Replaces a file's whole content; the QFile closes on return, so the bytes are there for the
    // next reader. A failed assertion leaves only this helper, and the calling test runs on.
    static void Write(const QString& path, const QByteArray& bytes)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // A file that can't be opened gives an empty array, the same as an empty file.
    static QByteArray Read(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // Copies the bytes, so a result kept by a test does not change when the window's map does.
    QByteArray MapBytes() const
    {
        return QByteArray(reinterpret_cast<const char*>(form->State.TileMapBytes().data()),
                          static_cast<qsizetype>(form->State.TileMapBytes().size()));
    }

    // The game's files opened through their commands, shown at zoom 2 with
    // the grid.
    void OpenTheGame()
    {
        // A triggered command runs before trigger() returns, so its file name has to be queued
        // first. The closing assertions make sure that later checks start from a map loaded whole
        // and without complaints.
        OpenTileSet(*form, dialogs, In(QStringLiteral("gfx/tiles.bmp")));
        dialogs.queueFile(In(QStringLiteral("pal/bg.pal")));
        form->mnuOpenPalette->trigger();
        dialogs.queueFile(In(QStringLiteral("maps/title.raw")));
        form->mnuOpenTileMap->trigger();
        SetViewZoom(*form, 2);
        form->mnuShowGrid->setChecked(true);
        ASSERT_EQ(MapBytes(), map);
        ASSERT_TRUE(dialogs.messages().empty());
    }

    // Expects exactly one message since the records were last cleared, so callers with earlier
    // messages clear them first. The reason is appended after arg() has run, which keeps a percent
    // sign in it from being taken for a placeholder.
    void ExpectRefused(const QString& project, const QString& why)
    {
        ASSERT_EQ(dialogs.messages().size(), 1u);
        const MessageRequest& message = dialogs.messages()[0];
        EXPECT_EQ(message.text, QStringLiteral("The project \"%1\" couldn't be opened.\n").arg(project) + why);
        EXPECT_EQ(message.icon, MsgIcon::Stop);
        EXPECT_EQ(message.buttons, MsgButtons::OK);
        EXPECT_EQ(message.title, QStringLiteral("ERROR"));
    }

    TileSetFixtures tileSets;
    // Removes the whole folder tree when the fixture is destroyed.
    QTemporaryDir root;
    QString game;
    // What title.raw holds on disk; tests compare the open map with it to tell a loaded map from a
    // painted or missing one.
    QByteArray map;
};

// Saved, the whole folder moved elsewhere, opened in a fresh window: the
// same files open, found beside the project.
TEST_F(ProjectCommandsTest, ASavedProjectOpensFromAMovedFolder)
{
    OpenTheGame();
    dialogs.queueFile(In(QStringLiteral("title.quilproj")));
    form->mnuSaveProject->trigger();
    EXPECT_TRUE(dialogs.messages().empty());
    EXPECT_EQ(form->statusBar()->currentMessage(), QStringLiteral("Project was saved successfully!"));
    const QByteArray text = Read(In(QStringLiteral("title.quilproj")));
    EXPECT_TRUE(text.contains("\"tileSet\": \"gfx/tiles.bmp\"")) << text.toStdString();
    EXPECT_FALSE(text.contains("mapSize")) << "the map file's length tells its size";

    const QString moved = root.filePath(QStringLiteral("moved"));
    // After the rename the old paths lead nowhere, so a project that stored absolute paths could
    // not find its files.
    ASSERT_TRUE(QDir().rename(game, moved));
    game = moved;
    restartWindow();
    // Zoom and grid are set to the opposite of what was saved. Without this, the 2 and the check
    // mark expected below could be left over from the window instead of coming from the project.
    SetViewZoom(*form, 1);
    form->mnuShowGrid->setChecked(false);
    dialogs.clearRecords();
    // Taken as a copy, because opening the project changes the list.
    const std::vector<RecentFile> recentBefore = HistoryOf(*form).Recent();
    OpenProjectFile(*form, In(QStringLiteral("title.quilproj")));

    EXPECT_TRUE(dialogs.messages().empty());
    EXPECT_TRUE(dialogs.fileRequests().empty());
    EXPECT_EQ(form->State.TileSetPath, In(QStringLiteral("gfx/tiles.bmp")));
    EXPECT_EQ(form->picTileSet->pictureWidth(), 128);
    EXPECT_EQ(MapBytes(), map);
    EXPECT_EQ(form->MapFile->Path(), In(QStringLiteral("maps/title.raw")));
    EXPECT_EQ(HistoryOf(*form).LastOpened(FileKind::Palette), In(QStringLiteral("pal/bg.pal")));
    EXPECT_EQ(form->picTileMap->zoom(), 2);
    // The status bar tells the zoom the map is shown at at once.
    EXPECT_EQ(form->findChild<QLabel*>(QStringLiteral("lblStatusZoom"))->text(), QStringLiteral("200%"));
    EXPECT_TRUE(form->mnuShowGrid->isChecked());
    EXPECT_FALSE(form->History->IsChanged());
    ASSERT_FALSE(HistoryOf(*form).Recent().empty());
    EXPECT_EQ(HistoryOf(*form).Recent()[0].kind, FileKind::Project);
    // The project's own files do not push the user's others out of the list.
    std::vector<RecentFile> others(HistoryOf(*form).Recent().begin() + 1, HistoryOf(*form).Recent().end());
    // The project's own entry is erased from both lists by value, so they compare equal whether or
    // not it was listed before. The comparison also covers the order of the remaining entries.
    std::erase(others, HistoryOf(*form).Recent()[0]);
    std::vector<RecentFile> othersBefore = recentBefore;
    std::erase(othersBefore, HistoryOf(*form).Recent()[0]);
    EXPECT_EQ(others, othersBefore);
}

// Palettes loaded into several banks come back into the same banks.
TEST_F(ProjectCommandsTest, EachPaletteFileComesBackIntoItsBank)
{
    OpenTheGame();
    Write(In(QStringLiteral("pal/title.pal")), JascPalette());
    // The bank chosen here decides where the next palette goes, so it must be set before the
    // command is triggered.
    form->cmbPal->setCurrentIndex(13);
    dialogs.queueFile(In(QStringLiteral("pal/title.pal")));
    form->mnuOpenPalette->trigger();
    dialogs.queueFile(In(QStringLiteral("title.quilproj")));
    form->mnuSaveProject->trigger();
    const PaletteBanks saved = form->Palette->banks();
    // Guards the comparison below: had the palette not reached bank 13, saved and reopened banks
    // could still agree.
    ASSERT_EQ(saved.origin(13).source, BankSource::File);

    restartWindow();
    dialogs.clearRecords();
    OpenProjectFile(*form, In(QStringLiteral("title.quilproj")));
    EXPECT_TRUE(dialogs.messages().empty());
    // Compared bank by bank first, so that a failure names the bank; the comparison of the whole
    // then covers the colours too.
    for (int bank = 0; bank < kBanks; ++bank)
        EXPECT_EQ(form->Palette->banks().origin(bank), saved.origin(bank)) << bank;
    EXPECT_EQ(form->Palette->banks(), saved);
}

// A size the length cannot tell, and 8BPP mode, come back from the project.
TEST_F(ProjectCommandsTest, TheModeAndAnUnguessedSizeComeFromTheProject)
{
    // In this mode a cell takes one byte, so 400 bytes fill 40 x 10 cells, shown as 320 x 80
    // pixels. Read at two bytes a cell they would make only 200 cells.
    Write(In(QStringLiteral("maps/wide.raw")), map.left(40 * 10));
    Write(In(QStringLiteral("wide.quilproj")), R"({"tileSet": "gfx/tiles.bmp", "map": "maps/wide.raw",
        "mode": "8bpp", "mapSize": {"width": 40, "height": 10}})");
    OpenTileSet(*form, dialogs, In(QStringLiteral("gfx/tiles.bmp")));
    dialogs.clearRecords();
    OpenProjectFile(*form, In(QStringLiteral("wide.quilproj")));
    // The streamed text is evaluated only when the expectation fails, so the first message is not
    // looked up in an empty list.
    EXPECT_TRUE(dialogs.messages().empty()) << dialogs.messages()[0].text.toStdString();
    EXPECT_FALSE(form->Is4BPP());
    EXPECT_EQ(form->picTileMap->pictureWidth(), 40 * 8);
    EXPECT_EQ(form->picTileMap->pictureHeight(), 10 * 8);
    EXPECT_EQ(MapBytes(), map.left(400));
}

// A project that is no valid project changes nothing, and says why.
TEST_F(ProjectCommandsTest, AnInvalidProjectIsRefusedAndNothingChanges)
{
    OpenTheGame();
    const struct {
        const char* name;
        QByteArray text;
        QString why;
    } cases[] = {
        {"bank", "{\"tileSet\": \"gfx/tiles.bmp\",\n\"palettes\": [\n{\"file\": \"pal/bg.pal\", \"bank\": 16}]}",
         QStringLiteral("Line 3, field \"palettes[0].bank\": must be a whole number from 0 to 15.")},
        {"syntax", "{\"map\": \"maps/title.raw\",\n}", 
         QStringLiteral("Line 2: syntax error while parsing object key - unexpected '}'; expected string literal.")},
        {"deep", QByteArray(40, '[') + QByteArray(40, ']'), QStringLiteral("Line 1: nested too deeply.")},
        {"several megabytes", "{\"map\": \"" + QByteArray(3 << 20, 'a') + "\"}",
         QStringLiteral("Line 1: the file is too long (more than 1024 KiB).")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString project = In(QStringLiteral("bad.quilproj"));
        Write(project, c.text);
        // Cleared on each round, as the refusal check accepts one message only. The window is not
        // reset between rounds, so a change made by one bad project would also show in the rounds
        // after it.
        dialogs.clearRecords();
        OpenProjectFile(*form, project);
        ExpectRefused(project, c.why);
        EXPECT_EQ(form->State.TileSetPath, In(QStringLiteral("gfx/tiles.bmp")));
        EXPECT_EQ(MapBytes(), map);
        EXPECT_EQ(form->picTileMap->zoom(), 2);
    }
    // A path with no file behind it is refused with the same opening words, but the reason has no
    // line or field to point to.
    dialogs.clearRecords();
    const QString missing = In(QStringLiteral("none.quilproj"));
    OpenProjectFile(*form, missing);
    ExpectRefused(missing, QStringLiteral("It can't be read."));
}

// A missing palette costs only that palette: one warning names its full path, and the tile set and
// map still load. Nothing was opened beforehand, so both can only have come from the project.
TEST_F(ProjectCommandsTest, AMissingFileIsNamedAndTheRestOpens)
{
    Write(In(QStringLiteral("part.quilproj")), R"({"tileSet": "gfx/tiles.bmp", "map": "maps/title.raw",
        "palettes": [{"file": "pal/gone.pal", "bank": 1}]})");
    OpenProjectFile(*form, In(QStringLiteral("part.quilproj")));
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0].text,
              QStringLiteral("The file \"%1\" named by the project can't be found.\nThe rest of the project is opened.")
                  .arg(In(QStringLiteral("pal/gone.pal"))));
    EXPECT_EQ(dialogs.messages()[0].icon, MsgIcon::Exclamation);
    EXPECT_EQ(dialogs.messages()[0].title, QStringLiteral("WARNING"));
    EXPECT_EQ(form->State.TileSetPath, In(QStringLiteral("gfx/tiles.bmp")));
    EXPECT_EQ(MapBytes(), map);
}

// An unreadable tile set is reported with its reason and the rest loads. The project's name for it
// is kept apart from the path of the tile set on show, so saving again does not swap one for the
// other.
TEST_F(ProjectCommandsTest, ATileSetThatCannotBeReadIsNamedAndTheRestOpens)
{
    OpenTheGame();
    // The first 100 bytes of a good picture: the file exists, so this takes the path for
    // unreadable files and not the one for missing files.
    const QByteArray cut = Read(In(QStringLiteral("gfx/tiles.bmp"))).left(100);
    Write(In(QStringLiteral("gfx/cut.bmp")), cut);
    Write(In(QStringLiteral("cut.quilproj")), R"({"tileSet": "gfx/cut.bmp", "map": "maps/title.raw",
        "palettes": [{"file": "pal/bg.pal"}]})");
    dialogs.clearRecords();
    OpenProjectFile(*form, In(QStringLiteral("cut.quilproj")));
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0].text,
              QStringLiteral("The tile set \"%1\" named by the project can't be opened.\n"
                             "The picture is cut short or its header can't be read.\n"
                             "The rest of the project is opened.")
                  .arg(In(QStringLiteral("gfx/cut.bmp"))));
    EXPECT_EQ(dialogs.messages()[0].icon, MsgIcon::Exclamation);
    EXPECT_EQ(Read(In(QStringLiteral("gfx/cut.bmp"))), cut);
    EXPECT_EQ(form->State.ProjectPath, In(QStringLiteral("cut.quilproj")));

    // The tile set open before stays shown; saved again, the project still
    // names its own.
    EXPECT_EQ(form->State.TileSetPath, In(QStringLiteral("gfx/tiles.bmp")));
    // Saved into the same folder, so the relative names stay comparable with those in
    // cut.quilproj.
    dialogs.queueFile(In(QStringLiteral("again.quilproj")));
    form->mnuSaveProject->trigger();
    const ProjectRead again = ReadProject(Read(In(QStringLiteral("again.quilproj"))).toStdString());
    ASSERT_TRUE(again.project);
    EXPECT_EQ(again.project->tileSet, "gfx/cut.bmp");
    EXPECT_EQ(again.project->map, "maps/title.raw");

    // Once the user opens a tile set, that one is the layer's.
    OpenTileSet(*form, dialogs, In(QStringLiteral("gfx/tiles.bmp")));
    dialogs.queueFile(In(QStringLiteral("again.quilproj")));
    form->mnuSaveProject->trigger();
    const ProjectRead chosen = ReadProject(Read(In(QStringLiteral("again.quilproj"))).toStdString());
    ASSERT_TRUE(chosen.project);
    EXPECT_EQ(chosen.project->tileSet, "gfx/tiles.bmp");
}

// Unsaved edits come first; Cancel opens nothing, the menu asks before its dialog.
TEST_F(ProjectCommandsTest, UnsavedChangesAreAskedAboutFirst)
{
    OpenTheGame();
    // At zoom 2 a map cell is 16 pixels wide, so the click at (20, 20) lands in column 1, row 1:
    // cell 31, holding tile 31. The tile picked comes from the first row of 16, so painting it
    // must change the map.
    QTest::mouseClick(form->picTileSet, Qt::LeftButton, Qt::NoModifier, QPoint(40, 0));
    QTest::mouseClick(form->picTileMap, Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    const QByteArray painted = MapBytes();
    ASSERT_NE(painted, map);
    Write(In(QStringLiteral("title.quilproj")), R"({"tileSet": "gfx/tiles.bmp", "map": "maps/title.raw"})");
    dialogs.clearRecords();
    dialogs.queueAnswer(AnswerCancel);
    // Goes through the menu, because only there could a file dialog follow; the empty list of file
    // requests shows that Cancel stopped the command before it.
    form->mnuOpenProject->trigger();
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0].text,
              QStringLiteral("The TileMap has changes that were not saved.\n"
                             "Do you want to save the TileMap before opening another?"));
    EXPECT_TRUE(dialogs.fileRequests().empty());
    EXPECT_EQ(MapBytes(), painted);

    // With No the painted cell is dropped and the map is again what the file holds.
    dialogs.queueAnswer(AnswerNo);
    OpenProjectFile(*form, In(QStringLiteral("title.quilproj")));
    EXPECT_EQ(MapBytes(), map);
}

// A project can't be combined with other files. The command line fails as a whole, whereas a drop
// opens the project and reports the other file in a message.
TEST_F(ProjectCommandsTest, AProjectOpensFromTheCommandLineOrADropAlone)
{
    // The upper-case ending checks that the file type is recognised whatever its case.
    const CommandLine line = ParseCommandLine({QStringLiteral("quil"), QStringLiteral("game.QUILPROJ")});
    EXPECT_EQ(line.action, CommandLine::Action::Run);
    EXPECT_EQ(line.project, QStringLiteral("game.QUILPROJ"));
    EXPECT_FALSE(line.tileSet);
    const CommandLine two =
        ParseCommandLine({QStringLiteral("quil"), QStringLiteral("game.quilproj"), QStringLiteral("map.raw")});
    EXPECT_EQ(two.action, CommandLine::Action::Fail);
    EXPECT_TRUE(two.text.startsWith(QStringLiteral("A project opens alone"))) << two.text.toStdString();

    const QString project = In(QStringLiteral("title.quilproj"));
    Write(project, R"({"tileSet": "gfx/tiles.bmp", "map": "maps/title.raw"})");
    QMimeData data;
    // The map stands first in the list, so the project has to be picked for its type and not for
    // its position.
    data.setUrls({QUrl::fromLocalFile(In(QStringLiteral("maps/title.raw"))), QUrl::fromLocalFile(project)});
    // A real drag enters the window before it drops, so both events are sent. They hold only a
    // pointer to the data, which must outlive them.
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(form.get(), &enter);
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(form.get(), &drop);
    // Lets anything the drop left in the event queue run before the results are checked.
    QCoreApplication::processEvents();
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_TRUE(dialogs.messages()[0].text.contains(In(QStringLiteral("maps/title.raw"))));
    EXPECT_EQ(form->State.TileSetPath, In(QStringLiteral("gfx/tiles.bmp")));
    EXPECT_EQ(MapBytes(), map);
}

}  // namespace
}  // namespace quil
