#include "palettewindow/PaletteEditCommand.h"

#include "palettewindow/PaletteChange.h"

#include <utility>

namespace quil {

PaletteEditCommand::PaletteEditCommand(EditorWindow& form, const QString& step, PaletteState before, PaletteState after)
    : QUndoCommand(step), form_(form), before_(std::move(before)), after_(std::move(after))
{
}

void PaletteEditCommand::undo()
{
    ApplyPaletteState(form_, before_);
}

void PaletteEditCommand::redo()
{
    ApplyPaletteState(form_, after_);
}

}  // namespace quil
