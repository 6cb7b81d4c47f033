#pragma once

#include "map/MapChange.h"

namespace quil {

class EditorWindow;

// The one place that brings the window in step with the map document after
// an edit: changed cells are drawn again alone and only their pixels shown;
// a change of every entry or of the size redraws the whole map, which also
// fits the picture, the scroll bars, the size boxes and captions.
void ShowMapChange(EditorWindow& form, const MapChange& change);

}  // namespace quil
