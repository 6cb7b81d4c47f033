#include "app/EndProgram.h"

#include <QApplication>
#include <QWidget>

namespace quil {

void EndProgram()
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        window->hide();
    }
    QCoreApplication::exit(0);
}

}  // namespace quil
