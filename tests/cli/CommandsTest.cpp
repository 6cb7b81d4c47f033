/*
 * Runs the command line's commands on files in a temporary folder and judges them by exit code,
 * messages and the files they leave. Run calls RunCommand in this process; the last test starts
 * the real executable instead. Picture draws one fixed image, and the sizes and tile counts
 * expected after import and optimise follow from its pixels. The round trips use one command's
 * output as the next one's input, so their order within a test matters.
 */
#include "cli/CommandRunner.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

namespace quil {
namespace {

class CommandsTest : public ::testing::Test {
protected:
    QString path(const QString& name) const { return folder.filePath(name); }

    // A leading @ stands for the temporary folder: "@out" becomes the path of "out" in it. Other
    // arguments pass unchanged, so a file name without the @ would be looked for in the working
    // directory.
    CommandOutcome Run(const QStringList& arguments)
    {
        QStringList withPaths;
        for (const QString& argument : arguments)
            withPaths << (argument.startsWith(QLatin1Char('@')) ? path(argument.mid(1)) : argument);
        return RunCommand(withPaths);
    }

    void Write(const QString& name, const QByteArray& bytes)
    {
        QFile file(path(name));
        // A failed ASSERT leaves just this helper, and the calling test goes on. The file is
        // closed when the helper returns, so the bytes are on disk before a command reads them.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QByteArray Read(const QString& name)
    {
        QFile file(path(name));
        // A file that can't be opened reads as empty, so a missing file and an empty one look the
        // same to the caller.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Sorted by name, so that two listings can be compared directly.
    QStringList Files() const { return QDir(folder.path()).entryList(QDir::Files, QDir::Name); }

    // 64 x 32 pixels of colours that survive the cut to 15 bits: a flipped
    // arrow on a sky, and 8 more colours in the lower half.
    QImage Picture()
    {
        QImage image(64, 32, QImage::Format_RGB32);
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 64; ++x) {
                // Odd tile columns run backwards, which makes them mirror images of the even ones:
                // x = 9 gives 7 - 1 = 6, the same as x = 6.
                const int px = (x / 8) % 2 ? 7 - x % 8 : x % 8;
                const bool arrow = px >= y % 8 && (y % 8) < 6;
                // One colour for each of the 8 tile columns, from (0, 248, 64) to (56, 192, 64).
                // The channels are multiples of 8, so cutting them to 5 bits loses nothing.
                const QRgb lower = qRgb(8 * (x / 8), 248 - 8 * (x / 8), 64);
                image.setPixel(x, y, arrow ? (y < 16 ? qRgb(248, 0, 0) : lower) : qRgb(0, 120, 248));
            }
        return image;
    }

    QTemporaryDir folder;
};

void ExpectSameColours(const QImage& got, const QImage& want)
{
    ASSERT_EQ(got.size(), want.size());
    // The mask drops alpha and the low 3 bits of each channel, so a 5-bit value of 31 matches
    // whether it was widened to 248 or to 255. Equal sizes are asserted first because the loop
    // reads both images at the same places.
    for (int y = 0; y < want.height(); ++y)
        for (int x = 0; x < want.width(); ++x)
            ASSERT_EQ(got.pixel(x, y) & 0xf8f8f8u, want.pixel(x, y) & 0xf8f8f8u) << x << "," << y;
}

TEST_F(CommandsTest, ImportThenRenderGivesThePictureBack)
{
    ASSERT_TRUE(Picture().save(path("pic.png")));
    const CommandOutcome imported = Run({"import", "@pic.png", "-o", "@out"});
    ASSERT_EQ(imported.exitCode, 0) << imported.error.toStdString();
    EXPECT_TRUE(imported.output.contains(QStringLiteral("8 x 4 cells"))) << imported.output.toStdString();
    EXPECT_EQ(Files(), (QStringList{"out.bin", "out.pal", "out.png", "pic.png"}));
    // 8 x 4 cells at 2 bytes for each map entry make 64 bytes.
    EXPECT_EQ(Read("out.bin").size(), 64);
    EXPECT_TRUE(Read("out.pal").startsWith("JASC-PAL\r\n"));
    EXPECT_EQ(QImage(path("out.png")).format(), QImage::Format_Indexed8);

    // Rendered once with nothing but the tile set and the map, then with the written palette file;
    // both have to give the same colours. The 32 entries alone don't tell 8 x 4 from another
    // shape, hence the width.
    for (const QStringList& extra : {QStringList{}, QStringList{"--palette", "@out.pal"}}) {
        const CommandOutcome rendered = Run(QStringList{"render", "@out.png", "@out.bin", "-o", "@back.png", "--width", "8"} + extra);
        ASSERT_EQ(rendered.exitCode, 0) << rendered.error.toStdString();
        ExpectSameColours(QImage(path("back.png")), Picture());
    }
}

TEST_F(CommandsTest, CompressedImportWithSourceRendersFromTheStream)
{
    // The dash and the blank can't stand in a C identifier, so the names in the source become
    // title_screen_2. The files themselves are named after the -o base, "t".
    ASSERT_TRUE(Picture().save(path("title-screen 2.png")));
    for (const auto& [kind, suffix] : {std::pair{"lz77", "lz"}, std::pair{"rle", "rl"}}) {
        SCOPED_TRACE(kind);
        const CommandOutcome imported =
            Run({"import", "@title-screen 2.png", "-o", "@t", "--compress", kind, "--source", "c", "--mode", "8bpp-text"});
        ASSERT_EQ(imported.exitCode, 0) << imported.error.toStdString();
        // The suffix of the compression is added to the map's whole name, giving t.bin.lz or
        // t.bin.rl, and render reads that stream without being told its kind.
        const QString map = QStringLiteral("t.bin.") + QLatin1String(suffix);
        EXPECT_TRUE(QFile::exists(path(map)));
        EXPECT_TRUE(Read("t.h").contains("extern const unsigned short title_screen_2_map[];"));
        EXPECT_TRUE(Read("t.c").contains("const unsigned int title_screen_2_tiles[] = {"));
        const CommandOutcome rendered =
            Run({"render", "@t.png", "@" + map, "-o", "@back.png", "--width", "8", "--mode", "8bpp-text"});
        ASSERT_EQ(rendered.exitCode, 0) << rendered.error.toStdString();
        ExpectSameColours(QImage(path("back.png")), Picture());
    }
}

TEST_F(CommandsTest, CompressAndDecompressRoundTrip)
{
    QByteArray data;
    // Runs of 7 equal bytes, in a pattern that repeats after 35, give both run-length and LZ77
    // compression something to shrink.
    for (int k = 0; k < 5000; ++k) data.append(static_cast<char>((k / 7) % 5));
    Write("data", data);
    for (const QStringList& compress : {QStringList{"compress", "@data", "@c"}, QStringList{"compress", "@data", "@c", "--rle"}}) {
        ASSERT_EQ(Run(compress).exitCode, 0);
        EXPECT_LT(Read("c").size(), data.size());
        // The first byte of the stream names its kind. The decompress call below gets no option,
        // so it has to go by the stream itself.
        EXPECT_EQ(Read("c")[0], compress.contains("--rle") ? '\x30' : '\x10');
        ASSERT_EQ(Run({"decompress", "@c", "@d"}).exitCode, 0);
        EXPECT_EQ(Read("d"), data);
    }
}

TEST_F(CommandsTest, OptimiseMergesWhatImportKeptApart)
{
    ASSERT_TRUE(Picture().save(path("pic.png")));
    // Without flips the mirrored arrow is stored as a tile of its own, which leaves optimise
    // something to merge.
    ASSERT_EQ(Run({"import", "@pic.png", "-o", "@plain", "--no-flips"}).exitCode, 0);
    const CommandOutcome optimised = Run({"optimise", "@plain.png", "@plain.bin", "-o", "@opt"});
    ASSERT_EQ(optimised.exitCode, 0) << optimised.error.toStdString();
    // The empty tile (the sky is transparent), the upper arrow and its
    // flipped copy, 8 lower arrows of their own colours, and the 5 empty
    // tiles that fill the row: the flipped copy and those go.
    EXPECT_EQ(optimised.output, QStringLiteral("16 tiles before, 10 after: 6 merged, 0 unused dropped."));
    ASSERT_EQ(Run({"render", "@opt.png", "@opt.bin", "-o", "@back.png", "--width", "8"}).exitCode, 0);
    ExpectSameColours(QImage(path("back.png")), Picture());
}

TEST_F(CommandsTest, MistakesAreMessagesWithStatusOneAndWriteNothing)
{
    QImage seventeen(8, 8, QImage::Format_RGB32);
    // The 64 pixels run through 17 reds, from 0 to 128 in steps of 8. One is taken as transparent
    // and 16 remain, one more than the 15 a 16-colour palette has left.
    for (int k = 0; k < 64; ++k) seventeen.setPixel(k % 8, k / 8, qRgb(8 * (k % 17), 0, 0));
    ASSERT_TRUE(seventeen.save(path("many.png")));
    Write("garbage", QByteArray("not a stream at all"));
    // The header announces 8 bytes of LZ77 data, then a flag byte of 0 promises literals, but just
    // 3 follow. The length is given because the text contains NULs, and the literal is split so
    // that "abc" isn't read as part of the hex escape.
    Write("cut.lz", QByteArray("\x10\x08\x00\x00\x00" "abc", 8));
    // Listed after the inputs are written, so the comparison below shows new or vanished names; it
    // does not look at contents.
    const QStringList before = Files();
    const struct {
        QStringList arguments;
        QString message;
    } cases[] = {
        {{"import", "@missing.png", "-o", "@x"}, "Cannot read"},
        {{"import", "@many.png", "-o", "@x"}, "has 16 colours besides the transparent one"},
        {{"import", "@many.png"}, "needs -o BASE"},
        {{"import", "@many.png", "-o", "@x", "--mode", "2bpp"}, "Unknown mode \"2bpp\""},
        {{"import", "@many.png", "-o", "@x", "--transparent", "red"}, "no colour"},
        {{"import", "@many.png", "-o", "@x", "--compress", "zip"}, "Unknown compression"},
        {{"render", "@many.png", "@garbage", "-o", "@x.png"}, "match no map size"},
        {{"render", "@many.png", "@cut.lz", "-o", "@x.png"}, "cut short"},
        {{"render", "@many.png"}, "two file names"},
        {{"decompress", "@garbage", "@x"}, "not compressed"},
        {{"compress", "@missing", "@x"}, "Cannot read"},
        {{"optimise", "@many.png", "@garbage", "-o", "@x"}, "not an indexed picture"},
        {{"import", "@many.png", "-o", "@x", "--bogus"}, "Unknown option 'bogus'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(QLatin1Char(' ')).toStdString());
        const CommandOutcome outcome = Run(c.arguments);
        EXPECT_EQ(outcome.exitCode, 1);
        EXPECT_TRUE(outcome.error.contains(c.message)) << outcome.error.toStdString();
        EXPECT_TRUE(outcome.output.isEmpty());
        EXPECT_EQ(Files(), before);
    }
}

// The real program, with no display to open a window on.
TEST_F(CommandsTest, TheProgramRunsCommandsWithoutADisplay)
{
    Write("data", QByteArray(300, 'q'));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    // With the xcb platform chosen and no display to connect to, a program that set up a GUI
    // application would fail to start, so exit code 0 shows that commands do without one.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    const auto run = [&](const QStringList& arguments) {
        QProcess program;
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(QUIL_EXECUTABLE), arguments);
        // An EXPECT, because gtest's ASSERT macros need a function returning void and this lambda
        // returns the exit code with both outputs.
        EXPECT_TRUE(program.waitForFinished(20000));
        return std::tuple{program.exitCode(), QString::fromLocal8Bit(program.readAllStandardOutput()),
                          QString::fromLocal8Bit(program.readAllStandardError())};
    };
    const auto [compressed, compressOut, compressErr] = run({"compress", path("data"), path("c"), "--rle"});
    EXPECT_EQ(compressed, 0) << compressErr.toStdString();
    // 30 is the kind and 2c0100 the size, 0x12c = 300, low byte first. In a run's first byte the
    // top bit marks the run and the rest is its length less 3: ff is 127 + 3 = 130, a5 is 37 + 3 =
    // 40. Two zero bytes fill the 10 up to a multiple of 4.
    EXPECT_EQ(Read("c"), QByteArray::fromHex("302c0100ff71ff71a5710000"));  // runs of 130, 130 and 40
    const auto [refused, refusedOut, refusedErr] = run({"decompress", path("data"), path("d")});
    EXPECT_EQ(refused, 1);
    EXPECT_TRUE(refusedErr.contains(QStringLiteral("not compressed"))) << refusedErr.toStdString();
    EXPECT_FALSE(QFile::exists(path("d")));
    const auto [help, helpOut, helpErr] = run({"--help"});
    EXPECT_EQ(help, 0);
    for (const char* command : {"quil import IMAGE", "quil render TILESET MAP", "quil compress IN OUT",
                                "quil decompress IN OUT", "quil optimise TILESET MAP", "quil rom list GAME.gba",
                                "quil rom extract GAME.gba OFFSET", "quil rom insert GAME.gba IN"})
        EXPECT_TRUE(helpOut.contains(QLatin1String(command))) << command;
}

}  // namespace
}  // namespace quil
