#include "platform/TextBox.h"

#include <QKeyEvent>

namespace quil {

namespace {

constexpr int BackspaceCode = 8;

bool isExitShortcut(const QKeyEvent& key)
{
    return key.key() == Qt::Key_X && (key.modifiers() & Qt::ControlModifier);
}

// The character code a key types for the filter, or 0 when the key types
// nothing the filter sees.
int typedCode(const QKeyEvent& key)
{
    if (key.key() == Qt::Key_Backspace) {
        return BackspaceCode;
    }
    // A key held with Ctrl types a control character (Ctrl+Z is 26), which
    // passes untouched, whatever text the platform reports with it; Ctrl
    // with Alt is AltGr on some keyboards and types ordinary characters.
    const Qt::KeyboardModifiers modifiers = key.modifiers();
    if ((modifiers & Qt::ControlModifier) && !(modifiers & Qt::AltModifier)) {
        return 0;
    }
    const QString text = key.text();
    if (text.size() != 1 || text.at(0).unicode() < 0x20 || text.at(0).unicode() == 0x7f) {
        return 0;
    }
    return text.at(0).unicode();
}

}  // namespace

TextBox::TextBox(QWidget* parent) : QLineEdit(parent)
{
    connect(this, &QLineEdit::textChanged, this, &TextBox::changed);
}

bool TextBox::event(QEvent* event)
{
    // Declining the override lets the window's shortcut have Ctrl+X.
    if (event->type() == QEvent::ShortcutOverride && isExitShortcut(*static_cast<QKeyEvent*>(event))) {
        event->ignore();
        return false;
    }
    return QLineEdit::event(event);
}

void TextBox::keyPressEvent(QKeyEvent* event)
{
    if (isExitShortcut(*event)) {
        event->ignore();
        return;
    }
    const int code = typedCode(*event);
    if (code == 0 || !keyPress) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    const int answer = keyPress(code);
    if (answer == code) {
        QLineEdit::keyPressEvent(event);
    } else if (answer == BackspaceCode) {
        backspace();
    } else if (answer != 0) {
        insert(QString(QChar(answer)));
    }
    event->accept();
}

void TextBox::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    const Qt::FocusReason reason = event->reason();
    if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason) {
        emit lostFocus();
    }
}

}  // namespace quil
