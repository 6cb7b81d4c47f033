#pragma once

#include "palette/ConsolePalette.h"
#include "palette/PaletteBanks.h"

namespace quil {

// How the plain view colours tiles that came without colours of their own
// (their table is a grey ramp, see GreyRamp): in the palette the user loaded
// or edited, grey until then. 16-colour tiles take the first bank that no
// longer follows the tile set (bank 0 when all do); 256-colour tiles show
// index i in palette colour i. Index 0 is a colour like any other here.
IndexColours RawTileColours(const PaletteBanks& banks, const ConsolePalette& ramp);

}  // namespace quil
