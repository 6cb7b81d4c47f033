/*
 * Writes a title screen's files and keeps what went into them, so that tests can compare what is
 * read with what was written. writeLayer makes a layer's picture and map from a seed; the
 * constructor then replaces two of the maps by other forms of the same entries, adds the palettes
 * and fills in the Project. expectedScene combines the kept contents with the project as it stands
 * at the call, so a test's changes to the project's layer properties appear there too.
 */
#include "TitleScreenFiles.h"

#include "convert/Lz77Compressor.h"
#include "palette/PaletteFile.h"
#include "tilemap/bytes/ScreenblockOrder.h"

#include <random>
#include <utility>

namespace quil::test {

namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes Indices(int width, int height, int colours, std::uint32_t seed)
{
    std::mt19937 random(seed);
    Bytes indices;
    // One draw in four gives 0 outright, and the others can give it as well: with 16 colours about
    // 30 % of the indices are 0.
    for (int i = 0; i < width * height; ++i)
        indices.push_back(static_cast<std::uint8_t>(random() % 4 == 0 ? 0 : random() % static_cast<unsigned>(colours)));
    return indices;
}

// Row-order 2-byte entries naming tiles below `tiles`, every one in `bank`,
// flipped now and then.
Bytes Entries(int cells, int tiles, int bank, std::uint32_t seed)
{
    std::mt19937 random(seed);
    Bytes bytes;
    for (int i = 0; i < cells; ++i) {
        const auto tile = static_cast<unsigned>(random() % static_cast<unsigned>(tiles));
        // Tile number in bits 0 to 9, the two flips in bits 10 and 11, the bank from bit 12. Tile
        // 5 with flip bits 2 in bank 13 is 0xd805, stored low byte first as 05 d8. Tile numbers
        // have to stay below 1024 or they would run into the flips; the largest set here has 128
        // tiles.
        const unsigned entry = tile | (random() % 4) << 10 | static_cast<unsigned>(bank) << 12;
        bytes.push_back(static_cast<std::uint8_t>(entry));
        bytes.push_back(static_cast<std::uint8_t>(entry >> 8));
    }
    return bytes;
}

// Takes a copy to reorder, so the caller's row-order entries stay as they are for later
// comparison.
Bytes ScreenblockOrdered(Bytes rows, int width, int height)
{
    RowOrderToScreenblocks(rows, width, height, true);
    return rows;
}

ConsolePalette ConsoleColours(const std::vector<std::uint32_t>& colours)
{
    Bytes triples;
    for (const std::uint32_t colour : colours)
        triples.insert(triples.end(), {static_cast<std::uint8_t>(colour >> 16), static_cast<std::uint8_t>(colour >> 8),
                                       static_cast<std::uint8_t>(colour)});
    return PaletteFromRgbTriples(triples);
}

}  // namespace

std::vector<std::uint32_t> Colours(int count, std::uint32_t seed)
{
    // The standard fixes this generator's sequence, so a seed gives the same colours on every run
    // and platform.
    std::mt19937 random(seed);
    std::vector<std::uint32_t> colours;
    for (int i = 0; i < count; ++i)
        colours.push_back(random() & 0xffffff);
    return colours;
}

TitleScreenFiles::TitleScreenFiles()
{
    // The 0 colours given for the border make its picture a greyscale one without a colour table.
    layers.push_back(writeLayer("logo.png", 128, 64, 8, 208, "logo.bin", ColourMode::EightBppText, 32, 32, 0, 1));
    layers.push_back(writeLayer("art/box.png", 64, 64, 4, 16, "art/box.bin", ColourMode::FourBpp, 64, 32, 13, 2));
    layers.push_back(writeLayer("text.png", 64, 32, 4, 16, "text.bin.lz", ColourMode::FourBpp, 64, 64, 15, 3));
    layers.push_back(writeLayer("border.png", 32, 32, 4, 0, "border.bin", ColourMode::FourBpp, 30, 20, 14, 4));
    // writeLayer has put both maps on disk in plain row order. These writes replace the files,
    // while rowOrderEntries keeps what a reader should get from them.
    folder.write("art/box.bin", ScreenblockOrdered(layers[1].rowOrderEntries, 64, 32));
    folder.write("text.bin.lz", *CompressLz77(layers[2].rowOrderEntries));
    const std::pair<std::string, int> palettes[] = {{"logo.pal", 0}, {"box.pal", 13}, {"text.pal", 15}, {"border.pal", 14}};
    for (const auto& [file, bank] : palettes) {
        // 208 colours are 13 banks of 16. The seeds differ from those of the pictures' own colour
        // tables, so a scene drawn in a picture's colours instead of the palette's would not
        // match.
        const Bytes bytes = JascPalette(Colours(file == "logo.pal" ? 208 : 16, static_cast<std::uint32_t>(bank)));
        folder.write(file, bytes);
        project.palettes.push_back({file, bank});
        // Kept in step with project.palettes, as expectedScene pairs the two by index.
        paletteBytes.push_back(bytes);
    }
    const char* const names[] = {"Logo", "Box art", "Press start", "Border"};
    for (std::size_t bg = 0; bg < layers.size(); ++bg) {
        Project::Layer layer;
        layer.name = names[bg];
        layer.tileSet = layers[bg].tileSet;
        layer.map = layers[bg].map;
        layer.mode = layers[bg].mode == ColourMode::EightBppText ? Project::ColourMode::EightBppText
                                                                 : Project::ColourMode::FourBpp;
        layer.priority = static_cast<int>(bg);
        project.layers.push_back(layer);
    }
    // Goes with the reordered box map above; with only one of the two, the entries would be read
    // in the wrong order.
    project.layers[1].screenblockOrder = true;
    // Only 12 columns of the 512 pixel wide map lie right of column 500, so the screen runs across
    // the map's edge.
    project.layers[2].scrollX = 500;
    project.layers[2].scrollY = 100;
    // The same priority as the logo's, so the scene also holds a tie between two layers.
    project.layers[3].priority = 0;
    project.activeLayer = 1;
}

// Describes the same project as the constructor does, with some fields left to the reader; a test
// compares the two, so they have to be changed together.
std::string TitleScreenFiles::ProjectText()
{
    return R"({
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
}

std::vector<std::uint8_t> TitleScreenFiles::ProjectBytes()
{
    const std::string text = ProjectText();
    return {text.begin(), text.end()};
}

LayerFiles TitleScreenFiles::writeLayer(const std::string& tileSet, int width, int height, int depth, int colours,
                                        const std::string& map, ColourMode mode, int mapWidth, int mapHeight,
                                        int bank, std::uint32_t seed)
{
    // The offsets 10 and 20 give indices, entries and colours sequences of their own, with no seed
    // shared among the four layers. The tile limit is the picture's size in tiles: 128 x 64 pixels
    // give 16 * 8 = 128.
    LayerFiles files{tileSet,
                     width,
                     height,
                     Indices(width, height, colours == 0 ? 16 : colours, seed),
                     map,
                     mode,
                     mapWidth,
                     mapHeight,
                     Entries(mapWidth * mapHeight, width / 8 * (height / 8), bank, seed + 10),
                     colours == 0 ? std::vector<std::uint32_t>{} : Colours(colours, seed + 20)};
    folder.write(tileSet, IndexedPng(width, height, depth, files.indices, files.colours));
    folder.write(map, files.rowOrderEntries);
    return files;
}

Scene TitleScreenFiles::expectedScene() const
{
    Scene scene;
    for (std::size_t bg = 0; bg < layers.size(); ++bg) {
        const LayerFiles& files = layers[bg];
        const Project::Layer& described = project.layers[bg];
        Layer layer;
        layer.bg = static_cast<int>(bg);
        // Taken from the project unchecked, so a value out of range that a test has set arrives
        // here as it is.
        layer.properties = {described.name, described.priority, described.scrollX, described.scrollY,
                            described.visible};
        // The plain pixels are zeros, there only in the right number; the indices carry the
        // picture.
        layer.tiles = std::make_shared<TileSet>(files.width, files.height,
                                                std::vector<std::uint32_t>(files.indices.size()),
                                                IndexedImage{files.width, files.height, files.indices,
                                                             ConsoleColours(files.colours)});
        layer.map.reset(files.mode, files.mapWidth, files.mapHeight);
        layer.map.replace(files.rowOrderEntries, files.mapWidth, files.mapHeight);
        // A new Scene already has a BG0 layer and insertLayer refuses a number that is taken, so
        // the first layer is assigned over it.
        if (bg == 0)
            scene.layer(0) = std::move(layer);
        else
            scene.insertLayer(std::move(layer));
    }
    // Counts the palettes written by the constructor and not project.palettes, so one that a test
    // appends to the project is not loaded here.
    for (std::size_t i = 0; i < paletteBytes.size(); ++i)
        scene.palette().load(ReadPaletteFile(paletteBytes[i], "palette.pal").palette, project.palettes[i].bank,
                             project.palettes[i].file);
    return scene;
}

}  // namespace quil::test
