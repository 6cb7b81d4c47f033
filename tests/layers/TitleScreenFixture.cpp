#include "TitleScreenFixture.h"

#include "scenefiles/SceneFileSamples.h"

#include <fstream>
#include <random>

namespace quil::test {

namespace {

using Bytes = std::vector<std::uint8_t>;

struct LayerPlan {
    const char* name;
    const char* tileSet;
    const char* map;
    bool eightBpp;
    int width;  // pixels of the tile set
    int height;
    int colours;  // used indices, 1 to colours - 1; the picture's table has 0 for greys
    int tableSize;
    int bank;
    const char* palette;
    int paletteColours;
};

// In BG order.
const LayerPlan kPlans[] = {
    {"Logo", "logo.png", "logo.bin", true, 128, 64, 208, 256, 0, "logo.pal", 208},
    {"Box art", "box.png", "box.bin", false, 64, 64, 16, 16, 13, "box.pal", 16},
    {"Press start", "text.png", "text.bin", false, 64, 32, 16, 16, 15, "text.pal", 16},
    {"Border", "border.png", "border.bin", false, 32, 32, 16, 0, 14, "border.pal", 16},
};

std::vector<std::uint32_t> RandomColours(int count, std::mt19937& random)
{
    std::vector<std::uint32_t> colours;
    for (int i = 0; i < count; ++i)
        colours.push_back(random() & 0xffffff);
    return colours;
}

// Tile 0 blank; the others a quarter see-through, the rest any used index.
Bytes TileSetIndices(const LayerPlan& plan, std::mt19937& random)
{
    Bytes indices(static_cast<std::size_t>(plan.width * plan.height), 0);
    for (int y = 0; y < plan.height; ++y)
        for (int x = 0; x < plan.width; ++x) {
            const bool blankTile = x < 8 && y < 8;
            if (!blankTile && random() % 4 != 0)
                indices[static_cast<std::size_t>(y * plan.width + x)] =
                    static_cast<std::uint8_t>(1 + random() % static_cast<unsigned>(plan.colours - 1));
        }
    return indices;
}

// Whether cell (column, row) of the background holds part of its picture.
bool Drawn(int bg, int column, int row)
{
    switch (bg) {
    case 0:  // the logo across the top
        return column >= 4 && column < 28 && row >= 2 && row < 9;
    case 1:  // the box art, its top under the logo
        return column >= 9 && column < 23 && row >= 5 && row < 17;
    case 2:  // "PRESS START", and the copyright line at the bottom
        return (row == 14 && column >= 10 && column < 22) || (row == 17 && column >= 4 && column < 28);
    default:  // a frame round the 30 x 20 cells the console shows
        return column < 30 && (row == 0 || row == 19 || column == 0 || column == 29);
    }
}

// Every entry names its bank (even the 8-bit logo's, whose bank the console
// does not use) and a flip now and then.
std::vector<std::uint16_t> MapEntries(int bg, const LayerPlan& plan, std::mt19937& random)
{
    const auto tiles = static_cast<unsigned>(plan.width / 8 * (plan.height / 8));
    std::vector<std::uint16_t> entries;
    for (int row = 0; row < TitleScreenFixture::kMapHeight; ++row)
        for (int column = 0; column < TitleScreenFixture::kMapWidth; ++column) {
            const unsigned tile = Drawn(bg, column, row) ? 1 + random() % (tiles - 1) : 0;
            const unsigned bank = plan.eightBpp ? random() % 16 : static_cast<unsigned>(plan.bank);
            entries.push_back(static_cast<std::uint16_t>(tile | (random() % 4) << 10 | bank << 12));
        }
    return entries;
}

Bytes LittleEndian(const std::vector<std::uint16_t>& entries)
{
    Bytes bytes;
    for (const std::uint16_t entry : entries) {
        bytes.push_back(static_cast<std::uint8_t>(entry));
        bytes.push_back(static_cast<std::uint8_t>(entry >> 8));
    }
    return bytes;
}

}  // namespace

TitleScreenFixture::TitleScreenFixture(const std::string& folder) : palette(256, 0), folder_(folder)
{
    std::mt19937 random(2027);
    for (int bg = 0; bg < 4; ++bg) {
        const LayerPlan& plan = kPlans[bg];
        TitleLayer layer{plan.name, plan.tileSet, plan.map, plan.eightBpp, plan.width, plan.height,
                         TileSetIndices(plan, random), MapEntries(bg, plan, random)};
        // The picture's own colours differ from the palette's, so that a
        // screen drawn in them shows.
        write(plan.tileSet, IndexedPng(plan.width, plan.height, plan.eightBpp ? 8 : 4, layer.indices,
                                       RandomColours(plan.tableSize, random)));
        write(plan.map, LittleEndian(layer.entries));
        const std::vector<std::uint32_t> colours = RandomColours(plan.paletteColours, random);
        write(plan.palette, JascPalette(colours));
        std::copy(colours.begin(), colours.end(), palette.begin() + plan.bank * 16);
        layers.push_back(std::move(layer));
    }
    writeProject();
}

void TitleScreenFixture::write(const std::string& name, const std::vector<std::uint8_t>& bytes) const
{
    std::ofstream(folder_ + "/" + name, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

void TitleScreenFixture::writeProject() const
{
    std::string text = "{\n  \"version\": 2,\n  \"layers\": [\n";
    for (int bg = 0; bg < 4; ++bg) {
        const LayerPlan& plan = kPlans[bg];
        text += std::string("    {\"name\": \"") + plan.name + "\", \"tileSet\": \"" + plan.tileSet +
                "\", \"map\": \"" + plan.map + "\", \"mode\": \"" + (plan.eightBpp ? "8bpp-text" : "4bpp") +
                "\", \"priority\": " + std::to_string(bg) + ", \"scroll\": [0, 0], \"visible\": true}" +
                (bg < 3 ? ",\n" : "\n");
    }
    text += "  ],\n  \"activeLayer\": " + std::to_string(kActiveLayer) + ",\n  \"palettes\": [";
    for (int bg = 0; bg < 4; ++bg)
        text += std::string(bg ? ", " : "") + "{\"file\": \"" + kPlans[bg].palette +
                "\", \"bank\": " + std::to_string(kPlans[bg].bank) + "}";
    text += "]\n}\n";
    write("title.quilproj", {text.begin(), text.end()});
}

}  // namespace quil::test
