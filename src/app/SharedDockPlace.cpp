#include "app/SharedDockPlace.h"

#include <QDockWidget>
#include <QEvent>
#include <QLayout>
#include <QMainWindow>
#include <QScreen>
#include <QTimer>

#include <algorithm>

namespace quil {

namespace {

// In the order of their tabs.
constexpr const char* kSharingDocks[] = {"dckPalette", "dckLayers", "dckTileEditor", "dckRom"};

bool FitsIn(QSize size, QSize room) { return size.width() <= room.width() && size.height() <= room.height(); }

// Where the frame's top left goes to have as much of it on the screen as
// there can be.
QPoint InsideOf(const QRect& screen, const QRect& frame)
{
    return {std::clamp(frame.left(), screen.left(), std::max(screen.left(), screen.right() + 1 - frame.width())),
            std::clamp(frame.top(), screen.top(), std::max(screen.top(), screen.bottom() + 1 - frame.height()))};
}

}  // namespace

SharedDockPlace::SharedDockPlace(QMainWindow& window) : QObject(&window), window_(window)
{
    QDockWidget* first = nullptr;
    for (const char* name : kSharingDocks) {
        auto* dock = window.findChild<QDockWidget*>(QLatin1String(name));
        if (dock == nullptr) continue;
        if (first == nullptr)
            first = dock;
        else
            window.tabifyDockWidget(first, dock);
        dock->installEventFilter(this);
    }
}

bool SharedDockPlace::eventFilter(QObject* watched, QEvent* event)
{
    // A dock the user asks for is shown even when another tab was in front;
    // a dock behind another tab gets no Show of its own, only this.
    if (event->type() == QEvent::ShowToParent) shown(*static_cast<QDockWidget*>(watched));
    return QObject::eventFilter(watched, event);
}

void SharedDockPlace::shown(QDockWidget& dock)
{
    // Once the window has laid out the dock.
    QTimer::singleShot(0, &dock, [this, &dock] {
        dock.raise();
        keepOnScreen(dock);
    });
}

void SharedDockPlace::keepOnScreen(QDockWidget& dock)
{
    if (window_.screen() == nullptr || !dock.isVisible()) return;
    const QRect screen = window_.screen()->availableGeometry();
    if (dock.isFloating()) {
        dock.resize(dock.size().boundedTo(screen.size() - (dock.frameGeometry().size() - dock.size())));
        dock.move(InsideOf(screen, dock.frameGeometry()));
        return;
    }
    if (window_.isMaximized() || window_.isFullScreen()) return;
    const QSize frameMargins = window_.frameGeometry().size() - window_.size();
    const QSize most = screen.size() - frameMargins;
    if (!FitsIn(window_.minimumSize(), most)) {
        // Beside the map it would take the window off the screen: it floats
        // over the window instead, on the screen, where the user may dock it.
        dock.setFloating(true);
        window_.layout()->activate();
        // Once it has its own frame.
        QTimer::singleShot(0, &dock, [this, &dock] { keepOnScreen(dock); });
    }
    const QSize size = window_.size().boundedTo(most).expandedTo(window_.minimumSize());
    if (size != window_.size()) window_.resize(size);
    const QPoint at = InsideOf(screen, QRect(window_.frameGeometry().topLeft(), size + frameMargins));
    if (at != window_.frameGeometry().topLeft()) window_.move(at);
}

}  // namespace quil
