/*
 * Draws an imported tile map and its source picture as two lists of 15-bit colours, row by row, so
 * that a test can compare them pixel for pixel. The map side goes from cell to entry, tile, index
 * and palette; the picture side cuts its own colours down. Neither calls the importer, so a
 * mistake there shows up as a difference.
 */
#include "DrawBack.h"

namespace quil::test {

namespace {

// Red ends up in the low five bits and blue in the top ones: 0x102030 gives 2 | 4 << 5 | 6 << 10 =
// 0x1882.
std::uint16_t Cut(std::uint32_t rgb)
{
    const unsigned r = (rgb >> 16) & 0xff, g = (rgb >> 8) & 0xff, b = rgb & 0xff;
    return static_cast<std::uint16_t>((r >> 3) | ((g >> 3) << 5) | ((b >> 3) << 10));
}

}  // namespace

std::vector<std::uint16_t> DrawBack(const TileSheet& tiles, std::span<const std::uint8_t> mapBytes, int widthCells,
                                    int heightCells, TileMode mode, const std::array<std::uint16_t, 256>& palette)
{
    const int width = widthCells * 8;
    // Starting from colour 0 lets a cell whose tile is missing simply be skipped below.
    std::vector<std::uint16_t> out(static_cast<std::size_t>(width) * heightCells * 8, palette[0]);
    const int sheetColumns = tiles.width / 8;
    const int sheetTiles = sheetColumns * (tiles.height / 8);
    for (int cell = 0; cell < widthCells * heightCells; ++cell) {
        int tile, bank = 0;
        bool h = false, v = false;
        if (mode == TileMode::EightBpp) {
            tile = mapBytes[cell];
        } else {
            // The low byte comes first: bytes 1, 0x0c make 3073, which is tile 1 with both flips
            // set.
            const int word = mapBytes[2 * cell] + 256 * mapBytes[2 * cell + 1];
            tile = word % 1024;
            h = (word / 1024) % 2 == 1;
            v = (word / 2048) % 2 == 1;
            if (mode == TileMode::FourBpp) bank = word / 4096;
        }
        if (tile >= sheetTiles) continue;
        for (int y = 0; y < 8; ++y) {
            for (int x = 0; x < 8; ++x) {
                const int sx = (tile % sheetColumns) * 8 + (h ? 7 - x : x);
                const int sy = (tile / sheetColumns) * 8 + (v ? 7 - y : y);
                const int index = tiles.indices[static_cast<std::size_t>(sy * tiles.width + sx)];
                int slot = index;
                // The sheet's index may already include a bank, so its low four bits are joined to
                // the entry's bank: index 18 in bank 3 shows slot 50.
                if (mode == TileMode::FourBpp) slot = index % 16 == 0 ? 0 : bank * 16 + index % 16;
                const int px = (cell % widthCells) * 8 + x;
                const int py = (cell / widthCells) * 8 + y;
                out[static_cast<std::size_t>(py * width + px)] = palette[static_cast<std::size_t>(slot)];
            }
        }
    }
    return out;
}

std::vector<std::uint16_t> Expected15Bit(const SourcePicture& picture, bool bankSlotsTransparent)
{
    std::vector<std::uint16_t> out;
    if (!picture.indexed()) {
        for (const std::uint32_t p : picture.pixels) out.push_back(Cut(p));
        return out;
    }
    for (const std::uint8_t index : picture.indices) {
        // Index 32 shows colour 0 under the 4BPP rule, but table entry 32 otherwise.
        const bool transparent = bankSlotsTransparent ? index % 16 == 0 : index == 0;
        const std::size_t shown = transparent ? 0 : index;
        out.push_back(shown < picture.colourTable.size() ? Cut(picture.colourTable[shown]) : 0);
    }
    return out;
}

}  // namespace quil::test
