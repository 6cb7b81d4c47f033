#include "palettewindow/PaletteChange.h"

#include "window/EditorWindow.h"
#include "palettewindow/PaletteEditCommand.h"
#include "tilemap/MapHistory.h"
#include "window/PaletteColours.h"

#include <algorithm>

namespace quil {

void ChangePalette(EditorWindow& form, const QString& step, const PaletteBanks& banks, PaletteStep kind)
{
    PaletteState before{form.Palette->banks(), form.PaletteEdits.current()};
    if (banks == before.banks) return;
    const int revision = kind == PaletteStep::Edit ? form.PaletteEdits.newRevision() : before.revision;
    form.History->Stack().push(new PaletteEditCommand(form, step, std::move(before), {banks, revision}));
}

void ApplyPaletteState(EditorWindow& form, const PaletteState& state)
{
    const std::uint16_t changed = form.Palette->setBanks(state.banks);
    form.PaletteEdits.setCurrent(state.revision);
    form.ShowPaletteChange(changed);
}

}  // namespace quil
