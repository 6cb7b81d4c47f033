#pragma once

#include <QString>

#include <cstdint>
#include <span>

namespace quil {

class PaletteWindowHost;

// Asks for a file and writes the colours in the format of the chosen filter
// (JASC-PAL, GIMP or raw console colours) through a temporary file that
// then replaces it. A failed save says why, and any file already there
// stays as it was. True when saved.
bool SavePaletteColours(PaletteWindowHost& host, const QString& title, std::span<const std::uint32_t> colours);

// "Sa&ve Palette As...": all 256 colours as the swatches show them; once
// saved, the palette has no changes left to save.
void mnuSavePalette_Click(PaletteWindowHost& host);

}  // namespace quil
