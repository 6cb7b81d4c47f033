#include "app/mMain.h"

#include "app/AppTitle.h"
#include "app/frmMain.h"

#include <QApplication>
#include <QStyleFactory>

namespace quil {

void InitCommonControls()
{
    QApplication::setOrganizationName(AppShortName);
    QApplication::setApplicationName(AppShortName);
    if (QStyle* style = QStyleFactory::create(QStringLiteral("Fusion"))) {
        QApplication::setStyle(style);
    }
}

int Main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    InitCommonControls();
    frmMain window;
    window.show();
    return QApplication::exec();
}

}  // namespace quil
