#pragma once

#include "platform/Dialogs.h"

namespace quil {

// The dialogs the user sees: QMessageBox, QFileDialog and QColorDialog.
class QtDialogs : public Dialogs {
public:
    int messageBox(QWidget* owner, const MessageRequest& request) override;
    FileDialogResult fileDialog(const FileDialogRequest& request) override;
    std::optional<QColor> colourDialog(const ColourDialogRequest& request) override;
};

}  // namespace quil
