#pragma once

#include "tilemap/bytes/MapSnapshot.h"

#include <QImage>

namespace quil {

class frmMain;

// The map as an undo step restores it: the snapshot, and the pixels of the
// rows from the first cell without an entry down, which a redraw from the
// bytes cannot bring back (null when every cell has its entry).
struct MapState {
    MapSnapshot map;
    QImage rowsWithoutEntries;

    bool operator==(const MapState& other) const
    {
        return map == other.map && rowsWithoutEntries == other.rowsWithoutEntries;
    }
};

// The map as the window holds it now. Rows equal to those of `previous` are
// shared with it, so a history of steps on a short map keeps them once.
MapState CaptureMapState(const frmMain& form, const MapState& previous);

// Puts the map back as it was: bytes, picture size, the pixels a redraw
// cannot make, then the map's own redraw, which also fits the scroll bars,
// the size boxes and the size caption. The brush stays as it is.
void ApplyMapState(frmMain& form, const MapState& state);

}  // namespace quil
