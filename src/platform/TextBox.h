#pragma once

#include <QLineEdit>

#include <functional>

namespace quil {

// A text box with the events the handlers use: keyPress filters typed
// characters (it gets the character code, 8 for backspace, and returns the
// code to let through, another code to type that character instead, or 0 to
// discard it; keys that type nothing, and control characters other than
// backspace, pass untouched), changed() fires on every change of the text
// from the user or from code, lostFocus() when the focus moves to another
// control of the window (not when a menu, a message box or another program
// takes it). The window's Exit shortcut (Ctrl+X) is never taken as the box's
// own cut.
class TextBox : public QLineEdit {
    Q_OBJECT
public:
    explicit TextBox(QWidget* parent = nullptr);

    std::function<int(int keyAscii)> keyPress;

signals:
    void changed();
    void lostFocus();

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};

}  // namespace quil
