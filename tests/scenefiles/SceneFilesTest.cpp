/*
 * Checks ReadScene, which turns a Project and the folder of its files into a Scene and a list of
 * problems. The title screen fixture writes the files and builds the expected scene from the same
 * data; most comparisons go through ComposeScene, so tiles, maps, palettes, priorities and scrolls
 * are judged together by their pixels. A table of spoiled projects checks the exact message for
 * each fault and that the rest is still read. The last test reads a project that describes its one
 * layer in its own fields.
 */
#include "scenefiles/SceneFiles.h"

#include "TitleScreenFiles.h"
#include "palette/PaletteFile.h"
#include "project/ProjectReader.h"
#include "scene/SceneComposition.h"

#include <gtest/gtest.h>

#include <functional>

namespace quil {
namespace {

using test::Colours;
using test::IndexedPng;
using test::LayerFiles;
using test::TemporaryFolder;

using Bytes = std::vector<std::uint8_t>;

class TitleScreen : public testing::Test, protected test::TitleScreenFiles {};

constexpr ScreenRect kScreen{0, 0, 240, 160};

TEST_F(TitleScreen, ReadsEveryLayerAndComposesTheScreenOfItsFiles)
{
    const SceneRead read = ReadScene(project, folder.path());
    // The streamed text is evaluated only when the check fails, so front() isn't called on an
    // empty list.
    EXPECT_TRUE(read.problems.empty()) << read.problems.front();
    ASSERT_EQ(read.scene.layerCount(), 4);
    EXPECT_EQ(read.scene.activeIndex(), 1);
    for (int bg = 0; bg < 4; ++bg) {
        const Layer& layer = read.scene.layer(bg);
        const LayerFiles& files = layers[static_cast<std::size_t>(bg)];
        SCOPED_TRACE(files.tileSet);
        EXPECT_EQ(layer.bg, bg);
        EXPECT_EQ(layer.properties.name, project.layers[static_cast<std::size_t>(bg)].name);
        ASSERT_TRUE(layer.tiles->hasIndices());
        EXPECT_EQ(layer.tiles->indices().indices, files.indices);
        EXPECT_EQ(layer.tiles->origin().path, folder.path() + "/" + files.tileSet);
        EXPECT_EQ(layer.mode(), files.mode);
        EXPECT_EQ(layer.map.width(), files.mapWidth);
        // The map's bytes come out in row order whatever the file holds: BG1's file is in
        // screenblock order and BG2's is compressed.
        EXPECT_EQ(layer.map.bytes(), files.rowOrderEntries);
    }
    EXPECT_TRUE(read.scene.layer(1).map.screenblockOrder());
    // One bit for each bank filled from a file: the logo's 208 colours fill banks 0 to 12, and the
    // other three palettes fill 13, 14 and 15.
    EXPECT_EQ(read.scene.palette().fileBanks(), 0xffff);

    const Scene expected = expectedScene();
    EXPECT_EQ(ComposeScene(read.scene, kScreen), ComposeScene(expected, kScreen));
    // 512 pixels are the 64 cells of the largest map, so cells outside the console's screen are
    // compared too.
    EXPECT_EQ(ComposeScene(read.scene, {0, 0, 512, 512}), ComposeScene(expected, {0, 0, 512, 512}));
}

TEST_F(TitleScreen, ReadsTheSameSceneFromTheProjectFilesText)
{
    // The text leaves out fields such as the first three layers' priorities, so equal layers also
    // show that the reader fills these in as the fixture does.
    const ProjectRead fromText = ReadProject(ProjectText());
    ASSERT_TRUE(fromText.project) << fromText.problem.Describe();
    EXPECT_EQ(fromText.project->layers, project.layers);
    EXPECT_EQ(fromText.project->palettes, project.palettes);
    const SceneRead read = ReadScene(*fromText.project, folder.path());
    EXPECT_TRUE(read.problems.empty());
    EXPECT_EQ(ComposeScene(read.scene, kScreen), ComposeScene(expectedScene(), kScreen));
}

TEST_F(TitleScreen, LayersNamingOneTileSetShareIt)
{
    project.layers[3].tileSet = project.layers[2].tileSet;
    const SceneRead read = ReadScene(project, folder.path());
    // Compares the shared pointers themselves: one TileSet object has to serve both layers, not
    // two with equal contents.
    EXPECT_EQ(read.scene.layer(2).tiles, read.scene.layer(3).tiles);
    EXPECT_NE(read.scene.layer(1).tiles, read.scene.layer(2).tiles);
}

// A fault in one file or field: the message names it, and every other
// layer composes as before, the faulty one showing nothing of what it lacks.
struct BadInput {
    // Becomes part of the test's name, so it may hold only letters, digits and underscores, and no
    // two rows may share it.
    std::string name;
    // Runs after the fixture has written its good files; it may change the project, add files, or
    // both.
    std::function<void(Project&, const TemporaryFolder&)> spoil;
    // The whole list in the order reported, not just messages that must occur.
    std::vector<std::string> problems;
    // Turns the scene of the good files into what should be left after the fault.
    std::function<void(Scene&)> expect;
};

// A JASC heading and version, then an "x" where the number of colours belongs.
const Bytes kBadJasc = {'J', 'A', 'S', 'C', '-', 'P', 'A', 'L', '\n', '0', '1', '0', '0', '\n', 'x', '\n'};

void WithoutTiles(Scene& scene, int bg)
{
    // An empty tile set and not a null pointer: the layer keeps its place, map and properties.
    scene.layer(bg).tiles = std::make_shared<TileSet>();
}

// kBadJasc has to stay above this table: both are filled at program start in the order written,
// and the PaletteUnreadable row reads it while the table is being built.
const std::vector<BadInput> kBadInputs = {
    {"MissingTileSet", [](Project& p, const TemporaryFolder&) { p.layers[1].tileSet = "gone.png"; },
     {"layers[1].tileSet \"gone.png\": There is no such file."}, [](Scene& s) { WithoutTiles(s, 1); }},
    {"TileSetNotAPicture",
     [](Project& p, const TemporaryFolder& f) {
         f.write("notes.png", {'h', 'e', 'l', 'l', 'o'});
         p.layers[2].tileSet = "notes.png";
     },
     {"layers[2].tileSet \"notes.png\": This is no PNG, BMP or GIF picture that can be read, nor console tile data "
      "(.4bpp, .8bpp, .lz, .rl)."},
     [](Scene& s) { WithoutTiles(s, 2); }},
    {"TileSetOfAFolder", [](Project& p, const TemporaryFolder&) { p.layers[0].tileSet = "art"; },
     {"layers[0].tileSet \"art\": This is not a file."}, [](Scene& s) { WithoutTiles(s, 0); }},
    {"TileSetCutShort",
     [](Project& p, const TemporaryFolder& f) {
         Bytes png = IndexedPng(16, 16, 4, Bytes(256, 1), Colours(16, 1));
         // Half the file still begins with the PNG signature, so it is reported as a picture cut
         // short and not as an unknown kind of file.
         png.resize(png.size() / 2);
         f.write("cut.png", png);
         p.layers[3].tileSet = "cut.png";
     },
     {"layers[3].tileSet \"cut.png\": The picture is cut short or its header can't be read."},
     [](Scene& s) { WithoutTiles(s, 3); }},
    {"TileSetNotOfWholeTiles",
     [](Project& p, const TemporaryFolder& f) {
         // 16 is a multiple of 8 but 20 is not; one bad side is enough to refuse the picture.
         f.write("odd.png", IndexedPng(20, 16, 8, Bytes(320, 1), Colours(16, 1)));
         p.layers[3].tileSet = "odd.png";
     },
     {"layers[3].tileSet \"odd.png\": The tile set is 20 x 16 pixels; its width and height must be multiples of 8."},
     [](Scene& s) { WithoutTiles(s, 3); }},
    {"MapOfNoMapLength",
     [](Project& p, const TemporaryFolder& f) {
         f.write("short.bin", Bytes(100, 0));
         p.layers[1].map = "short.bin";
     },
     {"layers[1].map \"short.bin\": The file's 100 bytes are too few or too many for a map."},
     [](Scene& s) { s.layer(1).map.reset(ColourMode::FourBpp, 30, 20); }},
    {"MapOfNoKnownSize",
     [](Project& p, const TemporaryFolder& f) {
         // 1000 bytes would be 500 entries of 2 bytes, so the length is possible for a map, but no
         // size follows from it.
         f.write("odd.bin", Bytes(1000, 0));
         p.layers[2].map = "odd.bin";
     },
     {"layers[2].map \"odd.bin\": The map's size can't be told from its 1000 bytes; give its \"mapSize\"."},
     [](Scene& s) { s.layer(2).map.reset(ColourMode::FourBpp, 30, 20); }},
    {"PaletteUnreadable",
     [](Project& p, const TemporaryFolder& f) {
         // palettes[1] belongs to bank 13, which is why that bank is cleared below. The reason in
         // the message is taken from ReadPaletteFile, so this row fixes only the field and file
         // named before it.
         f.write("bad.pal", kBadJasc);
         p.palettes[1].file = "bad.pal";
     },
     {"palettes[1].file \"bad.pal\": " + Describe(*ReadPaletteFile(kBadJasc, "bad.pal").problem)},
     [](Scene& s) { s.palette().clear(13); }},
    {"PaletteMissing", [](Project& p, const TemporaryFolder&) { p.palettes[2].file = "gone.pal"; },
     {"palettes[2].file \"gone.pal\": The file can't be read."}, [](Scene& s) { s.palette().clear(15); }},
    {"FieldsOutOfRange",
     [](Project& p, const TemporaryFolder&) {
         // Four faults at once, reported layers first and then palettes. Each costs only its own
         // field: the map size, for one, is then told from the border's 1200 bytes, which are 30 x
         // 20 cells.
         p.layers[0].priority = 7;
         p.layers[2].scrollX = -1;
         p.palettes.push_back({"box.pal", 16});
         p.layers[3].mapSize = Project::MapSize{100000, 30};
     },
     {"layers[0].priority: must be 0 to 3; the BG number is taken.",
      "layers[2].scroll: must be 0 to 511 each way; 0 is taken.",
      "layers[3].mapSize: must be 8 to 64 cells each way; the map file's length tells it instead.",
      "palettes[4].bank: must be 0 to 15; the palette is left out."},
     [](Scene& s) {
         // expectedScene copies these fields from the spoiled project, so the values ReadScene
         // falls back to are set here. A bad scrollX drops the whole scroll, and with it the valid
         // scrollY of 100.
         s.layer(0).properties.priority = 0;
         s.layer(2).properties.scrollX = 0;
         s.layer(2).properties.scrollY = 0;
     }},
    {"FiveLayers", [](Project& p, const TemporaryFolder&) { p.layers.push_back(p.layers[0]); },
     {"layers[4]: a scene has at most four layers; this one is left out."}, [](Scene&) {}},
};

class TitleScreenBadInput : public TitleScreen, public testing::WithParamInterface<BadInput> {};

TEST_P(TitleScreenBadInput, NamesTheFaultAndReadsTheRest)
{
    // Has to come before both ReadScene and expectedScene, as each of them uses the project as it
    // is when called.
    GetParam().spoil(project, folder);
    const SceneRead read = ReadScene(project, folder.path());
    EXPECT_EQ(read.problems, GetParam().problems);
    ASSERT_EQ(read.scene.layerCount(), 4);
    Scene expected = expectedScene();
    GetParam().expect(expected);
    EXPECT_EQ(ComposeScene(read.scene, kScreen), ComposeScene(expected, kScreen));
}

INSTANTIATE_TEST_SUITE_P(Faults, TitleScreenBadInput, testing::ValuesIn(kBadInputs),
                         [](const auto& info) { return info.param.name; });

TEST(SceneFilesTest, AProjectOfOneLayerIsBg0WithItsFieldsNamedPlainly)
{
    TemporaryFolder folder;
    // 3 tiles of console data in 16 colours, shown in greys.
    Bytes tiles(96);
    for (std::size_t i = 0; i < tiles.size(); ++i)
        tiles[i] = static_cast<std::uint8_t>(i * 7);
    folder.write("tiles.4bpp", tiles);
    Project project;
    // Without a layer list the project's own fields describe the layer, so the message below says
    // "map" and not "layers[0].map".
    project.tileSet = "tiles.4bpp";
    project.map = "none.bin";
    // The map file doesn't exist, so the size can come only from here.
    project.mapSize = Project::MapSize{32, 20};

    const SceneRead read = ReadScene(project, folder.path());
    EXPECT_EQ(read.problems, std::vector<std::string>{"map \"none.bin\": There is no such file."});
    ASSERT_EQ(read.scene.layerCount(), 1);
    const Layer& layer = read.scene.layer(0);
    EXPECT_EQ(layer.properties, LayerProperties{});
    EXPECT_EQ(layer.map.width(), 32);
    EXPECT_EQ(layer.map.height(), 20);
    ASSERT_TRUE(layer.tiles->hasIndices());
    EXPECT_EQ(layer.tiles->origin().kind, TileSetFileKind::ConsoleTiles);
    // A tile row is 4 bytes with the left pixel in the low half of each. Byte 4 starts the second
    // row: 4 * 7 = 28 = 0x1c, so pixel (0, 1) is 12 and pixel (1, 1) is 1.
    EXPECT_EQ(layer.tiles->indices().at(1, 0), tiles[0] >> 4);
    EXPECT_EQ(layer.tiles->indices().at(0, 1), tiles[4] & 0x0f);
    EXPECT_EQ(layer.tiles->pixel(1, 1), layer.tiles->indices().colourTable[tiles[4] >> 4]);
}

}  // namespace
}  // namespace quil
