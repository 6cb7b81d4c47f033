#pragma once

namespace quil {

class frmMain;

// Mouse press on picTileMap (x, y in pixels of the map picture): button 1
// paints the brush into the cell, button 2 picks the cell into the brush,
// any other button only refreshes the picture.
void picTileMap_MouseDown(frmMain& form, int button, int shift, int x, int y);

// Mouse move on picTileMap: button is the sum of the buttons held, so only
// the left button alone paints and only the right button alone picks.
void picTileMap_MouseMove(frmMain& form, int button, int shift, int x, int y);

}  // namespace quil
