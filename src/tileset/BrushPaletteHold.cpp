/*
 * Holds the brush's palette display for the object's lifetime; the last release redraws once if a
 * change was noted.
 */
#include "tileset/BrushPaletteHold.h"

#include "window/EditorWindow.h"
#include "window/PaletteColours.h"
#include "tileset/PaletteView.h"

namespace quil {

BrushPaletteHold::BrushPaletteHold(EditorWindow& form) : form_(form)
{
    form_.Palette->holdBrush();
}

BrushPaletteHold::~BrushPaletteHold()
{
    if (form_.Palette->releaseBrush()) {
        ShowBrushPalette(form_);
    }
}

}  // namespace quil
