#pragma once

#include "map/CellRect.h"

#include <cstdint>

namespace quil {

class EditorWindow;

// Mouse press on picTileMap (x, y in pixels of the map picture): the tool in
// use acts; with the pencil, button 1 paints the brush into the cell and
// button 2 picks the cell into the brush; any other button only refreshes
// the picture.
void picTileMap_MouseDown(EditorWindow& form, int button, int shift, int x, int y);

// Mouse move on picTileMap: button is the sum of the buttons held, so only
// the left button alone paints and only the right button alone picks.
void picTileMap_MouseMove(EditorWindow& form, int button, int shift, int x, int y);

// Mouse release on picTileMap: ends a drag.
void picTileMap_MouseUp(EditorWindow& form, int button, int shift, int x, int y);

// Frames the cell with shpTileMap and names it in frmTileMap's caption.
void MarkMapCell(EditorWindow& form, CellPoint cell);

// The single-cell brush the brush controls make: the tile of lblTileNr, with
// the palette of cmbPal and the flip boxes in 4BPP mode.
std::uint16_t BrushEntryOfControls(const EditorWindow& form);

// A paint with the controls' brush: the brush texts and CurrentEntryHex
// become those of the entry written.
void WriteBrushTexts(EditorWindow& form);

// The cell's entry into the brush controls: palette list, flip boxes, and
// the tile selected on the tile set as a click there would.
void PickMapCell(EditorWindow& form, CellPoint cell);

}  // namespace quil
