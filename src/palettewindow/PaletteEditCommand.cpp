/*
 * Keeps a whole palette state for each side of a step; undo and redo put one of them back entire,
 * with nothing to work out from the change itself.
 */
#include "palettewindow/PaletteEditCommand.h"

#include "palettewindow/PaletteChange.h"

#include <utility>

namespace quil {

PaletteEditCommand::PaletteEditCommand(PaletteWindowHost& host, const QString& step, PaletteState before, PaletteState after)
    : QUndoCommand(step), host_(host), before_(std::move(before)), after_(std::move(after))
{
}

void PaletteEditCommand::undo()
{
    ApplyPaletteState(host_, before_);
}

void PaletteEditCommand::redo()
{
    ApplyPaletteState(host_, after_);
}

}  // namespace quil
