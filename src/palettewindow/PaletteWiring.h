#pragma once

namespace quil {

class PaletteWindowHost;

// Builds the palette window and connects the palette's own menu items.
void WirePaletteHandlers(PaletteWindowHost& host);

}  // namespace quil
