#pragma once

#include <functional>

class QDialog;

namespace quil {

// The one seam through which the window's own modal dialogs (frmImport and
// the like) are run: exec() unless a test installed a runner, which drives
// the dialog's real widgets and closes it. Gives QDialog::DialogCode.
using DialogRunner = std::function<int(QDialog&)>;

int RunDialog(QDialog& dialog);
// An empty runner brings back exec().
void installDialogRunner(DialogRunner runner);

}  // namespace quil
