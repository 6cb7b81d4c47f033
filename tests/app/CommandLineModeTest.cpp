/*
 * Follows the --mode option from the argument list to the opened files. A table checks what
 * ParseCommandLine makes of right and wrong values, a run of the real executable checks where the
 * error text and exit code go, and the window test hands a parsed line to OpenCommandLine. The
 * last one uses a map whose picture size depends on the mode, so a mode set too late would show in
 * the size.
 */
#include "support/FormTest.h"
#include "support/TileSetFixtures.h"

#include "app/CommandLine.h"
#include "app/CommandLineOpening.h"
#include "platform/PictureArea.h"

#include <QProcess>
#include <QProcessEnvironment>

namespace quil {
namespace {

struct ModeCase {
    QStringList arguments;  // after the program
    CommandLine::Action action;
    // Empty when no mode was given, which differs from an explicit 4bpp; the failing rows expect
    // it empty too.
    std::optional<ColourMode> mode;
    // Only the start of the text is compared. An empty start matches any text, so the Run rows say
    // nothing about it.
    QString textStart;
};

TEST(CommandLineModeParse, ModesAndWrongValues)
{
    // The option may stand before or after the files and take its value after a space or "=".
    // Values are case-sensitive, and an empty value is an unknown mode while an absent one is a
    // missing value.
    const ModeCase cases[] = {
        {{"set.png"}, CommandLine::Action::Run, std::nullopt, {}},
        {{"--mode", "4bpp", "set.png"}, CommandLine::Action::Run, ColourMode::FourBpp, {}},
        {{"--mode", "8bpp"}, CommandLine::Action::Run, ColourMode::EightBpp, {}},
        {{"--mode=8bpp-text", "set.png", "map.bin"}, CommandLine::Action::Run, ColourMode::EightBppText, {}},
        {{"set.png", "--mode", "8bpp-text"}, CommandLine::Action::Run, ColourMode::EightBppText, {}},
        {{"--mode", "8BPP"}, CommandLine::Action::Fail, std::nullopt,
         QStringLiteral("Unknown mode '8BPP': give one of 4bpp, 8bpp, 8bpp-text.\n\nUsage: ")},
        {{"--mode", ""}, CommandLine::Action::Fail, std::nullopt,
         QStringLiteral("Unknown mode '': give one of 4bpp, 8bpp, 8bpp-text.\n\nUsage: ")},
        {{"--mode"}, CommandLine::Action::Fail, std::nullopt, QStringLiteral("Missing value after '--mode'.")},
    };
    for (const ModeCase& c : cases) {
        SCOPED_TRACE(c.arguments.join(QLatin1Char(' ')).toStdString());
        const CommandLine line = ParseCommandLine(QStringList{QStringLiteral("quil")} + c.arguments);
        EXPECT_EQ(line.action, c.action);
        EXPECT_EQ(line.mode, c.mode);
        EXPECT_TRUE(line.text.startsWith(c.textStart)) << line.text.toStdString();
    }
    // The table doesn't look at the files, so this checks that the mode's value isn't taken for
    // the tile set.
    const CommandLine withFiles =
        ParseCommandLine({QStringLiteral("quil"), QStringLiteral("--mode"), QStringLiteral("8bpp-text"),
                          QStringLiteral("set.png"), QStringLiteral("map.bin")});
    EXPECT_EQ(withFiles.tileSet, QStringLiteral("set.png"));
    EXPECT_EQ(withFiles.tileMap, QStringLiteral("map.bin"));
    const QString help = ParseCommandLine({QStringLiteral("quil"), QStringLiteral("--help")}).text;
    EXPECT_TRUE(help.contains(QStringLiteral("--mode <MODE>"))) << help.toStdString();
    EXPECT_TRUE(help.contains(QStringLiteral("4bpp, 8bpp, 8bpp-text"))) << help.toStdString();
}

TEST(CommandLineModeRun, AWrongModeIsAnErrorOnStandardError)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Lets the executable start without a display, so that only the wrong mode can make it fail.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    QProcess editor;
    editor.setProcessEnvironment(environment);
    editor.start(QStringLiteral(QUIL_EXECUTABLE), {QStringLiteral("--mode"), QStringLiteral("text")});
    // The exit status and code mean something only once the process has ended, so a timeout stops
    // the test here.
    ASSERT_TRUE(editor.waitForFinished(20000));
    EXPECT_EQ(editor.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(editor.exitCode(), 1);
    EXPECT_TRUE(editor.readAllStandardOutput().isEmpty());
    const QString err = QString::fromLocal8Bit(editor.readAllStandardError());
    EXPECT_TRUE(err.contains(QStringLiteral("Unknown mode 'text': give one of 4bpp, 8bpp, 8bpp-text.\n")))
        << err.toStdString();
}

using CommandLineModeOpenTest = FormTest;

// A map file of 2048 bytes is 32 x 32 cells of 2-byte entries (tile 5), or
// 64 x 32 of 1-byte ones (tiles 5 and 0): the size shows which mode read it.
TEST_F(CommandLineModeOpenTest, TheModeIsSetBeforeTheFilesOpen)
{
    struct Case {
        const char* mode;
        ColourMode expected;
        const char* caption;
        // In pixels, at 8 per cell: 32 x 32 cells give 256 x 256, and 64 x 32 give 512 x 256.
        QSize picture;
    };
    const Case cases[] = {
        {"8bpp-text", ColourMode::EightBppText, "QUIL [8BPP Text Mode] - Public ALPHA", {256, 256}},
        {"8bpp", ColourMode::EightBpp, "QUIL [8BPP Mode] - Public ALPHA", {512, 256}},
        {"4bpp", ColourMode::FourBpp, "QUIL [4BPP Mode] - Public ALPHA", {256, 256}},
    };
    TileSetFixtures files;
    const QString tileSet = files.png(128, 128);
    std::vector<std::uint8_t> map;
    // 1024 rounds of two bytes make the 2048 bytes that the QByteArray below is told to copy;
    // change both together.
    for (int k = 0; k < 1024; ++k) map.insert(map.end(), {0x05, 0x00});
    const QString mapPath = files.file(QStringLiteral("title.bin"), QByteArray(reinterpret_cast<const char*>(map.data()), 2048));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        // A new window for each case keeps the mode and files of the case before from passing the
        // checks.
        restartWindow();
        dialogs.clearRecords();
        const CommandLine line = ParseCommandLine(
            {QStringLiteral("quil"), QStringLiteral("--mode"), QLatin1String(c.mode), tileSet, mapPath});
        ASSERT_EQ(line.action, CommandLine::Action::Run);
        OpenCommandLine(*form, line);
        EXPECT_TRUE(dialogs.messages().empty());
        EXPECT_EQ(form->Mode(), c.expected);
        EXPECT_EQ(form->windowTitle(), QLatin1String(c.caption));
        EXPECT_EQ(form->State.TileSetPath, tileSet);
        EXPECT_EQ(form->picTileMap->size(), c.picture);
        // The mode changes how the bytes are read as cells, not the bytes: all three cases keep
        // the file's content.
        EXPECT_EQ(form->State.TileMapBytes(), map);
    }
}

}  // namespace
}  // namespace quil
