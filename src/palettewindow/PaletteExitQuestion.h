#pragma once

namespace quil {

class PaletteWindowHost;

// Asked before the program ends, after the map's question: with palette
// edits not saved the user may save the palette first, end without it or
// stay. True when the program may end.
bool MayLeavePalette(PaletteWindowHost& host);

}  // namespace quil
