#pragma once

#include "palettewindow/PaletteState.h"

#include <QUndoCommand>

namespace quil {

class PaletteWindowHost;

// One undo step of the palette ("Load Palette", "Edit Colour", "Clear
// Palette"): the palette before and after it. It shares the map's stack, so
// one Undo item goes back through both in the order they were made.
class PaletteEditCommand : public QUndoCommand {
public:
    PaletteEditCommand(PaletteWindowHost& host, const QString& step, PaletteState before, PaletteState after);

    void undo() override;
    void redo() override;

private:
    PaletteWindowHost& host_;
    PaletteState before_;
    PaletteState after_;
};

}  // namespace quil
