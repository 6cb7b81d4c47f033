#pragma once

namespace quil {

class EditorWindow;

// True while View > Palette Colours shows every picture in the colours of
// the palette: its mark is set and the tile set is indexed.
bool ShowsPaletteColours(const EditorWindow& form);

}  // namespace quil
