#pragma once

namespace quil {

class frmMain;

// Paints every cell of picTileMap from picTileSet according to TileMapBytes
// (true: 2-byte entries with flips and the tile range question; false:
// 1-byte entries), then runs UpdateMapFrame and shows the picture.
void DrawTileMap(frmMain& form, bool fourBpp);

// Fits the map scroll bars, the size text boxes and the size frame's
// caption to the size of picTileMap.
void UpdateMapFrame(frmMain& form);
// Only the scroll bars' part: their ranges for the picture as shown in the
// viewport.
void FitMapScrollBars(frmMain& form);

// Change handlers of the map scroll bars: move picTileMap by whole cells as
// shown.
void HTMScroll_Change(frmMain& form);
void VTMScroll_Change(frmMain& form);

}  // namespace quil
