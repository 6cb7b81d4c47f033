#pragma once

#include "map/ColourMode.h"

namespace quil {

class MapEditor;
class TileSetHost;
struct EditorState;
struct WindowControls;

// What picking a tile reaches: the tile set, the brush controls around it
// and the brush's state, the map editor whose brush the controls become,
// and the colour mode, whose flip bits decide how the preview is mirrored.
// Made from the host's window, in the colour mode it has when made.
struct TilePickingParts {
    TilePickingParts(TileSetHost& host);

    WindowControls& controls;
    EditorState& state;
    MapEditor& editor;
    ColourMode mode;
};

// Selects the tile under a left press (button exactly 1) on picTileSet: moves
// shpTileSet, writes the frame caption and lblTileNr, copies the tile into
// picSelected (in 4BPP mode resetting the flip boxes, or, right after a pick
// from the map, mirroring by BrushFlipBits) and enlarges it into picBig.
// Presses outside the picture or with another button state are ignored.
void picTileSet_MouseDown(const TilePickingParts& parts, int button, int shift, double x, double y);
// Dragging keeps selecting: a move does what a press does.
void picTileSet_MouseMove(const TilePickingParts& parts, int button, int shift, double x, double y);

// The enlarge routine: picSelected's 8 x 8 working image, six times larger
// and without smoothing, into the top left 48 x 48 pixels of picBig.
void picSelected_Click(WindowControls& controls);

}  // namespace quil
