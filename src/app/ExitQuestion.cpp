#include "app/ExitQuestion.h"

#include "app/frmMain.h"
#include "palettewindow/PaletteChange.h"
#include "palettewindow/PaletteExitQuestion.h"
#include "platform/Dialogs.h"
#include "tilemap/MapHistory.h"
#include "tilemap/MapSaving.h"

namespace quil {

namespace {

bool MayLeaveMap(frmMain& form)
{
    if (!MapChangedSinceSaved(form.History->Stack()))
        return true;
    EditorState& state = form.State;
    state.LastAnswer = MsgBox(&form,
                              QStringLiteral("The TileMap has changes that were not saved.\n"
                                             "Do you want to save the TileMap before exiting?"),
                              MsgIcon::Information, MsgButtons::YesNoCancel, QStringLiteral("INFO"));
    if (state.LastAnswer == AnswerNo)
        return true;
    if (state.LastAnswer != AnswerYes)
        return false;
    return SaveMapNow(form);
}

}  // namespace

bool MayEndProgram(frmMain& form)
{
    return MayLeaveMap(form) && MayLeavePalette(form);
}

}  // namespace quil
