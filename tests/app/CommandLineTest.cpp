/*
 * Checks the command line in three stages: ParseCommandLine alone on a table of arguments, the
 * real executable for output and exit codes, and the opening of the named files in a window. The
 * window tests go through Open(), which parses the arguments and passes the two optional paths to
 * OpenTileSetAndMap. They then compare the recorded messages and the form's state with what is
 * expected. Files and dialog records belong to the fixture, so a test that opens twice has to
 * clear the records in between.
 */
#include "support/FormTest.h"
#include "support/HostileFiles.h"
#include "support/TileSetFixtures.h"

#include "app/CommandLine.h"
#include "app/FileOpening.h"
#include "platform/PictureArea.h"
#include "tilemap/MapHistory.h"

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>

namespace quil {
namespace {

struct ParseCase {
    QStringList arguments;  // after the program
    CommandLine::Action action;
    // Empty means that no such file is reported, which is also expected in the Print and Fail rows
    // even when files were given.
    std::optional<QString> tileSet;
    std::optional<QString> tileMap;
    QString textStart;
};

TEST(CommandLineParse, FilesOptionsAndMistakes)
{
    const QString help = QStringLiteral("Usage: ");
    // After "--" a name may begin with a dash and is still a file. A help option after a file wins
    // over it: "set.png -h" prints the help and reports no tile set.
    const ParseCase cases[] = {
        {{}, CommandLine::Action::Run, {}, {}, {}},
        {{"set.png"}, CommandLine::Action::Run, QStringLiteral("set.png"), {}, {}},
        {{"set.png", "map.raw"}, CommandLine::Action::Run, QStringLiteral("set.png"), QStringLiteral("map.raw"), {}},
        {{"--", "-odd.png"}, CommandLine::Action::Run, QStringLiteral("-odd.png"), {}, {}},
        {{"--version"}, CommandLine::Action::Print, {}, {}, QStringLiteral("QUIL " QUIL_VERSION_TEXT "\n")},
        {{"-v"}, CommandLine::Action::Print, {}, {}, QStringLiteral("QUIL " QUIL_VERSION_TEXT "\n")},
        {{"--help"}, CommandLine::Action::Print, {}, {}, help},
        {{"set.png", "-h"}, CommandLine::Action::Print, {}, {}, help},
        {{"a.png", "b.raw", "c.raw"}, CommandLine::Action::Fail, {}, {},
         QStringLiteral("Too many files: give a tile set and at most one TileMap.\n\nUsage: ")},
        {{"--bogus"}, CommandLine::Action::Fail, {}, {}, QStringLiteral("Unknown option 'bogus'.\n\nUsage: ")},
    };
    for (const ParseCase& c : cases) {
        SCOPED_TRACE(c.arguments.join(QLatin1Char(' ')).toStdString());
        const CommandLine line = ParseCommandLine(QStringList{QStringLiteral("quil")} + c.arguments);
        EXPECT_EQ(line.action, c.action);
        EXPECT_EQ(line.tileSet, c.tileSet);
        EXPECT_EQ(line.tileMap, c.tileMap);
        EXPECT_TRUE(line.text.startsWith(c.textStart)) << line.text.toStdString();
        // The prefix test above passes with any text when textStart is empty, so a Run row needs
        // this check to prove that nothing would be printed.
        if (c.action == CommandLine::Action::Run) {
            EXPECT_TRUE(line.text.isEmpty());
        }
    }
    const QString helpText = ParseCommandLine({QStringLiteral("quil"), QStringLiteral("--help")}).text;
    EXPECT_TRUE(helpText.contains(QStringLiteral("[TILESET [MAP]]"))) << helpText.toStdString();
}

struct RunResult {
    // -1 when the process did not end normally, so a crash can't pass for exit code 0 or 1.
    int exitCode;
    QString out;
    QString err;
};

// The real editor; with the platform "xcb" and no display it cannot open a
// window.
RunResult RunEditor(const QStringList& arguments, const QString& platform = QStringLiteral("xcb"))
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Both variables have to go, or a display of the machine running the tests could let a window
    // open unnoticed.
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    QProcess editor;
    editor.setProcessEnvironment(environment);
    editor.start(QStringLiteral(QUIL_EXECUTABLE), arguments);
    // Not an ASSERT, because those return without a value and can't be used in a function that
    // returns a RunResult.
    EXPECT_TRUE(editor.waitForFinished(20000));
    return {editor.exitStatus() == QProcess::NormalExit ? editor.exitCode() : -1,
            QString::fromLocal8Bit(editor.readAllStandardOutput()),
            QString::fromLocal8Bit(editor.readAllStandardError())};
}

TEST(CommandLineRun, HelpAndVersionPrintAndExitWithoutAWindow)
{
    // Runs with the default "xcb" and no display, so exit code 0 shows that the answer came
    // without needing a window.
    const RunResult version = RunEditor({QStringLiteral("--version")});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.out, QStringLiteral("QUIL " QUIL_VERSION_TEXT "\n"));

    const RunResult help = RunEditor({QStringLiteral("--help")});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.out.startsWith(QStringLiteral("Usage: "))) << help.out.toStdString();
    EXPECT_TRUE(help.out.contains(QStringLiteral("[TILESET [MAP]]")));
    EXPECT_TRUE(help.out.contains(QStringLiteral("--version")));

    // Here the platform would work, so exit code 1 comes from the three files and not from a
    // missing display.
    const RunResult wrong =
        RunEditor({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}, QStringLiteral("offscreen"));
    EXPECT_EQ(wrong.exitCode, 1);
    EXPECT_TRUE(wrong.out.isEmpty());
    EXPECT_TRUE(wrong.err.contains(QStringLiteral("Too many files"))) << wrong.err.toStdString();
}

// The files of a command line, as the editor opens them once its window is up.
class CommandLineFilesTest : public FormTest {
protected:
    // The ASSERT leaves only this helper, not the calling test; the checks after the call still
    // run.
    void Open(const QStringList& files)
    {
        const CommandLine line = ParseCommandLine(QStringList{QStringLiteral("quil")} + files);
        ASSERT_EQ(line.action, CommandLine::Action::Run);
        OpenTileSetAndMap(*form, line.tileSet, line.tileMap);
    }
    // The content is all zeros, since these tests depend on the length and the name of the file.
    QString MapFile(int bytes, const QString& name = QStringLiteral("map.raw"))
    {
        return tileSets.file(name, QByteArray(bytes, '\0'));
    }
    void ExpectOneMessage(const QString& text, MsgIcon icon, const QString& title)
    {
        // Stops here on a wrong count, as the lines below would index an empty list if no message
        // came.
        ASSERT_EQ(dialogs.messages().size(), 1u);
        EXPECT_EQ(dialogs.messages()[0].text, text);
        EXPECT_EQ(dialogs.messages()[0].icon, icon);
        EXPECT_EQ(dialogs.messages()[0].buttons, MsgButtons::OK);
        EXPECT_EQ(dialogs.messages()[0].title, title);
    }
    TileSetFixtures tileSets;
};

TEST_F(CommandLineFilesTest, TileSetThenMapWithoutDialogs)
{
    const QString tileSet = tileSets.png(256, 256);
    Open({tileSet, MapFile(8192)});
    EXPECT_TRUE(dialogs.messages().empty());
    EXPECT_TRUE(dialogs.fileRequests().empty());
    EXPECT_EQ(form->State.TileSetPath, tileSet);
    // 8192 bytes are 4096 entries of 2 bytes, a map of 64 x 64 cells; at 8 pixels a cell that is
    // 512 x 512.
    EXPECT_EQ(form->picTileMap->size(), QSize(512, 512));
    EXPECT_EQ(form->State.TileMapBytes().size(), 8192u);
    EXPECT_TRUE(form->mnuSaveTileMap->isVisible());
    // The open is an undo step like the menu's, and leaves the map unchanged.
    EXPECT_EQ(form->mnuUndo->text(), QStringLiteral("&Undo Open TileMap"));
    EXPECT_FALSE(form->History->IsChanged());
}

TEST_F(CommandLineFilesTest, ABinFileOpensAsTheMap)
{
    const QString tileSet = tileSets.png(256, 256);
    Open({tileSet, MapFile(2048, QStringLiteral("title.bin"))});
    EXPECT_TRUE(dialogs.messages().empty());
    EXPECT_EQ(form->State.TileMapBytes().size(), 2048u);
    // 2048 bytes give 1024 entries, so 32 x 32 cells and 256 x 256 pixels.
    EXPECT_EQ(form->picTileMap->size(), QSize(256, 256));
}

TEST_F(CommandLineFilesTest, ARefusedTileSetShowsTheMenuMessageAndTheMapWaits)
{
    // 100 is 12 * 8 + 4, so the width alone breaks the rule; 64 is a multiple of eight. The map is
    // still tried afterwards, which brings the second message.
    Open({tileSets.png(100, 64), MapFile(1200)});
    ASSERT_EQ(dialogs.messages().size(), 2u);
    EXPECT_EQ(dialogs.messages()[0].text,
              QStringLiteral("Your TileSet's width and height should be a multiple of eight.\n"
                             "[Current TileSet: Width = 100px | Height = 64px]"));
    EXPECT_EQ(dialogs.messages()[1].text, QStringLiteral("A TileSet is needed first.\nOpen a TileSet, then the TileMap."));
    EXPECT_TRUE(form->State.TileSetPath.isEmpty());
    EXPECT_FALSE(form->picTileMap->isEnabled());
}

TEST_F(CommandLineFilesTest, ABadMapShowsTheMenuMessage)
{
    Open({tileSets.png(256, 256), MapFile(100)});
    ExpectOneMessage(QStringLiteral("I'm confused...\nThis file is to small or to big to be a TileMap!"),
                     MsgIcon::Question, form->State.BaseCaption);
    // The tile set did open: the picture keeps the 30 x 20 cells seen after opening a tile set
    // without a map, not a size taken from the refused file.
    EXPECT_EQ(form->picTileMap->size(), QSize(240, 160));
}

TEST_F(CommandLineFilesTest, APipeGetsTheReadersOwnMessageAtOnce)
{
    HostileFiles hostile;
    // Opening a pipe for reading normally waits until something opens it for writing. The name
    // ends in .png so that it is handled as a picture.
    const std::string fifo = hostile.Make(HostileKind::Fifo, "tiles.png");
    ASSERT_FALSE(fifo.empty());
    const auto took = TimeFreeingFifo(fifo, [&] { Open({QFile::decodeName(fifo.c_str())}); });
    // The limit is what proves that the open did not wait on the pipe; the message alone could
    // also come late.
    EXPECT_LT(took.count(), 1000);
    ExpectOneMessage(QStringLiteral("Invalid picture!"), MsgIcon::Stop, QStringLiteral("QUIL"));
    EXPECT_TRUE(form->State.TileSetPath.isEmpty());
}

TEST_F(CommandLineFilesTest, AMissingFileIsNamed)
{
    const QString missing = tileSets.path(QStringLiteral("gone.png"));
    Open({missing});
    ExpectOneMessage(QStringLiteral("The file \"%1\" can't be found.").arg(missing), MsgIcon::Stop,
                     QStringLiteral("ERROR"));
    EXPECT_TRUE(form->State.TileSetPath.isEmpty());

    // ExpectOneMessage counts all recorded messages, so the one about the tile set has to go
    // first.
    dialogs.clearRecords();
    Open({tileSets.png(64, 64), tileSets.path(QStringLiteral("gone.raw"))});
    ExpectOneMessage(QStringLiteral("The file \"%1\" can't be found.").arg(tileSets.path(QStringLiteral("gone.raw"))),
                     MsgIcon::Stop, QStringLiteral("ERROR"));
    // The tile set is opened before the missing map is reported, and it stays open.
    EXPECT_FALSE(form->State.TileSetPath.isEmpty());
}

}  // namespace
}  // namespace quil
