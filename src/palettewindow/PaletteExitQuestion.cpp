/*
 * Decides whether the program may end while palette edits are unsaved.
 */
#include "palettewindow/PaletteExitQuestion.h"

#include "palettewindow/PaletteWindowHost.h"
#include "palette/PaletteChanges.h"
#include "palettewindow/PaletteSaving.h"
#include "platform/Dialogs.h"

#include <QMainWindow>

namespace quil {

bool MayLeavePalette(PaletteWindowHost& host)
{
    if (!host.paletteEdits().isChanged()) return true;
    const int answer = MsgBox(host.mainWindow(),
                              QStringLiteral("The Palette has changes that were not saved.\n"
                                             "Do you want to save the Palette before exiting?"),
                              MsgIcon::Information, MsgButtons::YesNoCancel, QStringLiteral("INFO"));
    if (answer == AnswerNo) return true;
    // Cancel, like any answer other than Yes or No, keeps the program open.
    if (answer != AnswerYes) return false;
    mnuSavePalette_Click(host);
    // The save dialog may be cancelled or the write may fail, and the handler returns nothing, so
    // the edits are asked again.
    return !host.paletteEdits().isChanged();
}

}  // namespace quil
