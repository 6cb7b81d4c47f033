/*
 * Asks the user about unsaved map changes and turns the answer, or the result of the save, into
 * whether the caller may go on.
 */
#include "app/UnsavedChangesQuestion.h"

#include "window/EditorWindow.h"
#include "platform/Dialogs.h"
#include "tilemap/MapHistory.h"
#include "tilemap/MapSaving.h"

namespace quil {

bool MayLetMapGo(EditorWindow& form, const QString& reason)
{
    if (!form.History->IsChanged())
        return true;
    EditorState& state = form.State;
    state.LastAnswer = MsgBox(form.mainWindow(), QStringLiteral("The TileMap has changes that were not saved.\n") + reason,
                              MsgIcon::Information, MsgButtons::YesNoCancel, QStringLiteral("INFO"));
    if (state.LastAnswer == AnswerNo)
        return true;
    // Cancel and any other answer than Yes keep the map.
    if (state.LastAnswer != AnswerYes)
        return false;
    return SaveMapNow(form);
}

}  // namespace quil
