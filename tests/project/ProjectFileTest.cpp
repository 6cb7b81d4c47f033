/*
 * Checks the text form of a project in both directions, through WriteProject and ReadProject. A
 * project with a single plain layer is kept in its own fields and written as version 1, while a
 * scene of layers is written as version 2 and also mirrors its active layer in those fields.
 * Reading ends in one of three ways: a project, a project with warnings about layer fields that
 * were replaced or dropped, or no project and one problem. The tables of bad files compare whole
 * messages, so a change of wording, line or field path in the reader must be made here too.
 */
#include "project/ProjectLayers.h"
#include "project/ProjectReader.h"
#include "project/ProjectWriter.h"

#include <gtest/gtest.h>

namespace quil {
namespace {

// A one-layer project with each field of the version 1 text filled in. The byte-for-byte test
// spells out the text of exactly these values, so the two must be changed together.
Project Everything()
{
    Project project;
    project.tileSet = "tiles/title.png";
    project.map = "/abs/maps/title \"main\".raw";
    project.palettes = {{"pals/bg.pal", 0}, {"pals/ü text.gpl", 15}};
    project.mode = Project::ColourMode::EightBppText;
    project.mapSize = Project::MapSize{40, 24};
    project.screenblockOrder = true;
    project.view = {4, true, false};
    return project;
}

TEST(ProjectFile, WhatIsWrittenReadsBackTheSame)
{
    // Projects with a single field set show that a field is written and read without leaning on
    // its neighbours.
    Project onlyMode;
    onlyMode.mode = Project::ColourMode::EightBpp;
    Project onlyView;
    onlyView.view.grid = false;
    for (const Project& project : {Project{}, Everything(), onlyMode, onlyView}) {
        const std::string text = WriteProject(project);
        const ProjectRead read = ReadProject(text);
        // Stops the test before the project is dereferenced, since a refused text leaves none; the
        // problem and the text are printed instead.
        ASSERT_TRUE(read.project) << read.problem.Describe() << "\n" << text;
        EXPECT_EQ(*read.project, project) << text;
    }
}

// Text as the editor has always written it, which a one-layer project keeps.
TEST(ProjectFile, OneLayerIsWrittenAsVersionOneByteForByte)
{
    const char* expected = R"({
  "version": 1,
  "tileSet": "tiles/title.png",
  "map": "/abs/maps/title \"main\".raw",
  "palettes": [
    {"file": "pals/bg.pal", "bank": 0},
    {"file": "pals/ü text.gpl", "bank": 15}
  ],
  "mode": "8bpp-text",
  "mapSize": {"width": 40, "height": 24},
  "screenblockOrder": true,
  "view": {
    "zoom": 4,
    "grid": true,
    "paletteColours": false
  }
}
)";
    EXPECT_EQ(WriteProject(Everything()), expected);
    Project plainScene = Everything();
    // A list of one layer that says nothing beyond the project's own fields must not change the
    // text, so such a project stays in version 1.
    plainScene.layers = {LayerOfFields(plainScene)};
    EXPECT_EQ(WriteProject(plainScene), expected);
}

// Builds a layer whose values differ from one BG number to the next, so that layers swapped or
// mixed up on the way through the file would compare unequal. It is meant for bg from 0 to 3,
// which keeps the priority and scroll within the ranges the reader accepts.
Project::Layer SceneLayer(int bg)
{
    Project::Layer layer;
    layer.name = "Layer " + std::to_string(bg);
    layer.tileSet = "gfx/bg" + std::to_string(bg) + ".png";
    layer.map = "maps/bg" + std::to_string(bg) + ".bin";
    layer.mode = bg == 0 ? Project::ColourMode::EightBppText : Project::ColourMode::FourBpp;
    // Gives 3, 2, 1, 0 for BG0 to BG3. None equals its BG number, which is the default, so a
    // priority lost in the file cannot go unnoticed.
    layer.priority = 3 - bg;
    layer.scrollX = bg * 100;
    // Runs from 511 down to 508, which tries the highest scroll the reader accepts.
    layer.scrollY = 511 - bg;
    layer.visible = bg != 2;
    // Only BG1 has a size, so the round trip covers layers with and without one.
    if (bg == 1)
        layer.mapSize = Project::MapSize{64, 32};
    layer.screenblockOrder = bg == 1;
    return layer;
}

// Builds a scene of the given number of layers. The active index must be below that number, as it
// is used to index the list unchecked.
Project Scene(int layers, int active)
{
    Project project;
    for (int bg = 0; bg < layers; ++bg)
        project.layers.push_back(SceneLayer(bg));
    project.activeLayer = active;
    // The reader fills the project's own fields from the active layer, so they must be filled here
    // as well or the comparison after the round trip would fail. The layers have to be in the list
    // before this step.
    SetFieldsFromLayer(project, project.layers[static_cast<std::size_t>(active)]);
    project.palettes = {{"pal/title.pal", 0}, {"pal/box.pal", 13}};
    project.view.zoom = 2;
    return project;
}

TEST(ProjectFile, ASceneIsWrittenAsVersionTwoAndReadsBackTheSame)
{
    // A single layer is not enough for version 1 when it is scrolled: the scroll would be lost
    // there, so this one must be written as version 2.
    Project oneScrolled;
    oneScrolled.layers = {Project::Layer{}};
    oneScrolled.layers[0].scrollY = 8;
    // Scene(4, 2) has its hidden layer active, and the others put the active layer first and in
    // the middle.
    for (const Project& project : {Scene(4, 2), Scene(2, 0), Scene(3, 1), oneScrolled}) {
        const std::string text = WriteProject(project);
        EXPECT_NE(text.find("\"version\": 2"), std::string::npos) << text;
        const ProjectRead read = ReadProject(text);
        ASSERT_TRUE(read.project) << read.problem.Describe() << "\n" << text;
        EXPECT_EQ(*read.project, project) << text;
    }
}

TEST(ProjectFile, ASceneTakesTheDefaultsAndOpensItsActiveLayer)
{
    // The four layers leave out different fields, and the third leaves out all of them.
    const ProjectRead read = ReadProject(R"({"version": 2,
        "layers": [{"tileSet": "logo.png", "mode": "8bpp-text"}, {"name": "Box", "map": "box.bin", "visible": false},
                   {}, {"priority": 0, "scroll": [3, 4]}],
        "activeLayer": 1,
        "palettes": [{"file": "a.pal", "bank": 13}]})");
    ASSERT_TRUE(read.project) << read.problem.Describe();
    const Project& project = *read.project;
    ASSERT_EQ(project.layers.size(), 4u);
    EXPECT_EQ(project.layers[0].mode, Project::ColourMode::EightBppText);
    // Without a priority in the file, a layer gets its BG number. The loop stops before BG3, which
    // is given priority 0 where its default would be 3.
    for (int bg = 0; bg < 3; ++bg) {
        EXPECT_EQ(project.layers[static_cast<std::size_t>(bg)].priority, bg);
        EXPECT_EQ(project.layers[static_cast<std::size_t>(bg)].scrollX, 0);
    }
    EXPECT_EQ(project.layers[3].priority, 0);
    EXPECT_EQ(project.layers[3].scrollX, 3);
    EXPECT_EQ(project.layers[3].scrollY, 4);
    EXPECT_FALSE(project.layers[1].visible);
    EXPECT_TRUE(project.layers[2].visible);
    EXPECT_EQ(project.layers[1].name, "Box");
    EXPECT_EQ(project.activeLayer, 1);
    // The fields come from layer 1, the active one, and not from the first. That is also why there
    // is no tile set, although layer 0 names logo.png.
    EXPECT_EQ(project.map, "box.bin");
    EXPECT_FALSE(project.tileSet);
    EXPECT_EQ(project.palettes, (std::vector<Project::Palette>{{"a.pal", 13}}));
}

TEST(ProjectFile, ASceneOfOnePlainLayerIsAProjectOfOneLayer)
{
    const ProjectRead read = ReadProject(R"({"version": 2, "layers": [{"map": "m.bin", "mode": "8bpp"}]})");
    ASSERT_TRUE(read.project) << read.problem.Describe();
    // The reader folds a lone plain layer into the project's own fields and leaves the list empty,
    // so code that uses a project must not expect a layer in the list. Writing it again then gives
    // version 1.
    EXPECT_TRUE(read.project->layers.empty());
    EXPECT_EQ(read.project->map, "m.bin");
    EXPECT_EQ(read.project->mode, Project::ColourMode::EightBpp);
    EXPECT_NE(WriteProject(*read.project).find("\"version\": 1"), std::string::npos);
}

TEST(ProjectFile, AHandWrittenFileReads)
{
    // No version is given, and the file is read as version 1. The first palette has no bank and
    // gets bank 0.
    const ProjectRead read = ReadProject(R"({
        "tileSet": "t.bmp", "map": "m.raw", "mode": "8bpp",
        "palettes": [{"file": "a.pal"}, {"file": "b.pal", "bank": 3}],
        "view": {"zoom": 2}
    })");
    ASSERT_TRUE(read.project) << read.problem.Describe();
    EXPECT_EQ(read.project->palettes, (std::vector<Project::Palette>{{"a.pal", 0}, {"b.pal", 3}}));
    EXPECT_EQ(read.project->mode, Project::ColourMode::EightBpp);
    EXPECT_EQ(read.project->view.zoom, 2);
    EXPECT_FALSE(read.project->view.grid);
    EXPECT_FALSE(read.project->mapSize);
}

// One row is a file that must be refused and the complete message for it, not just a part of it.
struct BadProject {
    const char* name;
    const char* text;
    const char* described;
};

class BadProjectTest : public ::testing::TestWithParam<BadProject> {};

TEST_P(BadProjectTest, SaysTheLineAndTheField)
{
    const ProjectRead read = ReadProject(GetParam().text);
    ASSERT_FALSE(read.project);
    // Describe leaves out the field when the problem belongs to the text as a whole, as in
    // NotAnObject and BrokenJson.
    EXPECT_EQ(read.problem.Describe(), GetParam().described);
}

const BadProject kBadProjects[] = {
    {"NotAnObject", "[]", "Line 1: a project file is one JSON object."},
    {"UnknownField", "{\n\"tileset\": \"a.png\"}", "Line 2, field \"tileset\": is not a field of a project file."},
    {"LaterVersion", "{\"version\": 3}", "Line 1, field \"version\": is 3; this editor reads versions 1 and 2."},
    {"PathNotText", "{\"map\": 5}", "Line 1, field \"map\": must be a file name in quotes."},
    {"EmptyPath", "{\"tileSet\": \"\"}", "Line 1, field \"tileSet\": must be a file name in quotes."},
    {"ZeroInPath", "{\"tileSet\": \"a\\u0000b\"}",
     "Line 1, field \"tileSet\": holds a zero character, which no file name has."},
    {"PalettesNotAList", "{\"palettes\": {}}",
     "Line 1, field \"palettes\": must be a list of palettes, each with a file and a bank."},
    {"PaletteWithoutFile", "{\"palettes\": [\n{\"bank\": 1}]}", "Line 2, field \"palettes[0].file\": is missing."},
    {"BankTooHigh", "{\"palettes\": [{\"file\": \"a\", \"bank\": 1},\n {\"file\": \"b\",\n \"bank\": 16}]}",
     "Line 3, field \"palettes[1].bank\": must be a whole number from 0 to 15."},
    {"BankNotWhole", "{\"palettes\": [{\"file\": \"a\", \"bank\": 1.5}]}",
     "Line 1, field \"palettes[0].bank\": must be a whole number from 0 to 15."},
    {"BankTwice", "{\"palettes\": [{\"file\": \"a\", \"bank\": 2}, {\"file\": \"b\", \"bank\": 2}]}",
     "Line 1, field \"palettes[1].bank\": bank 2 is given a palette twice."},
    {"UnknownPaletteField", "{\"palettes\": [{\"file\": \"a\", \"colours\": 2}]}",
     "Line 1, field \"palettes[0].colours\": is not a field of a project file."},
    {"UnknownMode", "{\"mode\": \"16bpp\"}", "Line 1, field \"mode\": must be \"4bpp\", \"8bpp\" or \"8bpp-text\"."},
    {"MapTooWide", "{\"mapSize\": {\"width\": 65, \"height\": 20}}",
     "Line 1, field \"mapSize.width\": must be a whole number from 8 to 64."},
    {"MapWithoutHeight", "{\"mapSize\": {\"width\": 30}}", "Line 1, field \"mapSize.height\": is missing."},
    {"OrderNotAFlag", "{\"screenblockOrder\": 1}", "Line 1, field \"screenblockOrder\": must be true or false."},
    {"ZoomBetweenLevels", "{\"view\": {\"zoom\": 5}}",
     "Line 1, field \"view.zoom\": must be one of the zoom levels 1, 2, 3, 4, 6 or 8."},
    {"GridNotAFlag", "{\"view\": {\"grid\": \"yes\"}}", "Line 1, field \"view.grid\": must be true or false."},
    {"BrokenJson", "{\n\"map\": \"m.raw\"\n\"mode\": \"4bpp\"}",
     "Line 3: syntax error while parsing object - unexpected string literal; expected '}'."},
    {"NoLayers", "{\"version\": 2, \"layers\": []}",
     "Line 1, field \"layers\": must be a list of 1 to 4 layers, the first being BG0."},
    {"LayersNotAList", "{\"version\": 2, \"layers\": {}}",
     "Line 1, field \"layers\": must be a list of 1 to 4 layers, the first being BG0."},
    {"LayersMissing", "{\"version\": 2}", "Line 1, field \"layers\": is missing."},
    {"OneLayerFieldInAScene", "{\"version\": 2, \"layers\": [{}],\n \"tileSet\": \"a.png\"}",
     "Line 2, field \"tileSet\": is not a field of a project file."},
    {"LayersInVersionOne", "{\"layers\": [{}]}", "Line 1, field \"layers\": is not a field of a project file."},
    {"PaletteOfASceneTwice", "{\"version\": 2, \"layers\": [{}, {\"priority\": 7}],\n \"palettes\": [{\"file\": \"a\"}, {\"file\": \"b\"}]}",
     "Line 2, field \"palettes[1].bank\": bank 0 is given a palette twice."},
    {"TooDeepInALayer", "{\"version\": 2, \"layers\": [{\"name\": [[[[[[[[[[[[[[[[1]]]]]]]]]]]]]]]]}]}",
     "Line 1: nested too deeply."},
};

INSTANTIATE_TEST_SUITE_P(Files, BadProjectTest, ::testing::ValuesIn(kBadProjects),
                         [](const ::testing::TestParamInfo<BadProject>& info) { return info.param.name; });

// A scene with fields of its layers that cannot be used, and the same scene
// as the user would mend it, without those fields: what is read must be
// the mended scene, with each field told.
struct WarnedScene {
    const char* name;
    const char* text;
    const char* mended;
    // One message for each warning, in the order the reader gives them; an empty list means the
    // scene must read without any.
    std::vector<std::string> described;
};

class WarnedSceneTest : public ::testing::TestWithParam<WarnedScene> {};

TEST_P(WarnedSceneTest, TheFieldIsToldAndTheRestReadsAsWithoutIt)
{
    const ProjectRead read = ReadProject(GetParam().text);
    ASSERT_TRUE(read.project) << read.problem.Describe();
    std::vector<std::string> described;
    for (const ProjectProblem& warning : read.warnings)
        described.push_back(warning.Describe());
    // Comparing the whole lists catches a warning too many as well as one that is absent or out of
    // order.
    EXPECT_EQ(described, GetParam().described);

    // The mended text must give no warnings itself; otherwise both texts could go through the same
    // replacement and the comparison would prove little.
    const ProjectRead mended = ReadProject(GetParam().mended);
    ASSERT_TRUE(mended.project) << mended.problem.Describe();
    EXPECT_TRUE(mended.warnings.empty());
    EXPECT_EQ(*read.project, *mended.project);
}

// Serves as both the text and its mended form, with no messages expected, so the test comes down
// to a complete four-layer scene reading without warnings.
const char* const kFourLayers = R"({"version": 2, "layers": [{"name": "Logo", "tileSet": "logo.png", "mode": "8bpp-text"},
 {"name": "Box", "map": "box.bin"}, {"name": "Text"}, {"name": "Border", "scroll": [8, 0]}],
 "activeLayer": 3, "palettes": [{"file": "title.pal"}]})";

// Only the unusable part is replaced: a scroll of [-1, 40] becomes [0, 40]. A map size without a
// height is dropped whole, though, since a width of 32 alone is no size. An entry that is not an
// object still takes up its place, so c.bin stays on BG2 rather than moving to BG1. A layer past
// the fourth gets one message for itself and none for its fields, such as the priority of 9 in
// FiveLayers. The range told for activeLayer follows the layers kept: 0 to 3 after six are cut to
// four, and 0 to 1 for a list of two.
const WarnedScene kWarnedScenes[] = {
    {"FiveLayers", "{\"version\": 2,\n \"layers\": [{}, {}, {}, {\"name\": \"d\"},\n {\"name\": \"e\", \"priority\": 9}]}",
     "{\"version\": 2, \"layers\": [{}, {}, {}, {\"name\": \"d\"}]}",
     {"Line 3, field \"layers[4]\": is beyond BG3, the last of 4 layers; it is left out."}},
    {"SixLayersAndTheActiveOneLeftOut",
     "{\"version\": 2, \"layers\": [{\"map\": \"a.bin\"}, {}, {}, {}, {}, {}],\n \"activeLayer\": 5}",
     "{\"version\": 2, \"layers\": [{\"map\": \"a.bin\"}, {}, {}, {}]}",
     {"Line 1, field \"layers[4]\": is beyond BG3, the last of 4 layers; it is left out.",
      "Line 1, field \"layers[5]\": is beyond BG3, the last of 4 layers; it is left out.",
      "Line 2, field \"activeLayer\": must be a whole number from 0 to 3; BG0 is used instead."}},
    {"PriorityTooHigh", "{\"version\": 2, \"layers\": [{},\n {\"name\": \"Box\", \"priority\": 7}]}",
     "{\"version\": 2, \"layers\": [{}, {\"name\": \"Box\"}]}",
     {"Line 2, field \"layers[1].priority\": must be a whole number from 0 to 3; 1, the BG number, is used instead."}},
    {"PriorityOfText", "{\"version\": 2, \"layers\": [{}, {}, {\"priority\": \"0\"}]}",
     "{\"version\": 2, \"layers\": [{}, {}, {}]}",
     {"Line 1, field \"layers[2].priority\": must be a whole number from 0 to 3; 2, the BG number, is used instead."}},
    {"ScrollBelowZero", "{\"version\": 2, \"layers\": [\n{\"scroll\": [-1, 40]}]}",
     "{\"version\": 2, \"layers\": [{\"scroll\": [0, 40]}]}",
     {"Line 2, field \"layers[0].scroll[0]\": must be a whole number from 0 to 511; 0 is used instead."}},
    {"ScrollTooFarBothWays", "{\"version\": 2, \"layers\": [{\"name\": \"a\", \"scroll\": [512,\n 1000.5]}]}",
     "{\"version\": 2, \"layers\": [{\"name\": \"a\"}]}",
     {"Line 1, field \"layers[0].scroll[0]\": must be a whole number from 0 to 511; 0 is used instead.",
      "Line 2, field \"layers[0].scroll[1]\": must be a whole number from 0 to 511; 0 is used instead."}},
    {"ScrollNotAPair", "{\"version\": 2, \"layers\": [{\"name\": \"a\", \"scroll\": 4}]}",
     "{\"version\": 2, \"layers\": [{\"name\": \"a\"}]}",
     {"Line 1, field \"layers[0].scroll\": must be a list of two whole numbers, [x, y]; [0, 0] is used instead."}},
    {"LayerNotAnObject", "{\"version\": 2, \"layers\": [{\"map\": \"a.bin\"},\n 5, {\"map\": \"c.bin\"}]}",
     "{\"version\": 2, \"layers\": [{\"map\": \"a.bin\"}, {}, {\"map\": \"c.bin\"}]}",
     {"Line 2, field \"layers[1]\": must be an object describing one layer; an empty layer takes its place."}},
    {"ABgNumberIsNoField", "{\"version\": 2, \"layers\": [{\"name\": \"a\"},\n {\"bg\": 0, \"map\": \"b.bin\"}]}",
     "{\"version\": 2, \"layers\": [{\"name\": \"a\"}, {\"map\": \"b.bin\"}]}",
     {"Line 2, field \"layers[1].bg\": is not a field of a project file; it is ignored."}},
    {"EveryOtherFieldOfALayer",
     "{\"version\": 2, \"layers\": [{\"name\": [1], \"tileSet\": 5, \"map\": \"\", \"mode\": \"2bpp\",\n"
     " \"mapSize\": {\"width\": 32}, \"screenblockOrder\": 1, \"visible\": \"no\"}, {}]}",
     "{\"version\": 2, \"layers\": [{}, {}]}",
     {"Line 1, field \"layers[0].name\": must be a text in quotes; the layer has no name.",
      "Line 1, field \"layers[0].tileSet\": must be a file name in quotes; the layer has no tile set.",
      "Line 1, field \"layers[0].map\": must be a file name in quotes; the layer has no map.",
      "Line 1, field \"layers[0].mode\": must be \"4bpp\", \"8bpp\" or \"8bpp-text\"; \"4bpp\" is used instead.",
      "Line 2, field \"layers[0].mapSize.height\": is missing; the map's size comes from its file.",
      "Line 2, field \"layers[0].screenblockOrder\": must be true or false; false is used instead.",
      "Line 2, field \"layers[0].visible\": must be true or false; true is used instead."}},
    {"ActiveLayerBeyondTheList", "{\"version\": 2, \"layers\": [{\"map\": \"a.bin\"}, {}],\n \"activeLayer\": 2}",
     "{\"version\": 2, \"layers\": [{\"map\": \"a.bin\"}, {}]}",
     {"Line 2, field \"activeLayer\": must be a whole number from 0 to 1; BG0 is used instead."}},
    {"EveryLayerOfATitleScreenStillOpens", kFourLayers, kFourLayers, {}},
};

// Names must be unique within this table only, as each fixture class has its own set of tests.
INSTANTIATE_TEST_SUITE_P(Files, WarnedSceneTest, ::testing::ValuesIn(kWarnedScenes),
                         [](const ::testing::TestParamInfo<WarnedScene>& info) { return info.param.name; });

TEST(ProjectFile, AFileThatIsNoProjectIsRefusedEvenWithLayerWarnings)
{
    // The priority of 7 alone would be replaced by 0 with a warning. The view is not part of a
    // layer, so its wrong type refuses the whole file, and that is the problem reported.
    const ProjectRead read = ReadProject("{\"version\": 2, \"layers\": [{\"priority\": 7}], \"view\": 1}");
    EXPECT_FALSE(read.project);
    EXPECT_EQ(read.problem.Describe(), "Line 1, field \"view\": must be an object.");
}

}  // namespace
}  // namespace quil
