#pragma once

#include <QObject>
#include <QTimer>

class QWidget;

namespace quil {

// Keeps a window's place, size and maximised state in the settings. It puts
// the window where it was when created (a missing or unreadable record
// leaves it where it is), then writes the geometry shortly after each move
// or resize, and at once when the window hides: every way of ending the
// program hides the windows first.
class WindowGeometryMemory : public QObject {
    Q_OBJECT
public:
    explicit WindowGeometryMemory(QWidget& window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void save();

    QWidget& window_;
    QTimer pending_;
};

}  // namespace quil
