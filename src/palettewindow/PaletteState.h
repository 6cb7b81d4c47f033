#pragma once

#include "palette/PaletteBanks.h"

namespace quil {

// The palette as an undo step restores it: the banks and their revision
// (see PaletteChanges).
struct PaletteState {
    PaletteBanks banks;
    int revision = 0;
};

}  // namespace quil
