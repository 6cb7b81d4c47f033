#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace quil::test {

// One background of the title screen as its files hold it.
struct TitleLayer {
    std::string name;
    std::string tileSet;
    std::string map;
    bool eightBpp = false;
    int tileSetWidth = 0;  // pixels
    int tileSetHeight = 0;
    std::vector<std::uint8_t> indices;  // one a pixel, row by row
    std::vector<std::uint16_t> entries;  // 32 x 20, row by row
};

// A console title screen of four text backgrounds, written as a user keeps
// one: BG0 a 256-colour logo (8 bits a pixel, its colours in banks 0-12),
// BG1 box art (bank 13), BG2 a copyright and "PRESS START" line (bank 15),
// BG3 a border of a 4-bit greyscale index image (bank 14); priorities 0 to
// 3, no scroll, 32 x 20 maps of 1280 bytes, JASC palettes and a version 2
// project naming them all. Tile 0 of every tile set is blank.
class TitleScreenFixture {
public:
    static constexpr int kMapWidth = 32;
    static constexpr int kMapHeight = 20;
    static constexpr int kActiveLayer = 1;

    // Writes every file into `folder` (which must exist).
    explicit TitleScreenFixture(const std::string& folder);

    std::string projectPath() const { return folder_ + "/title.quilproj"; }

    // The 256 colours of the palette table as the files fill it, 0xRRGGBB.
    std::vector<std::uint32_t> palette;
    std::vector<TitleLayer> layers;

private:
    void write(const std::string& name, const std::vector<std::uint8_t>& bytes) const;
    void writeProject() const;

    std::string folder_;
};

}  // namespace quil::test
