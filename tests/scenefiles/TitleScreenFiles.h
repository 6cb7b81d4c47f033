#pragma once

#include "SceneFileSamples.h"
#include "map/ColourMode.h"
#include "project/Project.h"
#include "scene/Scene.h"

#include <cstdint>
#include <string>
#include <vector>

namespace quil::test {

// 0xRRGGBB colours, made up from `seed`.
std::vector<std::uint32_t> Colours(int count, std::uint32_t seed);

// One layer's files as written, and what they hold.
struct LayerFiles {
    std::string tileSet;
    int width = 0;  // pixels
    int height = 0;
    std::vector<std::uint8_t> indices;
    std::string map;
    ColourMode mode = ColourMode::FourBpp;
    int mapWidth = 0;  // cells
    int mapHeight = 0;
    std::vector<std::uint8_t> rowOrderEntries;
    std::vector<std::uint32_t> colours;  // of the picture; none for greys
};

// A console title screen in a folder of its own: BG0 a 256-colour logo in
// the 8BPP text mode (banks 0-12 of a 208-colour palette), BG1 box art in
// bank 13 (its wide map in screenblock order), BG2 a line of text in bank 15
// (its map compressed, scrolled), BG3 a border of a 4-bit greyscale index
// image in bank 14, in front with BG0.
class TitleScreenFiles {
public:
    TitleScreenFiles();

    // The scene built from what the files hold, without reading them.
    Scene expectedScene() const;
    // The project as its file holds it.
    static std::string ProjectText();
    static std::vector<std::uint8_t> ProjectBytes();

    TemporaryFolder folder;
    std::vector<LayerFiles> layers;
    std::vector<std::vector<std::uint8_t>> paletteBytes;
    Project project;

private:
    LayerFiles writeLayer(const std::string& tileSet, int width, int height, int depth, int colours,
                          const std::string& map, ColourMode mode, int mapWidth, int mapHeight, int bank,
                          std::uint32_t seed);
};

}  // namespace quil::test
