#pragma once

namespace quil {

class EditorWindow;

// Asked before another map (or a project) replaces one with unsaved
// changes, however it is opened: the menu, the recent files, a drop or the
// command line. True when the open may go on.
bool MayOpenAnotherMap(EditorWindow& form);

}  // namespace quil
