#pragma once

#include "platform/Dialogs.h"

namespace quil {

// The dialogs the user sees: QMessageBox and QFileDialog.
class QtDialogs : public Dialogs {
public:
    int messageBox(QWidget* owner, const MessageRequest& request) override;
    FileDialogResult fileDialog(const FileDialogRequest& request) override;
};

}  // namespace quil
