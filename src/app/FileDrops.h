#pragma once

namespace quil {

class frmMain;

// Files dropped onto the window (anywhere on it, text boxes included): an
// image opens as the tile set through the tile set command, a .raw, .tmap or .bin
// file as the map once a tile set is loaded; of several files the tile set
// goes first. Anything else is named in a message.
void AcceptFileDrops(frmMain& form);

}  // namespace quil
