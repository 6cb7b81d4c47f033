#pragma once

namespace quil {

class EditorWindow;

// Asked before the program ends (Exit, Ctrl+X, closing the window). With
// an unsaved map the user may save it first, end without it or stay. True
// when the program may end: the map was unchanged, it was saved, or the user
// gave it up. Palette edits not saved get a question of their own after it.
bool MayEndProgram(EditorWindow& form);

}  // namespace quil
