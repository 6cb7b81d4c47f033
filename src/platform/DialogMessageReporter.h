#pragma once

#include "png/MessageReporter.h"

class QWidget;

namespace quil {

// Shows the PNG library's messages as message boxes with an OK button, no
// icon and the given title, owned by the given window.
class DialogMessageReporter : public MessageReporter {
public:
    explicit DialogMessageReporter(QWidget* owner);

    void showMessage(const std::string& text, const std::string& title) override;

private:
    QWidget* owner_;
};

}  // namespace quil
