#pragma once

#include "window/PaletteColoursShown.h"

#include <cstdint>

namespace quil {

class TileSetHost;

// View > Palette Colours. While it is checked and the tile set is indexed,
// the map shows every cell in its palette's colours, the tile set, the
// brush preview and its enlargement show the brush's palette, and cmbPal
// carries swatches. Otherwise everything shows the tile set's own colours.

// Brings every picture, the swatches and the view's menu items in step with
// the view, the tile set, the palette and the colour mode; the palette
// window and the status bar always follow the palette. With the view off
// and never on for this tile set the pictures stay as they are, unless the
// tile set's own picture follows the palette (raw tiles).
void ShowPaletteView(TileSetHost& host);
// The same after a change of the palette's colours alone: where the map
// already shows palette colours, only its cells of the changed banks (bit b
// for bank b) are drawn again.
void ShowPaletteChange(TileSetHost& host, std::uint16_t changedBanks);

// The brush preview copied again from the tile set as shown, mirrored as
// the flip boxes say: after the tile set's pixels changed under it.
void RedrawBrushPreview(TileSetHost& host);

// The brush's palette changed: the tile set and the preview follow it.
void ShowBrushPalette(TileSetHost& host);

// The tile set is gone or being replaced: nothing is left to colour.
void ForgetTileSetColours(TileSetHost& host);

// Click handler of mnuPaletteColours: moves the check mark, remembers it
// and shows the pictures accordingly.
void mnuPaletteColours_Click(TileSetHost& host);

// Window load: the remembered check mark, and the item's state.
void LoadPaletteColoursSetting(TileSetHost& host);

}  // namespace quil
