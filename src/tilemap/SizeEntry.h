#pragma once

namespace quil {

class EditorWindow;

// "&Enter Size": a click toggles the item's check mark; while it is on, the
// two size boxes show in place of the four size buttons.
void mnuEnterSize_Click(EditorWindow& form);

// txtTMW and txtTMH: only digits and backspace may be typed, a value above
// the largest size becomes that size while typing, and leaving a box floors
// it at the smallest size and applies both boxes as the map size.
int txtTMSize_KeyPress(int keyAscii);
void txtTMW_Change(EditorWindow& form);
void txtTMH_Change(EditorWindow& form);
void txtTMW_LostFocus(EditorWindow& form);
void txtTMH_LostFocus(EditorWindow& form);

}  // namespace quil
