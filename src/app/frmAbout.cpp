/*
 * Builds a small fixed-size window around one label and, when the user closes it, hands control
 * back to the main window. It holds a reference to the main window, which therefore has to outlive
 * it.
 */
#include "app/frmAbout.h"

#include "app/ControlMaking.h"
#include "app/frmMain.h"

#include <QCloseEvent>
#include <QLabel>
#include <QStringList>

namespace quil {

// Having no parent widget, the window is not deleted along with the main window's children;
// frmMain's destructor deletes it if it is still open.
frmAbout::frmAbout(frmMain& mainWindow)
    : QWidget(nullptr, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint),
      mainWindow_(mainWindow)
{
    setObjectName(QStringLiteral("frmAbout"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("About"));
    setFont(MainWindowFonts().normal);
    setFixedSize(391, 129);

    lblInfo = new QLabel(QStringLiteral("Info goes here..."), this);
    lblInfo->setObjectName(QStringLiteral("lblInfo"));
    lblInfo->setGeometry(8, 8, 377, 113);
    lblInfo->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblInfo->setWordWrap(true);
    lblInfo->setAttribute(Qt::WA_TranslucentBackground);
    lblInfo->setText(InfoText());
}

QString frmAbout::InfoText()
{
    // The empty items become blank lines once joined, so the text starts one line down.
    return QStringList{
        QString(),
        QStringLiteral("BIG thanks to Corvane on this one! ^^"),
        QString(),
        QStringLiteral("This the second ALPHA release, so report every bug you find!"),
        QString(),
        QString(),
        QStringLiteral("Yes.. this is a very stupid About-screen.. I know =D But it's just an ALPHA you know!"),
    }.join(QLatin1Char('\n'));
}

// A close by the window system is spontaneous; a close() call from code is not, and leaves the
// main window disabled.
void frmAbout::closeEvent(QCloseEvent* event)
{
    // Only the user's close gives the main window back; the program ending
    // closes nothing it would need.
    if (event->spontaneous()) {
        mainWindow_.setEnabled(true);
    }
    QWidget::closeEvent(event);
}

}  // namespace quil
