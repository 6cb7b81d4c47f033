#include "FakeToolHost.h"
#include "tools/FillTool.h"
#include "tools/PencilTool.h"

#include <gtest/gtest.h>

namespace quil {
namespace {

ToolEvent At(int x, int y, int buttons = Tool::kLeft)
{
    return {{x, y}, buttons, false, x >= 0 && y >= 0 && x < 16 && y < 12};
}

// A 16 x 12 map of 2-byte 256-colour entries whose left half holds tile 3
// with palette bits 0x5 and whose right half holds tile 3 without.
FakeToolHost TextHost()
{
    FakeToolHost host;
    host.map.reset(ColourMode::EightBppText, 16, 12);
    host.map.paint({0, 0}, Brush(8, 12, std::vector<std::uint16_t>(96, 0x5003)));
    host.map.paint({8, 0}, Brush(8, 12, std::vector<std::uint16_t>(96, 0x0003)));
    return host;
}

TEST(TextModeToolsTest, APencilStrokeWritesTheBrushWholeOverKeptPaletteBits)
{
    FakeToolHost host = TextHost();
    host.currentBrush = Brush::Single(0x0c07);  // tile 7, both flips, palette bits 0
    PencilTool pencil;
    pencil.press(host, At(6, 2));
    pencil.move(host, At(9, 2));
    pencil.release(host, At(9, 2));
    EXPECT_EQ(host.strokes, 1);
    for (int x = 6; x <= 9; ++x)
        EXPECT_EQ(host.map.entryAt({x, 2}), 0x0c07) << x;
    EXPECT_EQ(host.map.entryAt({5, 2}), 0x5003);
    EXPECT_EQ(host.map.bytes().size(), 16u * 12 * 2);
    EXPECT_EQ(host.map.bytes()[2 * (2 * 16 + 6)], 0x07);
    EXPECT_EQ(host.map.bytes()[2 * (2 * 16 + 6) + 1], 0x0c);
}

// Palette bits make entries differ even though they mean nothing on screen:
// a fill, like every comparison of entries, takes the whole entry.
TEST(TextModeToolsTest, AFillStopsWhereThePaletteBitsDiffer)
{
    FakeToolHost host = TextHost();
    host.currentBrush = Brush::Single(0x0001);
    FillTool fill;
    fill.press(host, At(2, 2));
    EXPECT_EQ(host.map.copy({0, 0, 8, 12}), Brush(8, 12, std::vector<std::uint16_t>(96, 0x0001)));
    EXPECT_EQ(host.map.copy({8, 0, 8, 12}), Brush(8, 12, std::vector<std::uint16_t>(96, 0x0003)));
}

TEST(TextModeToolsTest, ARightDragTakesTheBlockWithItsPaletteBits)
{
    FakeToolHost host = TextHost();
    PencilTool pencil;
    pencil.press(host, At(7, 0, Tool::kRight));
    pencil.move(host, At(8, 1, Tool::kRight));
    pencil.release(host, At(8, 1, Tool::kRight));
    ASSERT_EQ(host.taken.size(), 1u);
    EXPECT_EQ(host.taken[0], Brush(2, 2, {0x5003, 0x0003, 0x5003, 0x0003}));
}

}  // namespace
}  // namespace quil
