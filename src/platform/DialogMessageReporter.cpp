/*
 * Converts the library's std::string messages to QString and shows them through MsgBox, whose
 * answer is dropped because OK is the only button.
 */
#include "platform/DialogMessageReporter.h"

#include "platform/Dialogs.h"

namespace quil {

DialogMessageReporter::DialogMessageReporter(QWidget* owner) : owner_(owner) {}

void DialogMessageReporter::showMessage(const std::string& text, const std::string& title)
{
    MsgBox(owner_, QString::fromStdString(text), MsgIcon::None, MsgButtons::OK,
           QString::fromStdString(title));
}

}  // namespace quil
