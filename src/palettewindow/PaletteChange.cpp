/*
 * Turns a wanted set of banks into an undo step and puts a stored state back on screen.
 * QUndoStack::push runs the command's redo at once, so ChangePalette alters the palette only by
 * way of ApplyPaletteState.
 */
#include "palettewindow/PaletteChange.h"

#include "palettewindow/PaletteWindowHost.h"
#include "palette/PaletteChanges.h"
#include "palettewindow/PaletteEditCommand.h"
#include "window/PaletteColours.h"

#include <QUndoStack>

namespace quil {

void ChangePalette(PaletteWindowHost& host, const QString& step, const PaletteBanks& banks, PaletteStep kind)
{
    PaletteState before{host.palette().banks(), host.paletteEdits().current()};
    if (banks == before.banks) return;
    // A load carries the present revision on, so its two states share one number.
    const int revision = kind == PaletteStep::Edit ? host.paletteEdits().newRevision() : before.revision;
    host.history().push(new PaletteEditCommand(host, step, std::move(before), {banks, revision}));
}

void ApplyPaletteState(PaletteWindowHost& host, const PaletteState& state)
{
    const std::uint16_t changed = host.palette().setBanks(state.banks);
    host.paletteEdits().setCurrent(state.revision);
    host.showPaletteChange(changed);
}

}  // namespace quil
