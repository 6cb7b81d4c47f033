/*
 * Checks ComposeScene against a slow model that works out each pixel on its own. Recipes in the
 * case tables are turned into scenes by MakeScene, ModelScreen gives the expected pixels, and the
 * two pictures must be equal. Separate tests cover the repeat of small maps, composing into part
 * of a larger picture, empty rectangles, and agreement with the map view for a single layer.
 * Random contents come from fixed seeds, so a failing case fails the same way each time.
 */
#include "scene/SceneComposition.h"

#include "SceneSamples.h"
#include "palette/BankStrips.h"
#include "palette/PaletteColouredMap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>

namespace quil {
namespace {

using test::IndexedTiles;
using test::RandomMapBytes;
using test::TrueColourTiles;

// None keeps the tile set that a new Layer starts with.
enum class Tiles { Colours16, Colours256, TrueColour, None };

// The order of the fields matters, since the case tables fill them by position.
struct LayerRecipe {
    int bg = 0;
    ColourMode mode = ColourMode::FourBpp;
    int widthCells = 6;
    int heightCells = 4;
    Tiles tiles = Tiles::Colours16;
    LayerProperties properties;
    int entriesShort = 0;    // entries the file lacks at its end
    int missingTiles = 0;    // how many tile numbers past the set's end the entries name
};

// Palette files loaded into the scene's table before composing.
enum class Files { None, Bank3, Bank0And5, FirstThreeBanks };

// A case must list BG 0, because a new Scene already has a layer there that the recipe is meant to
// replace. The name also becomes part of the test's name, so in the parameterised tables it must
// be unique and made of letters, digits or underscores.
struct SceneCase {
    std::string name;
    std::vector<LayerRecipe> layers;
    ScreenRect area;
    Files files = Files::None;
    int active = 0;
};

LayerProperties Shown(int priority, int scrollX = 0, int scrollY = 0, bool visible = true)
{
    return {"", priority, scrollX, scrollY, visible};
}

// Makes opaque colours that climb in even steps from base, so each one tells its place in the
// file: base 0x605040 gives 0xff605040, then 0xff615243. No byte carries into the next for the
// bases and counts used here.
ConsolePalette FilePalette(int count, std::uint32_t base)
{
    ConsolePalette palette;
    for (int i = 0; i < count; ++i)
        palette.colours[static_cast<std::size_t>(i)] = 0xff000000u | (base + static_cast<std::uint32_t>(i) * 0x010203u);
    palette.count = count;
    return palette;
}

void LoadFiles(PaletteBanks& banks, Files files)
{
    switch (files) {
    case Files::None:
        break;
    case Files::Bank3:
        banks.load(FilePalette(16, 0x203040), 3, "three.pal");
        break;
    case Files::Bank0And5:
        banks.load(FilePalette(16, 0x405060), 0, "zero.pal");
        // Only 12 colours, so this file does not fill the 16 of a bank.
        banks.load(FilePalette(12, 0x605040), 5, "five.pal");
        break;
    case Files::FirstThreeBanks:
        // 48 colours are three banks of 16, so one file covers banks 0 to 2.
        banks.load(FilePalette(48, 0x102030), 0, "three banks.pal");
        break;
    }
}

// Builds the tile set first, because the number of its tiles bounds the random map entries.
Layer MakeLayer(const LayerRecipe& recipe, std::uint32_t seed)
{
    Layer layer;
    layer.bg = recipe.bg;
    layer.properties = recipe.properties;
    switch (recipe.tiles) {
    case Tiles::Colours16:
        layer.tiles = IndexedTiles(4, 3, 16, seed);
        break;
    case Tiles::Colours256:
        layer.tiles = IndexedTiles(5, 2, 256, seed);
        break;
    case Tiles::TrueColour:
        layer.tiles = TrueColourTiles(3, 3, seed);
        break;
    case Tiles::None:
        break;
    }
    // At least 1, because RandomMapBytes takes a remainder by it. A 4 by 3 set with 5 missing
    // tiles gives numbers from 0 to 16, of which 12 to 16 have no tile.
    const int tileLimit = std::max(1, layer.tiles->tileCount() + recipe.missingTiles);
    std::vector<std::uint8_t> bytes = RandomMapBytes(recipe.mode, recipe.widthCells, recipe.heightCells, tileLimit, seed + 7);
    // Cuts whole entries off the end: 6 by 4 cells of two bytes are 48 bytes, and 7 entries short
    // leaves 34, enough for cells 0 to 16. entriesShort must not exceed the number of cells, or
    // the unsigned subtraction would wrap.
    bytes.resize(bytes.size() - static_cast<std::size_t>(recipe.entriesShort) * EntryBytesOf(recipe.mode));
    layer.map.reset(recipe.mode, recipe.widthCells, recipe.heightCells);
    // The map keeps its full size in cells although the bytes may end early, which is the state
    // the short file cases are after.
    layer.map.replace(std::move(bytes), recipe.widthCells, recipe.heightCells);
    return layer;
}

// Builds the layers in the order of the recipes, then picks the active one and loads the palette
// files.
Scene MakeScene(const SceneCase& sceneCase)
{
    Scene scene;
    std::uint32_t seed = 11;
    for (const LayerRecipe& recipe : sceneCase.layers) {
        // The step keeps the seeds of a scene's layers apart: the first layer gets 112, the second
        // 213. MakeLayer and IndexedTiles add only small numbers to them, so no two layers share a
        // random sequence.
        Layer layer = MakeLayer(recipe, seed += 101);
        if (recipe.bg == 0)
            scene.layer(0) = std::move(layer);
        else
            scene.insertLayer(std::move(layer));
    }
    // Comes after the loop because the number refers to a layer that must already be in the scene.
    scene.setActive(sceneCase.active);
    LoadFiles(scene.palette(), sceneCase.files);
    return scene;
}

// The console's rule, pixel by pixel: the priorities from the front, and
// within one the BG numbers from the lowest; the first layer whose pixel
// there is not transparent shows it.
std::optional<std::uint32_t> ModelLayerPixel(const Layer& layer, const PaletteBanks& banks, int screenX, int screenY)
{
    const int widthPixels = layer.map.width() * 8;
    const int heightPixels = layer.map.height() * 8;
    // A map up to 256 pixels wide repeats every 256, a wider one every 512. A map of 3 cells
    // therefore shows 24 pixels and then 232 empty ones before it starts again.
    const int wrapX = widthPixels <= 256 ? 256 : 512;
    const int wrapY = heightPixels <= 256 ? 256 : 512;
    // The remainder of a negative number is negative in C++, so the wrap is added and the
    // remainder taken again: -20 with a wrap of 256 becomes 236.
    const int mapX = ((screenX + layer.properties.scrollX) % wrapX + wrapX) % wrapX;
    const int mapY = ((screenY + layer.properties.scrollY) % wrapY + wrapY) % wrapY;
    // In the gap between the map's edge and the wrap, the layer is transparent.
    if (mapX >= widthPixels || mapY >= heightPixels)
        return std::nullopt;
    const std::size_t entrySize = layer.mode() == ColourMode::EightBpp ? 1 : 2;
    const std::size_t cell = static_cast<std::size_t>(mapY / 8) * layer.map.width() + mapX / 8;
    const std::vector<std::uint8_t>& bytes = layer.map.bytes();
    // A cell whose entry is not wholly within the bytes is transparent. With 34 bytes of two-byte
    // entries, cell 17 would need 36.
    if ((cell + 1) * entrySize > bytes.size())
        return std::nullopt;
    // Two-byte entries have the low byte first. Bytes 0x05 and 0x5c make 0x5c05: tile 5 in the low
    // ten bits, both flips in bits 10 and 11, and bank 5 in the top four.
    const unsigned entry = entrySize == 1 ? bytes[cell] : bytes[2 * cell] | bytes[2 * cell + 1] << 8;
    const int tile = entrySize == 1 ? static_cast<int>(entry) : static_cast<int>(entry % 1024);
    const bool fourBpp = layer.mode() == ColourMode::FourBpp;
    // Text entries in 8BPP carry the same top four bits, but there they choose nothing.
    const int bank = fourBpp ? static_cast<int>(entry / 4096) : 0;
    const bool flipX = entrySize == 2 && (entry >> 10 & 1) != 0;
    const bool flipY = entrySize == 2 && (entry >> 11 & 1) != 0;
    const TileSet& tiles = *layer.tiles;
    if (tile >= tiles.tileCount())
        return std::nullopt;
    // The flip turns only the place within the tile, not the tile's place in the set. In a set 4
    // tiles wide, tile 5 starts at (8, 8), and column 2 of its cell reads x = 10, or 13 when
    // flipped.
    const int x = tile % tiles.tilesWide() * 8 + (flipX ? 7 - mapX % 8 : mapX % 8);
    const int y = tile / tiles.tilesWide() * 8 + (flipY ? 7 - mapY % 8 : mapY % 8);
    // Without indices there is no transparent value, so the pixel is made opaque whatever its
    // alpha was.
    if (!tiles.hasIndices())
        return tiles.pixel(x, y) | 0xff000000u;
    const int index = tiles.indices().at(x, y);
    // In 4BPP the first colour of each group of 16 is transparent, so index 32 of a 256-colour set
    // shows nothing there, while in 8BPP it shows its colour.
    if (fourBpp ? index % 16 == 0 : index == 0)
        return std::nullopt;
    // The whole index is looked up, not its remainder by 16, so sets with more than 16 colours
    // work in 4BPP as well.
    return banks.indexColours(bank, fourBpp, tiles.indices().colourTable)[static_cast<std::size_t>(index)];
}

// Goes from the front to the back and stops at the first colour found. Priority 0 is the front,
// and BG numbers that the scene lacks give null and are skipped.
std::uint32_t ModelPixel(const Scene& scene, int screenX, int screenY)
{
    for (int priority = 0; priority <= kLowestPriority; ++priority) {
        for (int bg = 0; bg < kMostLayers; ++bg) {
            const Layer* layer = scene.layerOfBg(bg);
            if (layer == nullptr || !layer->properties.visible || layer->properties.priority != priority)
                continue;
            if (const auto colour = ModelLayerPixel(*layer, scene.palette(), screenX, screenY))
                return *colour;
        }
    }
    // No layer covers the pixel, so the backdrop shows: colour 0 of the scene's banks, looked up
    // with the active layer's own colours. The active layer therefore matters even when it is
    // hidden.
    const TileSet& active = *scene.active().tiles;
    return scene.palette().colour(0, active.hasIndices() ? active.indices().colourTable : ConsolePalette{});
}

// Lists the pixels row by row from the top left, the order in which ComposeScene returns them.
std::vector<std::uint32_t> ModelScreen(const Scene& scene, const ScreenRect& area)
{
    std::vector<std::uint32_t> pixels;
    for (int y = area.y; y < area.y + area.height; ++y)
        for (int x = area.x; x < area.x + area.width; ++x)
            pixels.push_back(ModelPixel(scene, x, y));
    return pixels;
}

// Each area must be at least 16 by 12, since the test also composes an 11 by 9 rectangle that
// starts 5 right and 3 down from its corner.
const std::vector<SceneCase> kSceneCases = {
    {"PrioritiesAgainstBgOrder",
     {{0, ColourMode::FourBpp, 6, 4, Tiles::Colours16, Shown(3)},
      {1, ColourMode::FourBpp, 6, 4, Tiles::Colours16, Shown(2)},
      {2, ColourMode::FourBpp, 6, 4, Tiles::Colours16, Shown(1)},
      {3, ColourMode::FourBpp, 6, 4, Tiles::Colours16, Shown(0)}},
     {0, 0, 56, 40}},
    {"EqualPrioritiesByBgNumber",
     {{0, ColourMode::FourBpp, 6, 4, Tiles::Colours16, Shown(2)},
      {1, ColourMode::FourBpp, 5, 5, Tiles::Colours16, Shown(1)},
      {3, ColourMode::FourBpp, 6, 4, Tiles::Colours16, Shown(1)}},
     {0, 0, 56, 40}},
    {"FourBppBanksOfA256ColourSetAndFiles",
     {{0, ColourMode::FourBpp, 6, 4, Tiles::Colours256, Shown(0)},
      {2, ColourMode::FourBpp, 6, 4, Tiles::Colours16, Shown(0)}},
     {0, 0, 48, 32},
     Files::Bank3},
    {"EightBppIndexZeroOnly",
     {{0, ColourMode::EightBpp, 6, 4, Tiles::Colours256, Shown(0)},
      {1, ColourMode::EightBppText, 6, 4, Tiles::Colours256, Shown(1)},
      {2, ColourMode::FourBpp, 6, 4, Tiles::Colours16, Shown(1)}},
     {0, 0, 48, 32},
     Files::FirstThreeBanks},
    {"SmallMapWrapsAt256WithEmptyRows",
     {{0, ColourMode::FourBpp, 32, 20, Tiles::Colours16, Shown(0)},
      {1, ColourMode::FourBpp, 3, 2, Tiles::Colours16, Shown(1)}},
     {200, 100, 120, 200}},
    {"WideMapWrapsAt512",
     {{0, ColourMode::FourBpp, 40, 34, Tiles::Colours16, Shown(1)},
      {1, ColourMode::FourBpp, 64, 64, Tiles::Colours16, Shown(2, 500, 490)}},
     {280, 250, 260, 280}},
    {"ScrollBothWaysFromOffTheScreen",
     {{0, ColourMode::FourBpp, 30, 20, Tiles::Colours16, Shown(0, 511, 3)},
      {1, ColourMode::FourBpp, 64, 32, Tiles::Colours16, Shown(0, 100, 400)},
      {3, ColourMode::EightBpp, 10, 10, Tiles::Colours256, Shown(0, 37, 250)}},
     {-20, -10, 100, 60}},
    {"AreasSpanningManyWrapsEachWay",
     {{0, ColourMode::FourBpp, 6, 4, Tiles::Colours16, Shown(0, 5, 3)},
      {1, ColourMode::FourBpp, 40, 34, Tiles::Colours16, Shown(1, 3, 0)}},
     {-1300, -1030, 2600, 12}},
    {"TallAreasSpanningManyWraps",
     {{0, ColourMode::FourBpp, 6, 4, Tiles::Colours16, Shown(0, 5, 3)},
      {1, ColourMode::FourBpp, 40, 34, Tiles::Colours16, Shown(1, 0, 7)}},
     {-30, -1300, 20, 2600}},
    {"HiddenLayersShowNothing",
     {{0, ColourMode::FourBpp, 6, 4, Tiles::Colours16, Shown(0, 0, 0, false)},
      {1, ColourMode::FourBpp, 6, 4, Tiles::Colours16, Shown(1)},
      {2, ColourMode::FourBpp, 6, 4, Tiles::Colours16, Shown(0, 0, 0, false)}},
     {0, 0, 48, 32}},
    {"ShortFilesAndMissingTilesAreTransparent",
     {{0, ColourMode::FourBpp, 6, 4, Tiles::Colours16, Shown(0), 7, 5},
      {1, ColourMode::EightBpp, 6, 4, Tiles::Colours256, Shown(0), 5, 6},
      {2, ColourMode::FourBpp, 6, 4, Tiles::None, Shown(0)},
      {3, ColourMode::FourBpp, 6, 4, Tiles::Colours16, Shown(3), 0, 2}},
     {0, 0, 48, 32},
     Files::Bank0And5},
    {"TrueColourTilesAreOpaque",
     {{0, ColourMode::FourBpp, 6, 4, Tiles::Colours16, Shown(0)},
      {1, ColourMode::FourBpp, 6, 4, Tiles::TrueColour, Shown(1), 3, 2}},
     {0, 0, 48, 32}},
    {"BackdropOfTheActiveLayersOwnColours",
     {{0, ColourMode::FourBpp, 6, 4, Tiles::Colours16, Shown(0), 10},
      {1, ColourMode::FourBpp, 4, 3, Tiles::Colours256, Shown(1)}},
     {0, 0, 56, 40},
     Files::None,
     1},
    {"BackdropFromAFileInBank0",
     {{0, ColourMode::EightBppText, 6, 4, Tiles::Colours16, Shown(0), 10}},
     {0, 0, 56, 40},
     Files::Bank0And5},
};

class SceneCompositionTest : public testing::TestWithParam<SceneCase> {};

TEST_P(SceneCompositionTest, EqualsThePixelByPixelModel)
{
    const Scene scene = MakeScene(GetParam());
    // Checked before the pixels, so that a recipe list which does not match the scene built from
    // it is not taken for a fault in composing.
    ASSERT_EQ(scene.layerCount(), static_cast<int>(GetParam().layers.size()));
    const ScreenRect& area = GetParam().area;
    const std::vector<std::uint32_t> expected = ModelScreen(scene, area);
    EXPECT_EQ(ComposeScene(scene, area), expected);

    // Any rectangle inside is the same pixels as the whole.
    const ScreenRect inner{area.x + 5, area.y + 3, 11, 9};
    // Cut from the expected picture and not from a second run of the model, so composing a part is
    // tied to the very pixels of the whole.
    std::vector<std::uint32_t> cut;
    for (int y = 0; y < inner.height; ++y)
        for (int x = 0; x < inner.width; ++x)
            cut.push_back(expected[static_cast<std::size_t>(y + 3) * area.width + x + 5]);
    EXPECT_EQ(ComposeScene(scene, inner), cut);
}

INSTANTIATE_TEST_SUITE_P(Scenes, SceneCompositionTest, testing::ValuesIn(kSceneCases),
                         [](const auto& info) { return info.param.name; });

TEST(SceneCompositionRuleTest, ASmallMapRepeatsEvery256PixelsWithItsMissingRowsShowingTheBackdrop)
{
    // MakeScene reads neither the name nor the area, so both are left empty. The map is 256 by 160
    // pixels, which leaves rows 160 to 255 of each repeat without cells.
    const Scene scene = MakeScene({"", {{0, ColourMode::FourBpp, 32, 20, Tiles::Colours16, Shown(0)}}, {}});
    const std::vector<std::uint32_t> screen = ComposeScene(scene, {0, 0, 256, 512});
    // Row 200 is among the missing rows, so the model finds no layer there and returns the
    // backdrop.
    const std::uint32_t backdrop = ModelPixel(scene, 0, 200);
    for (int y = 0; y < 256; ++y) {
        for (int x = 0; x < 256; ++x) {
            const std::size_t at = static_cast<std::size_t>(y) * 256 + x;
            // 256 * 256 places further on is the same column 256 rows down, in the second repeat.
            ASSERT_EQ(screen[at], screen[at + 256 * 256]) << x << ", " << y;
            if (y >= 160) {
                ASSERT_EQ(screen[at], backdrop) << x << ", " << y;
            }
        }
    }
}

TEST(SceneCompositionRuleTest, ComposedInPlaceOverWhatAPictureHeldTheSamePixels)
{
    // The case must keep this name in kSceneCases, since the result of the search is dereferenced
    // at once.
    const Scene scene = MakeScene(*std::find_if(kSceneCases.begin(), kSceneCases.end(), [](const SceneCase& c) {
        return c.name == "ScrollBothWaysFromOffTheScreen";
    }));
    const ScreenRect area{-7, 5, 50, 30};
    const int stride = 64;
    std::vector<std::uint32_t> picture(static_cast<std::size_t>(stride) * 40, 0xff123456u);
    // The target starts at column 3 of row 1 and has room for 55 by 35 pixels, more than the 50 by
    // 30 of the area. The spare room must stay untouched, just like the border around it.
    ComposeScene(scene, area, {picture.data() + stride + 3, 55, 35, stride});
    const std::vector<std::uint32_t> expected = ComposeScene(scene, area);
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < stride; ++x) {
            const bool inside = x >= 3 && x < 3 + area.width && y >= 1 && y < 1 + area.height;
            const std::uint32_t pixel = picture[static_cast<std::size_t>(y) * stride + x];
            // The place in the picture is moved back by the target's corner: column 3 of row 1 is
            // pixel 0 of the area.
            ASSERT_EQ(pixel, inside ? expected[static_cast<std::size_t>(y - 1) * area.width + x - 3] : 0xff123456u)
                << x << ", " << y;
        }
    }
}

TEST(SceneCompositionRuleTest, AnEmptyRectangleHasNoPixels)
{
    const Scene scene;
    // A zero width and a negative height both count as empty.
    EXPECT_TRUE(ComposeScene(scene, {0, 0, 0, 10}).empty());
    EXPECT_TRUE(ComposeScene(scene, {0, 0, 10, -1}).empty());
}

// What the map view draws in palette colours, for one layer: the drawing
// the window and the map form of `quil render` share.
std::vector<std::uint32_t> PaletteColoursView(const Layer& layer, const PaletteBanks& banks)
{
    const MapShape shape = MapShapeIn(layer.mode(), layer.map.width(), layer.map.height());
    // Needs a tile set with indices. The lambda below refers to strips, which therefore has to
    // live until the drawing is done.
    BankStrips strips(layer.tiles->indices(), banks, shape.fourBpp);
    const int width = 8 * layer.map.width();
    const int height = 8 * layer.map.height();
    std::vector<std::uint32_t> map(static_cast<std::size_t>(width) * height);
    DrawPaletteColouredMap(layer.map.bytes(), shape, strips.backdrop(), [&strips](int bank) { return strips.strip(bank); },
                           {map.data(), width, height, width});
    return map;
}

// The areas stay empty because the test takes them from the map's size. Each map must be at least
// 5 by 5 cells to hold the few cells compared at the end.
const std::vector<SceneCase> kOneLayerCases = {
    {"FourBpp", {{0, ColourMode::FourBpp, 30, 20, Tiles::Colours16, Shown(0), 3, 4}}, {}, Files::Bank0And5},
    {"FourBppOf256Colours", {{0, ColourMode::FourBpp, 32, 32, Tiles::Colours256, Shown(0), 0, 3}}, {}, Files::Bank3},
    {"EightBpp", {{0, ColourMode::EightBpp, 64, 40, Tiles::Colours256, Shown(0), 100, 9}}, {}, Files::FirstThreeBanks},
    {"EightBppText", {{0, ColourMode::EightBppText, 30, 20, Tiles::Colours256, Shown(2), 1, 2}}, {}, Files::None},
};

class OneLayerCompositionTest : public testing::TestWithParam<SceneCase> {};

TEST_P(OneLayerCompositionTest, IsWhatTheMapViewDrawsInPaletteColours)
{
    Scene scene = MakeScene(GetParam());
    // A reference into the scene, so the scroll values set below are seen by ScreenAreaOf through
    // it.
    const Layer& layer = scene.layer(0);
    const std::vector<std::uint32_t> view = PaletteColoursView(layer, scene.palette());
    // With no scroll, the map's own pixels and the screen's have the same coordinates.
    EXPECT_EQ(ComposeScene(scene, {0, 0, 8 * layer.map.width(), 8 * layer.map.height()}), view);
    // Wherever the layer is scrolled to, its map's area on the screen.
    for (const auto& [x, y] : {std::pair{37, 500}, std::pair{511, 0}, std::pair{256, 255}}) {
        scene.layer(0).properties.scrollX = x;
        scene.layer(0).properties.scrollY = y;
        EXPECT_EQ(ComposeScene(scene, ScreenAreaOf(layer, layer.map.bounds())), view) << x << ", " << y;
    }
    // A few of its cells: the same pixels as the whole map's there.
    const CellRect cells{3, 2, 2, 3};
    // The scroll of the last round, 256 and 255, is still set, so this part is compared in a
    // scrolled state too. The cells start at column 3 and row 2, which is pixel (24, 16) of the
    // view, and cover 16 by 24 pixels.
    const ScreenRect area = ScreenAreaOf(layer, cells);
    const std::vector<std::uint32_t> part = ComposeScene(scene, area);
    const int mapWidth = 8 * layer.map.width();
    for (int y = 0; y < area.height; ++y)
        for (int x = 0; x < area.width; ++x)
            ASSERT_EQ(part[static_cast<std::size_t>(y * area.width + x)],
                      view[static_cast<std::size_t>((16 + y) * mapWidth + 24 + x)]);
}

INSTANTIATE_TEST_SUITE_P(Modes, OneLayerCompositionTest, testing::ValuesIn(kOneLayerCases),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace quil
