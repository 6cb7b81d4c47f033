#pragma once

namespace quil {

class EditorWindow;

// Whether any layer's map has changes that were not saved.
bool AnyMapChanged(EditorWindow& form);

// Saves every layer's map that has unsaved changes to its own file, asking
// for a name where a layer has none; stops at a map not saved (a cancelled
// dialog, a failed write) and says whether all were saved. The layer shown
// before stays shown.
bool SaveChangedMaps(EditorWindow& form);

}  // namespace quil
