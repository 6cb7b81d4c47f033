/*
 * Renders project files with the render command and compares the written PNG with what
 * ComposeScene gives for the scene the project should describe. The fixture writes a project
 * beside the sample files of its base class. A test then varies the options, a file or the
 * project's text, makes the matching change to expectedScene() and compares the two. ComposeScene
 * supplies the expected pixels, so what is tested is the way from the project and the options to
 * the picture, not the composing itself. Mistakes are checked by status, message and the absence
 * of a new file.
 */
#include "cli/CommandRunner.h"

#include "SceneFileSamples.h"
#include "TitleScreenFiles.h"
#include "scene/SceneComposition.h"

#include <gtest/gtest.h>

#include <QProcess>

#include <filesystem>
#include <iterator>

namespace quil {
namespace {

// libpng's reading of a written file, 0xffRRGGBB; nothing when there is
// none or it is no PNG.
class RenderProjectTest : public testing::Test, protected test::TitleScreenFiles {
protected:
    // The base class is constructed first, so its folder is ready when this writes into it.
    RenderProjectTest() { project = folder.write("title.quilproj", ProjectBytes()); }

    std::string path(const std::string& name) const { return folder.path() + "/" + name; }

    CommandOutcome Render(std::vector<std::string> options)
    {
        // The output name is fixed because ExpectScreen reads the same screen.png; options are
        // added after it.
        std::vector<std::string> arguments{"render", project, "-o", path("screen.png")};
        arguments.insert(arguments.end(), options.begin(), options.end());
        return RunCommand(arguments);
    }

    // The written screen is the composition of `scene` over `area`.
    void ExpectScreen(const Scene& scene, const ScreenRect& area)
    {
        const test::DecodedPng screen = test::DecodePngFile(path("screen.png"));
        EXPECT_EQ(screen.width, area.width);
        EXPECT_EQ(screen.height, area.height);
        EXPECT_EQ(screen.pixels, ComposeScene(scene, area));
    }

    std::string project;
};

TEST_F(RenderProjectTest, WritesTheConsolesScreen)
{
    const CommandOutcome outcome = Render({});
    ASSERT_EQ(outcome.exitCode, 0) << outcome.error;
    EXPECT_EQ(outcome.output, "");
    EXPECT_EQ(outcome.error, "");
    // Without --size the screen is 240 x 160 pixels, starting at the scene's top left corner.
    ExpectScreen(expectedScene(), {0, 0, 240, 160});
}

TEST_F(RenderProjectTest, OnlyTheListedLayersAtTheSizeGiven)
{
    // The list is out of order on purpose: it chooses layers and doesn't reorder them, so the
    // expected scene just hides 0 and 2.
    const CommandOutcome outcome = Render({"--size", "256x192", "--layers", "3,1"});
    ASSERT_EQ(outcome.exitCode, 0) << outcome.error;
    Scene expected = expectedScene();
    expected.layer(0).properties.visible = false;
    expected.layer(2).properties.visible = false;
    ExpectScreen(expected, {0, 0, 256, 192});
}

TEST_F(RenderProjectTest, ALayerWhoseTileSetCannotBeReadIsNamedAndTheRestRendered)
{
    std::filesystem::remove(path("art/box.png"));
    const CommandOutcome outcome = Render({});
    ASSERT_EQ(outcome.exitCode, 0) << outcome.error;
    EXPECT_EQ(outcome.error, "Left out: layers[1].tileSet \"art/box.png\": There is no such file.\n");
    Scene expected = expectedScene();
    // The layer stays in the expected scene with an empty tile set, so the other layers keep their
    // numbers and properties.
    expected.layer(1).tiles = std::make_shared<TileSet>();
    ExpectScreen(expected, {0, 0, 240, 160});
}

TEST_F(RenderProjectTest, FieldsThatCannotBeUsedAreToldAndTheRestRendered)
{
    std::string text = ProjectText();
    const std::string border = R"("map": "border.bin", "priority": 0})";
    // If the text weren't found, replace() would be called with npos and throw, so the test stops
    // here with a clear failure instead.
    ASSERT_NE(text.find(border), std::string::npos);
    text.replace(text.find(border), border.size(),
                 R"("map": "border.bin", "priority": 7},
    {"name": "Fifth", "tileSet": "logo.png", "scroll": [-1, 0]})");
    project = folder.write("warned.quilproj", {text.begin(), text.end()});

    const CommandOutcome outcome = Render({});
    ASSERT_EQ(outcome.exitCode, 0) << outcome.error;
    EXPECT_EQ(outcome.error,
              "\"" + project + "\": Line 7, field \"layers[3].priority\": must be a whole number from 0 to 3; "
              "3, the BG number, is used instead.\n"
              "\"" + project + "\": Line 8, field \"layers[4]\": is beyond BG3, the last of 4 layers; it is left out.\n");
    Scene expected = expectedScene();
    // The 7 is not clamped, nor is the old 0 kept: the layer gets its own BG number, 3. The fifth
    // layer leaves no trace in the expected scene.
    expected.layer(3).properties.priority = 3;
    ExpectScreen(expected, {0, 0, 240, 160});
}

TEST_F(RenderProjectTest, MistakesAreMessagesWithStatusOneAndWriteNothing)
{
    // The smallest project here, {"version":1}, spelled as single characters because the folder's
    // write takes bytes. It has no BG2, so the list "0,2" is refused with that layer's number.
    const std::string one = folder.write("one.quilproj", {'{', '"', 'v', 'e', 'r', 's', 'i', 'o', 'n', '"', ':', '1', '}'});
    const struct {
        std::vector<std::string> arguments;
        std::string message;
    } cases[] = {
        {{"render", project, "-o", path("x.png"), "--size", "0x160"}, "\"0x160\" is no size: give WxH"},
        {{"render", project, "-o", path("x.png"), "--size", "big"}, "\"big\" is no size"},
        {{"render", project, "-o", path("x.png"), "--layers", "0,4"}, "\"0,4\" is no list of layers"},
        {{"render", project, "-o", path("x.png"), "--palette", path("box.pal")},
         "--palette goes with a tile set and a map; a project names its own."},
        {{"render", project, "-o", path("x.png"), "--mode", "8bpp"}, "--mode goes with a tile set and a map"},
        {{"render", path("logo.png"), path("logo.bin"), "-o", path("x.png"), "--layers", "0"},
         "--layers goes with a project file, not a tile set and a map."},
        {{"render", project}, "quil render needs -o OUT.png."},
        {{"render", path("none.quilproj"), "-o", path("x.png")}, "none.quilproj\" can't be read."},
        {{"render", one, "-o", path("x.png"), "--layers", "0,2"}, "The project has no BG2 layer."},
        {{"render", project, project, project, "-o", path("x.png")}, "Usage: quil render TILESET MAP"},
    };
    // Counts the entries directly in the folder, not those in art/, and does so after one.quilproj
    // was added. The {} becomes a default directory_iterator, which is the end of the listing.
    const auto before = std::distance(std::filesystem::directory_iterator(folder.path()), {});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.back());
        const CommandOutcome outcome = RunCommand(c.arguments);
        EXPECT_EQ(outcome.exitCode, 1);
        EXPECT_NE(outcome.error.find(c.message), std::string::npos) << outcome.error;
        EXPECT_FALSE(std::filesystem::exists(path("x.png")));
    }
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), before);
    // Three names fit neither form of the command, so the usage text has to show the project form
    // too, on a second line indented to the width of "Usage: ".
    EXPECT_NE(RunCommand({"render", project, project, project, "-o", path("x.png")})
                  .error.find("\n       quil render PROJECT.quilproj -o OUT.png [--size WxH] [--layers LIST]"),
              std::string::npos);
}

// The real program, as a build script runs it.
TEST_F(RenderProjectTest, TheProgramRendersAProject)
{
    QProcess program;
    program.start(QStringLiteral(QUIL_EXECUTABLE),
                  {QStringLiteral("render"), QString::fromStdString(project), QStringLiteral("-o"),
                   QString::fromStdString(path("screen.png"))});
    // Stops the test if the program hasn't ended in 20 seconds, since its exit code means nothing
    // before that.
    ASSERT_TRUE(program.waitForFinished(20000));
    EXPECT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();
    ExpectScreen(expectedScene(), {0, 0, 240, 160});
}

}  // namespace
}  // namespace quil
