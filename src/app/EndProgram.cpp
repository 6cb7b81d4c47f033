#include "app/EndProgram.h"

#include <QApplication>
#include <QThread>
#include <QWidget>

namespace quil {

void EndProgram()
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        window->hide();
    }
    // Outside a running event loop there is nothing to end, and asking
    // would make the next loop return at once.
    if (QThread::currentThread()->loopLevel() > 0) {
        QCoreApplication::exit(0);
    }
}

}  // namespace quil
