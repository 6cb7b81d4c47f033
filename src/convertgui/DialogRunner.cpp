/*
 * Holds one replaceable function for the whole process and hands each dialog to it, or to exec()
 * while it is empty.
 */
#include "convertgui/DialogRunner.h"

#include <QDialog>

namespace quil {

namespace {

DialogRunner& installed()
{
    static DialogRunner runner;
    return runner;
}

}  // namespace

int RunDialog(QDialog& dialog)
{
    if (installed()) return installed()(dialog);
    return dialog.exec();
}

void installDialogRunner(DialogRunner runner)
{
    installed() = std::move(runner);
}

}  // namespace quil
