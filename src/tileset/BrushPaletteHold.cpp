/*
 * Brackets a run of brush palette changes, so that the views are updated at its end.
 */
#include "tileset/BrushPaletteHold.h"

#include "app/frmMain.h"
#include "tileset/PaletteColours.h"
#include "tileset/PaletteView.h"

namespace quil {

BrushPaletteHold::BrushPaletteHold(frmMain& form) : form_(form)
{
    form_.Palette->holdBrush();
}

BrushPaletteHold::~BrushPaletteHold()
{
    // The result tells whether this hold has to redraw, so nested holds do not each repaint.
    if (form_.Palette->releaseBrush()) {
        ShowBrushPalette(form_);
    }
}

}  // namespace quil
