#pragma once

#include "palettewindow/PaletteState.h"

class QString;
class QUndoStack;

namespace quil {

class PaletteWindowHost;

enum class PaletteStep { Load, Edit };

// Makes `banks` the palette as one undo step of that name on the map's
// history; an edit makes a new revision, a load does not (see
// PaletteChanges). Banks as they were are no step.
void ChangePalette(PaletteWindowHost& host, const QString& step, const PaletteBanks& banks, PaletteStep kind);

// Puts the palette in that state and shows it: the pictures, the swatches,
// the palette window and the status bar.
void ApplyPaletteState(PaletteWindowHost& host, const PaletteState& state);

}  // namespace quil
