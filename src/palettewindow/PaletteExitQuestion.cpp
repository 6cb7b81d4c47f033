#include "palettewindow/PaletteExitQuestion.h"

#include "window/EditorWindow.h"
#include "palettewindow/PaletteSaving.h"
#include "platform/Dialogs.h"

namespace quil {

bool MayLeavePalette(EditorWindow& form)
{
    if (!form.PaletteEdits.isChanged()) return true;
    const int answer = MsgBox(form.mainWindow(),
                              QStringLiteral("The Palette has changes that were not saved.\n"
                                             "Do you want to save the Palette before exiting?"),
                              MsgIcon::Information, MsgButtons::YesNoCancel, QStringLiteral("INFO"));
    if (answer == AnswerNo) return true;
    if (answer != AnswerYes) return false;
    mnuSavePalette_Click(form);
    return !form.PaletteEdits.isChanged();
}

}  // namespace quil
