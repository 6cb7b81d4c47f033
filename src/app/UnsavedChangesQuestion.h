#pragma once

class QString;

namespace quil {

class EditorWindow;

// Asked before something replaces or ends an unsaved map. With changes the
// user may save the map first (Yes: go on only if it was saved), let them go
// (No) or stay (Cancel). True when the map may go: it was unchanged, it was
// saved, or the user gave it up. `reason` is the question's second line.
bool MayLetMapGo(EditorWindow& form, const QString& reason);

}  // namespace quil
