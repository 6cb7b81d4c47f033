#pragma once

namespace quil {

class EditorWindow;

// The map's size is the document's; picTileMap shows 8 x 8 pixels a cell.
constexpr int kCellPixels = 8;

int MapWidthCells(const EditorWindow& form);
int MapHeightCells(const EditorWindow& form);

struct TileBlock {
    int x;
    int y;
};

// Tiles are numbered row by row across picTileSet.
int TilesPerRow(const EditorWindow& form);
int TileCount(const EditorWindow& form);
// Top-left pixel of the tile's 8 x 8 block in picTileSet; a tile the set
// lacks lies below the picture.
TileBlock TileBlockOf(const EditorWindow& form, int tile);

}  // namespace quil
