#pragma once

// Every remembered setting: its QSettings key and its default, in one place.
// Settings are read once when the window loads and written when they change.
namespace quil::settings {

// View > Palette Colours: the check mark.
constexpr const char* PaletteColoursKey = "view/paletteColours";
constexpr bool PaletteColoursDefault = false;

}  // namespace quil::settings
