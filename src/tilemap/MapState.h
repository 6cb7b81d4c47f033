#pragma once

#include "convert/CompressionKind.h"
#include "tilemap/bytes/MapSnapshot.h"

#include <QString>

namespace quil {

class EditorWindow;

// The map as an undo step keeps it: the document's snapshot, with the
// view's pixels of the rows that hold cells without entries. Pixels equal
// to those of `previous` are shared with it, so a history of steps on a
// short map keeps them once.
MapSnapshot CaptureMapState(EditorWindow& form, const MapSnapshot& previous);

// Puts the map back as it was: the document, the pixels a redraw cannot
// make, then the map's own redraw, which also fits the scroll bars, the
// size boxes and the size caption. The brush stays as it is.
void ApplyMapState(EditorWindow& form, const MapSnapshot& state);

// The file the map is saved to and the format it is saved in, which an
// open changes with the map: a step puts them back with the map, so that no
// save writes a map given back by undo over the file opened after it.
struct MapFileState {
    QString path;
    CompressionKind compression = CompressionKind::None;

    bool operator==(const MapFileState&) const = default;
};

MapFileState CaptureMapFile(const EditorWindow& form);
void ApplyMapFile(EditorWindow& form, const MapFileState& state);

}  // namespace quil
