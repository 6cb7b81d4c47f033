/*
 * Checks RenderProject from a project file on disk to the PNG it returns, and the parsing of size
 * and layer list arguments. The fixture writes a title screen to a temporary folder; the tests
 * decode the rendered PNG with libpng and compare it with ComposeScene of a scene built without
 * reading the files. A failure means there is no picture, while problems name what is lacking in a
 * picture that was still made.
 */
#include "scenefiles/ProjectRender.h"

#include "SceneFileSamples.h"
#include "TitleScreenFiles.h"
#include "scene/SceneComposition.h"

#include <gtest/gtest.h>

namespace quil {
namespace {

class ProjectRenderTest : public testing::Test, protected test::TitleScreenFiles {
protected:
    // The base class has already written the tiles, maps and palettes, so the project file only
    // has to join them in the same folder.
    ProjectRenderTest() { path = folder.write("title.quilproj", ProjectBytes()); }

    std::string path;
};

TEST_F(ProjectRenderTest, WritesTheConsolesScreenOfEveryShownLayer)
{
    const ProjectRender render = RenderProject(path, {}, std::nullopt);
    ASSERT_TRUE(render.failure.empty()) << render.failure;
    EXPECT_TRUE(render.problems.empty());
    const test::DecodedPng decoded = test::DecodeWithLibpng(render.png);
    EXPECT_EQ(decoded.width, 240);
    EXPECT_EQ(decoded.height, 160);
    EXPECT_EQ(decoded.pixels, ComposeScene(expectedScene(), {0, 0, 240, 160}));
}

TEST_F(ProjectRenderTest, ComposesOnlyTheListedLayersAtTheSizeGiven)
{
    // The list's order doesn't matter: {2, 0} gives the scene with BG1 and BG3 hidden. 300 x 270
    // reaches past the logo's map of 256 x 256 pixels.
    const ProjectRender render = RenderProject(path, {300, 270}, std::vector{2, 0});
    ASSERT_TRUE(render.failure.empty()) << render.failure;
    Scene expected = expectedScene();
    expected.layer(1).properties.visible = false;
    expected.layer(3).properties.visible = false;
    const test::DecodedPng decoded = test::DecodeWithLibpng(render.png);
    EXPECT_EQ(decoded.width, 300);
    EXPECT_EQ(decoded.pixels, ComposeScene(expected, {0, 0, 300, 270}));
}

TEST_F(ProjectRenderTest, ALayerLeftOutIsNamedAndTheRestIsComposed)
{
    // Replaces the good picture the fixture wrote; the project file itself stays the same.
    folder.write("border.png", {'n', 'o'});
    const ProjectRender render = RenderProject(path, {}, std::nullopt);
    EXPECT_EQ(render.problems,
              std::vector<std::string>{"layers[3].tileSet \"border.png\": This is no PNG, BMP or GIF picture that can "
                                       "be read, nor console tile data (.4bpp, .8bpp, .lz, .rl)."});
    Scene expected = expectedScene();
    expected.layer(3).tiles = std::make_shared<TileSet>();
    EXPECT_EQ(test::DecodeWithLibpng(render.png).pixels, ComposeScene(expected, {0, 0, 240, 160}));
}

TEST_F(ProjectRenderTest, RefusesWhatItCannotRender)
{
    EXPECT_EQ(RenderProject(folder.path() + "/none.quilproj", {}, std::nullopt).failure,
              "\"" + folder.path() + "/none.quilproj\" can't be read.");
    const std::string broken = folder.write("broken.quilproj", {'{', '"', 'v'});
    EXPECT_NE(RenderProject(broken, {}, std::nullopt).failure.find("\"" + broken + "\": Line 1"), std::string::npos);
    // A project without a layer list still has BG0, so only BG3 is reported, and that one missing
    // number stops the whole render.
    const std::string one = folder.write("one.quilproj", {'{', '"', 'v', 'e', 'r', 's', 'i', 'o', 'n', '"', ':', '1', '}'});
    const ProjectRender missing = RenderProject(one, {}, std::vector{0, 3});
    EXPECT_EQ(missing.failure, "The project has no BG3 layer.");
    EXPECT_TRUE(missing.png.empty());
}

TEST(RenderArgumentsTest, SizesAndLayerLists)
{
    EXPECT_EQ(ScreenSizeNamed("240x160"), (ScreenSize{240, 160}));
    EXPECT_EQ(ScreenSizeNamed("1x4096"), (ScreenSize{1, 4096}));
    // Each side goes from 1 to 4096, and the whole text has to match, without signs, spaces or
    // leftovers.
    for (const char* refused : {"", "240", "x160", "240x", "0x160", "240x4097", "-1x5", "240x160x", "24 0x160", "+2x2"})
        EXPECT_EQ(ScreenSizeNamed(refused), std::nullopt) << refused;

    EXPECT_EQ(LayerListNamed("0,2"), (std::vector{0, 2}));
    EXPECT_EQ(LayerListNamed("3"), (std::vector{3}));
    EXPECT_EQ(LayerListNamed("3,1,0,2"), (std::vector{3, 1, 0, 2}));
    for (const char* refused : {"", "4", "0,,1", "0,", ",0", "1,1", "-0", "0 ,1", "a"})
        EXPECT_EQ(LayerListNamed(refused), std::nullopt) << refused;
}

}  // namespace
}  // namespace quil
