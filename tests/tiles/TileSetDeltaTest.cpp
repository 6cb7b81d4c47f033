#include "TileSetFixtures.h"

#include "tiles/TileSetDelta.h"
#include "tiles/TileSetEditor.h"

#include <gtest/gtest.h>

#include <functional>

namespace quil {
namespace {

// Undo gives back the tile set before each edit, redo the one after, whether
// the edit kept the layout (a few runs kept) or not (whole sets kept).
TEST(TileSetDelta, UndoAndRedoGiveBackBothSidesOfEveryEdit)
{
    TileSet tiles = test::DistinctTiles(4, 3);
    const std::vector<TilePixelPoint> stroke = {{0, 0}, {1, 0}, {30, 20}};
    const std::vector<std::function<void(TileSet&)>> edits = {
        [&](TileSet& t) { TileSetEditor::paint(t, stroke, 15); },
        [](TileSet& t) { TileSetEditor::flip(t, 3, true, ColourMode::FourBpp); },
        [](TileSet& t) { TileSetEditor::insertBlank(t, 11, ColourMode::FourBpp); },
        [](TileSet& t) { TileSetEditor::move(t, 0, 12); },
        [](TileSet& t) { TileSetEditor::remove(t, 4); },
    };
    for (const auto& edit : edits) {
        const TileSet before = tiles;
        edit(tiles);
        const TileSet after = tiles;
        const TileSetDelta delta = TileSetDelta::Between(before, after);
        delta.undo(tiles);
        EXPECT_EQ(tiles, before);
        delta.redo(tiles);
        EXPECT_EQ(tiles, after);
    }
}

}  // namespace
}  // namespace quil
