/*
 * Sends palette changes through the undo stack. ChangePalette records the states before and after
 * and pushes a command; the push itself calls redo, which puts the new state in place through
 * ApplyPaletteState.
 */
#include "palettewindow/PaletteChange.h"

#include "app/frmMain.h"
#include "palettewindow/PaletteEditCommand.h"
#include "tilemap/MapHistory.h"
#include "tileset/PaletteColours.h"
#include "tileset/PaletteView.h"

#include <algorithm>

namespace quil {

void ChangePalette(frmMain& form, const QString& step, const PaletteBanks& banks, PaletteStep kind)
{
    PaletteState before{form.Palette->banks(), form.PaletteEdits.current()};
    if (banks == before.banks) return;
    // A revision is drawn only after the comparison above, so unchanged banks don't use one up.
    const int revision = kind == PaletteStep::Edit ? form.PaletteEdits.newRevision() : before.revision;
    form.History->Stack().push(new PaletteEditCommand(form, step, std::move(before), {banks, revision}));
}

void ApplyPaletteState(frmMain& form, const PaletteState& state)
{
    const std::uint16_t changed = form.Palette->setBanks(state.banks);
    // Banks and revision are both set before the display is refreshed, so it never mixes old and
    // new.
    form.PaletteEdits.setCurrent(state.revision);
    ShowPaletteChange(form, changed);
}

}  // namespace quil
