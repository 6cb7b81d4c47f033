/*
 * Checks that one SceneComposer, kept while a scene is edited again and again, still gives the
 * pixels that ComposeScene makes from nothing. FourLayers builds the scene, kEdits changes it step
 * by step, and after each step both ways of composing are compared over the same areas. The edits
 * pile up on one scene, so their order matters, and several change data behind an unchanged
 * pointer, which a comparison of addresses alone would not notice.
 */
#include "scene/SceneComposer.h"

#include "SceneSamples.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace quil {
namespace {

// Makes a layer whose map holds random entries. The priority starts equal to the BG number, so
// callers that want a clash of priorities set it afterwards.
Layer LayerOf(int bg, ColourMode mode, std::shared_ptr<TileSet> tiles, int width, int height, int scrollX,
              int scrollY, std::uint32_t seed)
{
    Layer layer;
    layer.bg = bg;
    layer.properties.priority = bg;
    layer.properties.scrollX = scrollX;
    layer.properties.scrollY = scrollY;
    layer.tiles = std::move(tiles);
    layer.map.reset(mode, width, height);
    // The parameter tiles has been moved from by now, so the count is read through layer.tiles.
    // The extra 3 lets some entries name tiles past the end of the set, which must come out
    // transparent.
    layer.map.replace(test::RandomMapBytes(mode, width, height, layer.tiles->tileCount() + 3, seed), width, height);
    return layer;
}

// Four layers of every kind of tile set, some of them off the cell grid
// and wrapping, with two banks of colours from files.
Scene FourLayers()
{
    Scene scene;
    // A new scene already has a layer at 0, so this one is assigned over it and the others are
    // inserted.
    scene.layer(0) = LayerOf(0, ColourMode::FourBpp, test::IndexedTiles(8, 8, 16, 3), 40, 24, 3, 5, 11);
    scene.insertLayer(LayerOf(1, ColourMode::EightBpp, test::IndexedTiles(8, 8, 256, 4), 32, 32, 0, 0, 12));
    scene.insertLayer(LayerOf(2, ColourMode::FourBpp, test::IndexedTiles(16, 8, 256, 5), 64, 32, 250, 17, 13));
    scene.insertLayer(LayerOf(3, ColourMode::EightBppText, test::TrueColourTiles(8, 4, 6), 30, 20, 7, 0, 14));
    // BG 0 and BG 1 now share priority 0, so the BG number has to decide between them.
    scene.layer(1).properties.priority = 0;
    ConsolePalette file;
    for (int i = 0; i < 16; ++i)
        file.colours[static_cast<std::size_t>(i)] = 0xff102030u + static_cast<std::uint32_t>(i) * 0x00050403u;
    file.count = 16;
    scene.palette().load(file, 2, "two.pal");
    scene.palette().load(file, 5, "five.pal");
    return scene;
}

const ConsolePalette& OwnColours(const Layer& layer)
{
    return layer.tiles->indices().colourTable;
}

// The same tile set object with other pixels, as an edit in place leaves it.
void EditInPlace(Layer& layer, const std::function<void(IndexedImage&, std::vector<std::uint32_t>&)>& edit)
{
    // The new TileSet is assigned through this reference, so layer.tiles points to the same object
    // before and after the edit, and only its contents can show the change.
    TileSet& tiles = *layer.tiles;
    IndexedImage indices = tiles.hasIndices() ? tiles.indices() : IndexedImage{};
    std::vector<std::uint32_t> pixels = tiles.pixels();
    edit(indices, pixels);
    // Stays empty for a true colour set, so the edit does not turn it into an indexed one.
    std::optional<IndexedImage> kept;
    if (tiles.hasIndices())
        kept = std::move(indices);
    tiles = TileSet(tiles.width(), tiles.height(), std::move(pixels), std::move(kept));
}

// Writes one entry, low byte first. In a two-byte map 40 cells wide, cell (2, 3) starts at byte (3
// * 40 + 2) * 2 = 244, and its high byte goes to 245. The cell must lie within the bytes the map
// holds, since nothing is checked here.
void SetEntry(MapDocument& map, CellPoint at, std::uint16_t entry)
{
    const std::size_t bytes = map.entryBytes();
    const std::size_t place = (static_cast<std::size_t>(at.y) * static_cast<std::size_t>(map.width()) +
                               static_cast<std::size_t>(at.x)) * bytes;
    map.mutableBytes()[place] = static_cast<std::uint8_t>(entry & 0xff);
    if (bytes == 2)
        map.mutableBytes()[place + 1] = static_cast<std::uint8_t>(entry >> 8);
}

struct Edit {
    std::string name;
    std::function<void(Scene&)> apply;
};

// Applied in this order to the same scene. Some steps need an earlier one: the layer shown again
// was hidden just before, and the bank that follows the tile set again was loaded by FourLayers.
const std::vector<Edit> kEdits = {
    {"tile indices changed in place",
     [](Scene& s) {
         EditInPlace(s.layer(0), [](IndexedImage& image, std::vector<std::uint32_t>&) {
             for (std::size_t i = 0; i < image.indices.size(); i += 7)
                 image.indices[i] = static_cast<std::uint8_t>((image.indices[i] + 5) % 16);
         });
     }},
    {"8BPP tile made transparent in place",
     [](Scene& s) {
         // Clears the 8 by 8 pixels from x = 8, which is tile 1. Only the indices change; the
         // pixel list goes back as it was.
         EditInPlace(s.layer(1), [](IndexedImage& image, std::vector<std::uint32_t>&) {
             for (int y = 0; y < 8; ++y)
                 for (int x = 8; x < 16; ++x)
                     image.indices[static_cast<std::size_t>(y * image.width + x)] = 0;
         });
     }},
    {"true colour pixels changed in place",
     [](Scene& s) {
         EditInPlace(s.layer(3), [](IndexedImage&, std::vector<std::uint32_t>& pixels) {
             for (std::size_t i = 0; i < pixels.size(); i += 3)
                 pixels[i] ^= 0x00ffffffu;
         });
     }},
    {"a colour of a file's bank edited",
     [](Scene& s) { s.palette().setColour(2 * 16 + 3, 0xff123456u, OwnColours(s.layer(0))); }},
    {"a bank of the tile set filled from a file",
     [](Scene& s) {
         ConsolePalette file;
         file.colours.fill(0xff445566u);
         file.count = 16;
         s.palette().load(file, 7, "seven.pal");
     }},
    {"a file's bank follows the tile set again", [](Scene& s) { s.palette().clear(5); }},
    {"bank 0 filled, so the backdrop and 8BPP colours change",
     [](Scene& s) {
         ConsolePalette file;
         file.colours.fill(0xff0a0b0cu);
         file.count = 16;
         s.palette().load(file, 0, "zero.pal");
     }},
    {"the tile set's own colours changed",
     [](Scene& s) {
         EditInPlace(s.layer(2), [](IndexedImage& image, std::vector<std::uint32_t>&) {
             for (std::uint32_t& colour : image.colourTable.colours)
                 colour ^= 0x00808080u;
         });
     }},
    {"map cells changed",
     [](Scene& s) {
         for (int x = 0; x < 20; ++x) {
             // Sets both flip bits and a bank along with the tile: x = 5 gives 0x5c05, which is
             // tile 5 in bank 5.
             SetEntry(s.layer(0).map, {x, 3}, static_cast<std::uint16_t>(x | 0x0c00 | (x % 16) << 12));
             SetEntry(s.layer(1).map, {x + 2, 5}, static_cast<std::uint16_t>(x * 3));
         }
     }},
    {"priorities, scroll and visibility changed",
     [](Scene& s) {
         s.layer(0).properties.priority = 3;
         s.layer(2).properties.scrollX = 11;
         // Far past the map's 256 pixel rows, so it has to wrap: 500 acts like 244.
         s.layer(2).properties.scrollY = 500;
         s.layer(1).properties.visible = false;
     }},
    {"a layer shown again over the others", [](Scene& s) { s.layer(1).properties.visible = true; }},
    {"a new tile set of another size", [](Scene& s) { s.layer(0).tiles = test::IndexedTiles(4, 2, 16, 9); }},
    {"a layer's colour mode changed",
     [](Scene& s) {
         Layer& layer = s.layer(2);
         layer.map.reset(ColourMode::EightBpp, 64, 32);
         // The limit 128 is the number of tiles in a 16 by 8 set such as the one of BG 2, so these
         // entries name no missing tile.
         layer.map.replace(test::RandomMapBytes(ColourMode::EightBpp, 64, 32, 128, 21), 64, 32);
     }},
    {"layers moved", [](Scene& s) { s.moveLayer(0, 1); }},
};

// Composes into a buffer of exactly the area's size, with no gap between rows, so that it can be
// compared with ComposeScene's result directly.
std::vector<std::uint32_t> Composed(SceneComposer& composer, const Scene& scene, const ScreenRect& area)
{
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(area.width) * static_cast<std::size_t>(area.height));
    composer.compose(scene, area, {pixels.data(), area.width, area.height, area.width});
    return pixels;
}

// A composer kept across edits of every kind gives what a fresh composition
// gives, for the whole screen and for small parts composed between (which
// leave tiles partly coloured).
TEST(SceneComposerTest, KeptAcrossEditsEqualsAFreshComposition)
{
    // The last area starts left of the screen and covers rows 250 to 279, so it crosses the wrap
    // at 256.
    const std::vector<ScreenRect> areas = {{0, 0, 256, 200}, {13, 7, 19, 11}, {-5, 250, 40, 30}};
    Scene scene = FourLayers();
    SceneComposer composer;
    for (const ScreenRect& area : areas)
        ASSERT_EQ(Composed(composer, scene, area), ComposeScene(scene, area)) << "before any edit";
    for (const Edit& edit : kEdits) {
        edit.apply(scene);
        // Backwards, so the small areas come first after an edit and the whole screen is then
        // composed from tiles that are only partly up to date.
        for (auto area = areas.rbegin(); area != areas.rend(); ++area)
            EXPECT_EQ(Composed(composer, scene, *area), ComposeScene(scene, *area))
                << edit.name << " at " << area->x << ", " << area->y;
    }
}

}  // namespace
}  // namespace quil
