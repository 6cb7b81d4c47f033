#include "TileSetFixtures.h"

#include "tiles/TileSetDocument.h"
#include "tiles/TileSetEditor.h"

#include <gtest/gtest.h>

namespace quil {
namespace {

using test::DistinctTiles;

// Layers take turns as the one edited; what each tile set has unsaved stays
// with it, and the edits go into the tile set its owners share.
TEST(TileSetDocumentTest, EachSharedTileSetKeepsItsOwnUnsavedChanges)
{
    auto front = std::make_shared<TileSet>(DistinctTiles(4, 2));
    auto back = std::make_shared<TileSet>(DistinctTiles(2, 2));
    TileSetDocument document;
    document.share(front);
    EXPECT_FALSE(document.isChanged());
    const std::vector<TilePixelPoint> stroke = {{1, 1}};
    ASSERT_TRUE(TileSetEditor::paint(document.edited(), stroke, 15).change.changed());
    EXPECT_EQ(front->indices().at(1, 1), 15);
    EXPECT_TRUE(document.isChanged());

    document.share(back);
    EXPECT_FALSE(document.isChanged());
    EXPECT_TRUE(document.isChanged(front));
    document.share(front);
    EXPECT_TRUE(document.isChanged());
    document.markSaved();
    EXPECT_FALSE(document.isChanged());

    // Read again from its file: in place, for every owner.
    document.open(DistinctTiles(4, 3));
    EXPECT_EQ(front->tilesHigh(), 3);
    EXPECT_FALSE(document.isChanged());
}

}  // namespace
}  // namespace quil
