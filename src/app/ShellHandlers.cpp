/*
 * Routes triggered menu actions to free functions that work on the window passed in. Each
 * connection has the form as its context object, so Qt drops it with the form and the captured
 * reference is not used afterwards. The About window is shown without blocking, while the pointer
 * tool holds its handler until it is closed.
 */
#include "app/ShellHandlers.h"

#include "app/EndProgram.h"
#include "app/ExitQuestion.h"
#include "app/FileHistory.h"
#include "app/frmAbout.h"
#include "app/frmMain.h"
#include "rompointer/frmRepoint.h"

#include <QAction>
#include <QComboBox>

namespace quil {

void WireShellHandlers(frmMain& form)
{
    QObject::connect(form.mnuExit, &QAction::triggered, &form, [&form] { mnuExit_Click(form); });
    // The index is captured by value, since the loop variable is gone by the time of a click.
    for (int index : {1, 2}) {
        QObject::connect(form.mnuZoomSet[static_cast<std::size_t>(index)], &QAction::triggered, &form,
                         [&form, index] { mnuZoomSet_Click(form, index); });
    }
    QObject::connect(form.mnuAbout, &QAction::triggered, &form, [&form] { mnuAbout_Click(form); });
    QObject::connect(form.mnuRepoint, &QAction::triggered, &form, [&form] { mnuRepoint_Click(form); });
}

void mnuExit_Click(frmMain& form)
{
    if (MayEndProgram(form)) {
        EndProgram();
    }
}

void mnuZoomSet_Click(frmMain& form, int index)
{
    // Clearing both before setting one keeps exactly one mark: index 2 ends with item 1 off, item
    // 2 on and ZoomIndex 2.
    form.mnuZoomSet[1]->setChecked(false);
    form.mnuZoomSet[2]->setChecked(false);
    form.mnuZoomSet[static_cast<std::size_t>(index)]->setChecked(true);
    form.State.ZoomIndex = static_cast<std::int16_t>(index);
}

void mnuAbout_Click(frmMain& form)
{
    form.setEnabled(false);
    if (!form.About) {
        form.About = new frmAbout(form);
    }
    form.About->show();
}

void mnuRepoint_Click(frmMain& form)
{
    if (!form.Repoint) {
        form.Repoint = new frmRepoint(&form, HistoryOf(form));
    }
    form.Repoint->exec();
    // Closing the tool discards it; the next showing starts afresh.
    delete form.Repoint;
}

}  // namespace quil
