/*
 * Routes message boxes and other dialogs to one shared Dialogs object, the Qt one unless a
 * replacement is installed.
 */
#include "platform/Dialogs.h"

#include "platform/QtDialogs.h"

namespace quil {

namespace {
Dialogs* installed = nullptr;
}

Dialogs& dialogs()
{
    static QtDialogs real;
    return installed ? *installed : real;
}

// The replacement must outlive its use here, until another pointer or nullptr is installed.
void installDialogs(Dialogs* replacement) { installed = replacement; }

int MsgBox(QWidget* owner, const QString& text, MsgIcon icon, MsgButtons buttons,
           const QString& title)
{
    return dialogs().messageBox(owner, MessageRequest{text, icon, buttons, title});
}

QString DefaultSuffix(const FileFilter& filter)
{
    if (filter.patterns.isEmpty()) {
        return {};
    }
    const QString& pattern = filter.patterns.front();
    // The last dot counts, so "*.tar.gz" gives "gz", while a pattern without a dot gives no
    // suffix.
    const qsizetype dot = pattern.lastIndexOf(QLatin1Char('.'));
    if (dot < 0) {
        return {};
    }
    const QString suffix = pattern.mid(dot + 1);
    if (suffix.isEmpty() || suffix.contains(QLatin1Char('*')) || suffix.contains(QLatin1Char('?'))) {
        return {};
    }
    return suffix;
}

}  // namespace quil
