/*
 * Restores a window's geometry on construction, then follows the window through an event filter.
 * Moves, resizes and state changes start a single-shot timer, and its timeout or an earlier hide
 * leads to save(). As a child of the window, the object goes when the window does.
 */
#include "app/WindowGeometryMemory.h"

#include "app/SettingsKeys.h"

#include <QEvent>
#include <QSettings>
#include <QWidget>

namespace quil {

namespace {
// A drag reports many moves; one write after it settles is enough.
constexpr int SettleMilliseconds = 400;
}

WindowGeometryMemory::WindowGeometryMemory(QWidget& window) : QObject(&window), window_(window)
{
    const QByteArray geometry = QSettings().value(settings::WindowGeometry).toByteArray();
    if (!geometry.isEmpty()) {
        window_.restoreGeometry(geometry);
    }
    pending_.setSingleShot(true);
    pending_.setInterval(SettleMilliseconds);
    connect(&pending_, &QTimer::timeout, this, &WindowGeometryMemory::save);
    window_.installEventFilter(this);
}

bool WindowGeometryMemory::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &window_) {
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::WindowStateChange:
            if (window_.isVisible()) {
                // Starting a running timer begins the wait anew: moves at 0, 300 and 500 ms give
                // one write at 900 ms.
                pending_.start();
            }
            break;
        case QEvent::Hide:
            if (pending_.isActive()) {
                save();
            }
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}

void WindowGeometryMemory::save()
{
    // When a hide triggers the save, this keeps the timer from writing again.
    pending_.stop();
    QSettings().setValue(settings::WindowGeometry, window_.saveGeometry());
}

}  // namespace quil
