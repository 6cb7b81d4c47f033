#include "scenefiles/SceneFiles.h"

#include "SceneFileSamples.h"
#include "convert/Lz77Compressor.h"
#include "palette/PaletteFile.h"
#include "project/ProjectReader.h"
#include "scene/SceneComposition.h"
#include "tilemap/bytes/ScreenblockOrder.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>

namespace quil {
namespace {

using test::IndexedPng;
using test::JascPalette;
using test::TemporaryFolder;

using Bytes = std::vector<std::uint8_t>;

std::vector<std::uint32_t> Colours(int count, std::uint32_t seed)
{
    std::mt19937 random(seed);
    std::vector<std::uint32_t> colours;
    for (int i = 0; i < count; ++i)
        colours.push_back(random() & 0xffffff);
    return colours;
}

Bytes Indices(int width, int height, int colours, std::uint32_t seed)
{
    std::mt19937 random(seed);
    Bytes indices;
    for (int i = 0; i < width * height; ++i)
        indices.push_back(static_cast<std::uint8_t>(random() % 4 == 0 ? 0 : random() % static_cast<unsigned>(colours)));
    return indices;
}

// Row-order entries: 2 bytes each unless `oneByte`, tiles below `tiles`,
// every entry in `bank` with flips now and then.
Bytes Entries(int cells, int tiles, int bank, bool oneByte, std::uint32_t seed)
{
    std::mt19937 random(seed);
    Bytes bytes;
    for (int i = 0; i < cells; ++i) {
        const auto tile = static_cast<unsigned>(random() % static_cast<unsigned>(tiles));
        if (oneByte) {
            bytes.push_back(static_cast<std::uint8_t>(tile));
            continue;
        }
        const unsigned entry = tile | (random() % 4) << 10 | static_cast<unsigned>(bank) << 12;
        bytes.push_back(static_cast<std::uint8_t>(entry));
        bytes.push_back(static_cast<std::uint8_t>(entry >> 8));
    }
    return bytes;
}

// One layer's files as written, and what they hold.
struct LayerFiles {
    std::string tileSet;
    int width = 0;  // pixels
    int height = 0;
    Bytes indices;
    std::string map;
    ColourMode mode = ColourMode::FourBpp;
    int mapWidth = 0;  // cells
    int mapHeight = 0;
    Bytes rowOrderEntries;
    std::vector<std::uint32_t> colours;  // of the picture; none for greys
};

// A console title screen: BG0 a 256-colour logo in the 8BPP text mode
// (banks 0-12 of a 208-colour palette), BG1 box art in bank 13 (its wide map
// in screenblock order), BG2 a line of text in bank 15 (its map compressed),
// BG3 a border of a 4-bit greyscale index image in bank 14.
class TitleScreen : public testing::Test {
protected:
    TitleScreen()
    {
        layers_.push_back(writeLayer("logo.png", 128, 64, 8, 208, "logo.bin", ColourMode::EightBppText, 32, 32, 0, 1));
        layers_.push_back(writeLayer("art/box.png", 64, 64, 4, 16, "art/box.bin", ColourMode::FourBpp, 64, 32, 13, 2));
        layers_.push_back(writeLayer("text.png", 64, 32, 4, 16, "text.bin.lz", ColourMode::FourBpp, 64, 64, 15, 3));
        layers_.push_back(writeLayer("border.png", 32, 32, 4, 0, "border.bin", ColourMode::FourBpp, 30, 20, 14, 4));
        const Bytes boxFile = ScreenblockOrdered(layers_[1].rowOrderEntries, 64, 32);
        folder_.write("art/box.bin", boxFile);
        folder_.write("text.bin.lz", *CompressLz77(layers_[2].rowOrderEntries));
        const std::pair<std::string, int> palettes[] = {
            {"logo.pal", 0}, {"box.pal", 13}, {"text.pal", 15}, {"border.pal", 14}};
        for (const auto& [file, bank] : palettes) {
            const Bytes bytes = JascPalette(Colours(file == "logo.pal" ? 208 : 16, static_cast<std::uint32_t>(bank)));
            folder_.write(file, bytes);
            project_.palettes.push_back({file, bank});
            paletteBytes_.push_back(bytes);
        }
        const char* names[] = {"Logo", "Box art", "Press start", "Border"};
        const ColourMode modes[] = {ColourMode::EightBppText, ColourMode::FourBpp, ColourMode::FourBpp,
                                    ColourMode::FourBpp};
        for (int bg = 0; bg < 4; ++bg) {
            Project::Layer layer;
            layer.name = names[bg];
            layer.tileSet = layers_[static_cast<std::size_t>(bg)].tileSet;
            layer.map = layers_[static_cast<std::size_t>(bg)].map;
            layer.mode = modes[bg] == ColourMode::EightBppText ? Project::ColourMode::EightBppText
                                                                : Project::ColourMode::FourBpp;
            layer.priority = bg;
            project_.layers.push_back(layer);
        }
        project_.layers[1].screenblockOrder = true;
        project_.layers[2].scrollX = 500;
        project_.layers[2].scrollY = 100;
        project_.layers[3].priority = 0;
        project_.activeLayer = 1;
    }

    LayerFiles writeLayer(const std::string& tileSet, int width, int height, int depth, int colours,
                          const std::string& map, ColourMode mode, int mapWidth, int mapHeight, int bank,
                          std::uint32_t seed)
    {
        LayerFiles files{tileSet,
                         width,
                         height,
                         Indices(width, height, colours == 0 ? 16 : colours, seed),
                         map,
                         mode,
                         mapWidth,
                         mapHeight,
                         Entries(mapWidth * mapHeight, width / 8 * (height / 8), bank, false, seed + 10),
                         colours == 0 ? std::vector<std::uint32_t>{} : Colours(colours, seed + 20)};
        folder_.write(tileSet, IndexedPng(width, height, depth, files.indices, files.colours));
        folder_.write(map, files.rowOrderEntries);
        return files;
    }

    static Bytes ScreenblockOrdered(Bytes rows, int width, int height)
    {
        RowOrderToScreenblocks(rows, width, height, true);
        return rows;
    }

    // The scene built from what the files hold, without reading them.
    Scene expectedScene() const
    {
        Scene scene;
        for (int bg = 0; bg < 4; ++bg) {
            const LayerFiles& files = layers_[static_cast<std::size_t>(bg)];
            const Project::Layer& described = project_.layers[static_cast<std::size_t>(bg)];
            Layer layer;
            layer.bg = bg;
            layer.properties = {described.name, described.priority, described.scrollX, described.scrollY,
                                described.visible};
            Bytes triples;
            for (const std::uint32_t colour : files.colours)
                triples.insert(triples.end(), {static_cast<std::uint8_t>(colour >> 16),
                                               static_cast<std::uint8_t>(colour >> 8), static_cast<std::uint8_t>(colour)});
            layer.tiles = std::make_shared<TileSet>(
                files.width, files.height, std::vector<std::uint32_t>(files.indices.size()),
                IndexedImage{files.width, files.height, files.indices, PaletteFromRgbTriples(triples)});
            layer.map.reset(files.mode, files.mapWidth, files.mapHeight);
            layer.map.replace(files.rowOrderEntries, files.mapWidth, files.mapHeight);
            if (bg == 0)
                scene.layer(0) = std::move(layer);
            else
                scene.insertLayer(std::move(layer));
        }
        for (std::size_t i = 0; i < paletteBytes_.size(); ++i)
            scene.palette().load(ReadPaletteFile(paletteBytes_[i], "palette.pal").palette, project_.palettes[i].bank,
                                 project_.palettes[i].file);
        return scene;
    }

    TemporaryFolder folder_;
    std::vector<LayerFiles> layers_;
    std::vector<Bytes> paletteBytes_;
    Project project_;
};

constexpr ScreenRect kScreen{0, 0, 240, 160};

TEST_F(TitleScreen, ReadsEveryLayerAndComposesTheScreenOfItsFiles)
{
    const SceneRead read = ReadScene(project_, folder_.path());
    EXPECT_TRUE(read.problems.empty()) << read.problems.front();
    ASSERT_EQ(read.scene.layerCount(), 4);
    EXPECT_EQ(read.scene.activeIndex(), 1);
    for (int bg = 0; bg < 4; ++bg) {
        const Layer& layer = read.scene.layer(bg);
        const LayerFiles& files = layers_[static_cast<std::size_t>(bg)];
        SCOPED_TRACE(files.tileSet);
        EXPECT_EQ(layer.bg, bg);
        EXPECT_EQ(layer.properties.name, project_.layers[static_cast<std::size_t>(bg)].name);
        ASSERT_TRUE(layer.tiles->hasIndices());
        EXPECT_EQ(layer.tiles->indices().indices, files.indices);
        EXPECT_EQ(layer.tiles->origin().path, folder_.path() + "/" + files.tileSet);
        EXPECT_EQ(layer.mode(), files.mode);
        EXPECT_EQ(layer.map.width(), files.mapWidth);
        EXPECT_EQ(layer.map.bytes(), files.rowOrderEntries);
    }
    EXPECT_TRUE(read.scene.layer(1).map.screenblockOrder());
    EXPECT_EQ(read.scene.palette().fileBanks(), 0xffff);

    const Scene expected = expectedScene();
    EXPECT_EQ(ComposeScene(read.scene, kScreen), ComposeScene(expected, kScreen));
    EXPECT_EQ(ComposeScene(read.scene, {0, 0, 512, 512}), ComposeScene(expected, {0, 0, 512, 512}));
}

TEST_F(TitleScreen, ReadsTheSameSceneFromTheProjectFilesText)
{
    const std::string text = R"({
  "version": 2,
  "layers": [
    {"name": "Logo", "tileSet": "logo.png", "map": "logo.bin", "mode": "8bpp-text"},
    {"name": "Box art", "tileSet": "art/box.png", "map": "art/box.bin", "screenblockOrder": true},
    {"name": "Press start", "tileSet": "text.png", "map": "text.bin.lz", "scroll": [500, 100]},
    {"name": "Border", "tileSet": "border.png", "map": "border.bin", "priority": 0}
  ],
  "activeLayer": 1,
  "palettes": [{"file": "logo.pal", "bank": 0}, {"file": "box.pal", "bank": 13},
               {"file": "text.pal", "bank": 15}, {"file": "border.pal", "bank": 14}]
})";
    const ProjectRead project = ReadProject(text);
    ASSERT_TRUE(project.project) << project.problem.Describe();
    const SceneRead read = ReadScene(*project.project, folder_.path());
    EXPECT_TRUE(read.problems.empty());
    EXPECT_EQ(ComposeScene(read.scene, kScreen), ComposeScene(expectedScene(), kScreen));
}

TEST_F(TitleScreen, LayersNamingOneTileSetShareIt)
{
    project_.layers[3].tileSet = project_.layers[2].tileSet;
    const SceneRead read = ReadScene(project_, folder_.path());
    EXPECT_EQ(read.scene.layer(2).tiles, read.scene.layer(3).tiles);
    EXPECT_NE(read.scene.layer(1).tiles, read.scene.layer(2).tiles);
}

// A fault in one file or field: the message names it, and every other
// layer composes as before, the faulty one showing nothing of what it lacks.
struct BadInput {
    std::string name;
    std::function<void(Project&, const TemporaryFolder&)> spoil;
    std::vector<std::string> problems;
    std::function<void(Scene&)> expect;
};

const Bytes kBadJasc = {'J', 'A', 'S', 'C', '-', 'P', 'A', 'L', '\n', '0', '1', '0', '0', '\n', 'x', '\n'};

void WithoutTiles(Scene& scene, int bg)
{
    scene.layer(bg).tiles = std::make_shared<TileSet>();
}

const std::vector<BadInput> kBadInputs = {
    {"MissingTileSet", [](Project& p, const TemporaryFolder&) { p.layers[1].tileSet = "gone.png"; },
     {"layers[1].tileSet \"gone.png\": There is no such file."}, [](Scene& s) { WithoutTiles(s, 1); }},
    {"TileSetNotAPicture",
     [](Project& p, const TemporaryFolder& f) {
         f.write("notes.png", {'h', 'e', 'l', 'l', 'o'});
         p.layers[2].tileSet = "notes.png";
     },
     {"layers[2].tileSet \"notes.png\": This is no PNG picture or console tile data (.4bpp, .8bpp, .lz, .rl)."},
     [](Scene& s) { WithoutTiles(s, 2); }},
    {"TileSetOfAFolder", [](Project& p, const TemporaryFolder&) { p.layers[0].tileSet = "art"; },
     {"layers[0].tileSet \"art\": This is not a file."}, [](Scene& s) { WithoutTiles(s, 0); }},
    {"TileSetCutShort",
     [](Project& p, const TemporaryFolder& f) {
         Bytes png = IndexedPng(16, 16, 4, Bytes(256, 1), Colours(16, 1));
         png.resize(png.size() / 2);
         f.write("cut.png", png);
         p.layers[3].tileSet = "cut.png";
     },
     {"layers[3].tileSet \"cut.png\": The PNG picture can't be read."}, [](Scene& s) { WithoutTiles(s, 3); }},
    {"TileSetNotOfWholeTiles",
     [](Project& p, const TemporaryFolder& f) {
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
         f.write("odd.bin", Bytes(1000, 0));
         p.layers[2].map = "odd.bin";
     },
     {"layers[2].map \"odd.bin\": The map's size can't be told from its 1000 bytes; give its \"mapSize\"."},
     [](Scene& s) { s.layer(2).map.reset(ColourMode::FourBpp, 30, 20); }},
    {"PaletteUnreadable",
     [](Project& p, const TemporaryFolder& f) {
         f.write("bad.pal", kBadJasc);
         p.palettes[1].file = "bad.pal";
     },
     {"palettes[1].file \"bad.pal\": " + Describe(*ReadPaletteFile(kBadJasc, "bad.pal").problem)},
     [](Scene& s) { s.palette().clear(13); }},
    {"FieldsOutOfRange",
     [](Project& p, const TemporaryFolder&) {
         p.layers[0].priority = 7;
         p.layers[2].scrollX = -1;
         p.palettes.push_back({"box.pal", 16});
     },
     {"layers[0].priority: must be 0 to 3; the BG number is taken.",
      "layers[2].scroll: must be 0 to 511 each way; 0 is taken.",
      "palettes[4].bank: must be 0 to 15; the palette is left out."},
     [](Scene& s) {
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
    GetParam().spoil(project_, folder_);
    const SceneRead read = ReadScene(project_, folder_.path());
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
    project.tileSet = "tiles.4bpp";
    project.map = "none.bin";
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
    EXPECT_EQ(layer.tiles->indices().at(1, 0), tiles[0] >> 4);
    EXPECT_EQ(layer.tiles->indices().at(0, 1), tiles[4] & 0x0f);
    EXPECT_EQ(layer.tiles->pixel(1, 1), layer.tiles->indices().colourTable[tiles[4] >> 4]);
}

}  // namespace
}  // namespace quil
