#pragma once

#include <cstdint>

#include "map/CellRect.h"
#include "palette/MapColouring.h"

namespace quil {

class EditorWindow;

// The map's size in cells and the colour mode, as the colouring takes them.
MapShape MapShapeOf(const EditorWindow& form);

// The map drawn from the document in the palette colours of each cell, as
// the console shows it. Only while the palette colours view is on.
void DrawMapInPaletteColours(EditorWindow& form);

// Every bank: bit b for bank b.
constexpr std::uint16_t kEveryBank = 0xffff;

// Only the cells whose bank is among these, over a map that already shows
// palette colours; every cell in a mode without banks.
void DrawMapBanksInPaletteColours(EditorWindow& form, std::uint16_t banks);

// Only these cells (those with entries), without showing them yet.
void DrawCellsInPaletteColours(EditorWindow& form, const CellRect& cells);

// The map drawn from the document in the tile set picture's own colours, as
// when the view was never on.
void DrawMapInTileSetColours(EditorWindow& form);

}  // namespace quil
