#pragma once

#include <QString>

#include <cstdint>
#include <span>

namespace quil {

class EditorWindow;

// Asks for a file and writes the colours in the format of the chosen filter
// (JASC-PAL, GIMP or raw console colours) through a temporary file that
// then replaces it. A failed save says why, and any file already there
// stays as it was. True when saved.
bool SavePaletteColours(EditorWindow& form, const QString& title, std::span<const std::uint32_t> colours);

// "Save Palette &As...": all 256 colours as the swatches show them; once
// saved, the palette has no changes left to save.
void mnuSavePalette_Click(EditorWindow& form);

}  // namespace quil
