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
    const int revision = kind == PaletteStep::Edit ? form.PaletteEdits.newRevision() : before.revision;
    form.History->Stack().push(new PaletteEditCommand(form, step, std::move(before), {banks, revision}));
}

void ApplyPaletteState(frmMain& form, const PaletteState& state)
{
    form.Palette->setBanks(state.banks);
    form.PaletteEdits.setCurrent(state.revision);
    ShowPaletteView(form);
}

bool MapChangedSinceSaved(const QUndoStack& stack)
{
    if (stack.isClean()) return false;
    if (stack.cleanIndex() < 0) return true;
    const int from = std::min(stack.cleanIndex(), stack.index());
    const int to = std::max(stack.cleanIndex(), stack.index());
    for (int i = from; i < to; ++i)
        if (dynamic_cast<const PaletteEditCommand*>(stack.command(i)) == nullptr) return true;
    return false;
}

}  // namespace quil
