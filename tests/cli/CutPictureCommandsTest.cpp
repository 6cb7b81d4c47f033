/*
 * Gives shortened picture files to the commands that read a tile set and checks how they report
 * the cut. The samples bring their own cut points, and each shortened copy is stored under a
 * "cut-" name before a command runs on it in this process. Given directly, such a picture is
 * refused with status 1 and no new file; named by a project, it costs that layer, and the command
 * still ends with status 0.
 */
#include "cli/CommandRunner.h"

#include "CutPictures.h"

#include <gtest/gtest.h>

#include <functional>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace quil {
namespace {

class CutPictureCommandsTest : public testing::Test {
protected:
    std::string path(const std::string& name) const { return folder.filePath(QString::fromStdString(name)).toStdString(); }

    void Write(const std::string& name, const std::vector<std::uint8_t>& bytes)
    {
        QFile file(QString::fromStdString(path(name)));
        // Opening for writing empties an existing file, so each cut replaces the one before it and
        // no bytes of a longer cut remain behind.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
    }

    QStringList Files() const { return QDir(folder.path()).entryList(QDir::Files, QDir::Name); }

    QTemporaryDir folder;
};

// Every command that reads a picture, each name taken to its path by `in`.
std::vector<std::vector<std::string>> CommandsReading(const std::string& picture,
                                                      const std::function<std::string(const std::string&)>& in)
{
    // The import command needs just the picture, but the other two also take map.bin, which the
    // test has to write first; otherwise they could fail for a reason other than the cut.
    return {{"import", in(picture), "-o", in("out")},
            {"render", in(picture), in("map.bin"), "-o", in("out.png")},
            {"optimise", in(picture), in("map.bin"), "-o", in("out")}};
}

TEST_F(CutPictureCommandsTest, EveryCommandRefusesACutPictureAndWritesNothing)
{
    // 1280 zero bytes are 640 two-byte entries, all the same, so one map serves every sample.
    Write("map.bin", std::vector<std::uint8_t>(1280, 0));
    const auto in = [this](const std::string& name) { return path(name); };
    for (const test::SamplePicture& sample : test::SamplePictures()) {
        // The whole file renders.
        Write(sample.name, sample.bytes);
        // Shows that the sample and the map are good as a pair, so that the refusals below come
        // from the cut alone.
        ASSERT_EQ(RunCommand({"render", path(sample.name), path("map.bin"), "-o", path("whole.png")}).exitCode, 0)
            << sample.name;
        QFile::remove(QString::fromStdString(path("whole.png")));
        for (const test::CutPoint& cut : sample.cuts) {
            const std::string name = "cut-" + sample.name;
            Write(name, test::Cut(sample.bytes, cut.length));
            // Taken after the cut copy is written, so the copy itself doesn't count as a new file.
            const QStringList before = Files();
            for (const std::vector<std::string>& arguments : CommandsReading(name, in)) {
                SCOPED_TRACE(sample.name + " cut " + cut.where + ": " + arguments[0] + " " + arguments[1]);
                const CommandOutcome outcome = RunCommand(arguments);
                EXPECT_EQ(outcome.exitCode, 1);
                EXPECT_TRUE(outcome.output.empty());
                EXPECT_NE(outcome.error.find("cut short"), std::string::npos) << outcome.error;
                EXPECT_EQ(Files(), before);
            }
        }
    }
}

// A project's layer whose tile set can't be read is left out, named, as
// any other file of the project the screen can do without.
TEST_F(CutPictureCommandsTest, AProjectsCutTileSetIsLeftOutAndNamed)
{
    Write("map.bin", std::vector<std::uint8_t>(1280, 0));
    for (const test::SamplePicture& sample : test::SamplePictures())
        for (const test::CutPoint& cut : sample.cuts) {
            SCOPED_TRACE(sample.name + " cut " + cut.where);
            const std::string name = "cut-" + sample.name;
            Write(name, test::Cut(sample.bytes, cut.length));
            // The project names its files relative to itself, so the bare name is enough here,
            // while the command line below needs the full path.
            const std::string project = R"({"tileSet": ")" + name + R"(", "map": "map.bin"})";
            Write("cut.quilproj", std::vector<std::uint8_t>(project.begin(), project.end()));
            const CommandOutcome outcome = RunCommand({"render", path("cut.quilproj"), "-o", path("out.png")});
            EXPECT_EQ(outcome.exitCode, 0);
            // The notice, the file's name and the reason are looked for separately, so the wording
            // between them is free to change.
            EXPECT_NE(outcome.error.find("Left out: "), std::string::npos) << outcome.error;
            EXPECT_NE(outcome.error.find(name), std::string::npos) << outcome.error;
            EXPECT_NE(outcome.error.find("The picture is cut short or its header can't be read."), std::string::npos)
                << outcome.error;
        }
}

}  // namespace
}  // namespace quil
