#pragma once

#include <QObject>

class QDockWidget;
class QMainWindow;

namespace quil {

// The docks beside the map (palette, layers, tile editor, ROM) share one
// place as tabs, so that showing several asks the window for no more room
// than the largest of them. The window is kept on its screen: a dock that
// would take it beyond floats.
class SharedDockPlace : public QObject {
    Q_OBJECT
public:
    // After every part of the window has built its dock.
    explicit SharedDockPlace(QMainWindow& window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void shown(QDockWidget& dock);
    void keepOnScreen(QDockWidget& dock);

    QMainWindow& window_;
};

}  // namespace quil
