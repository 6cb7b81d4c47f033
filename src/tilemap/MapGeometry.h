#pragma once

namespace quil {

struct EditorModel;
struct WindowControls;

// The map's size is the document's; picTileMap shows 8 x 8 pixels a cell.
constexpr int kCellPixels = 8;

int MapWidthCells(const EditorModel& model);
int MapHeightCells(const EditorModel& model);

struct TileBlock {
    int x;
    int y;
};

// Tiles are numbered row by row across picTileSet.
int TilesPerRow(const WindowControls& controls);
int TileCount(const WindowControls& controls);
// Top-left pixel of the tile's 8 x 8 block in picTileSet; a tile the set
// lacks lies below the picture.
TileBlock TileBlockOf(const WindowControls& controls, int tile);

}  // namespace quil
