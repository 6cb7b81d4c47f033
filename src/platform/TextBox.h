#pragma once

#include <QLineEdit>

#include <functional>

namespace quil {

// A text box with the events the handlers use: keyPress filters typed
// characters (it gets the character code, 8 for backspace, and returns the
// code to let through or 0 to discard it; keys that type nothing pass
// untouched), changed() fires on every change of the text from the user or
// from code, lostFocus() when the focus leaves. The window's Exit shortcut
// (Ctrl+X) is never taken as the box's own cut.
class TextBox : public QLineEdit {
    Q_OBJECT
public:
    explicit TextBox(QWidget* parent = nullptr);

    std::function<int(int keyAscii)> keyPress;

signals:
    void changed();
    void lostFocus();
};

}  // namespace quil
