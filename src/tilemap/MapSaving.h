#pragma once

#include <cstddef>

namespace quil {

class EditorWindow;

// "&Save TileMap": writes TileMapBytes() (and the extra zero bytes when
// chkExtraBytes is ticked) to the map's own file, or to a file it asks for
// when the map has none, and sets TileMapSaved on success. The success is
// said in the status bar; every failure in a message.
void mnuSaveTileMap_Click(EditorWindow& form);
// "Save TileMap &As...": the same, always asking for the file.
void mnuSaveTileMapAs_Click(EditorWindow& form);

// Runs the save command for a question that offered it; whether the map
// was saved (the user may cancel the dialog, or the write may fail).
bool SaveMapNow(EditorWindow& form);

// The number of zero bytes a save adds after the map: 0 unless
// chkExtraBytes is ticked.
std::size_t ExtraBytesToWrite(const EditorWindow& form);

// txtExtraBytes: only digits and backspace may be typed; a pasted text keeps
// only its digits; an empty box becomes "0" when the focus leaves it.
int txtExtraBytes_KeyPress(int keyAscii);
void txtExtraBytes_Change(EditorWindow& form);
void txtExtraBytes_LostFocus(EditorWindow& form);

}  // namespace quil
