/*
 * Keeps which source the shown map belongs to, a file path or an item with its writer, and shows
 * it in a permanent status bar label. Setting one clears the other, so path_ and write_ are not
 * held together. Each change ends in show(), which rebuilds text and tool tip from that state and
 * the history's changed mark; fileChanged goes out only when the path differs.
 */
#include "tilemap/MapFileStatus.h"

#include "window/EditorWindow.h"
#include "tilemap/MapHistory.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QStatusBar>

namespace quil {

MapFileStatus::MapFileStatus(EditorWindow& form) : QObject(form.mainWindow()), form_(form), label_(new QLabel(form.mainWindow()))
{
    label_->setObjectName(QStringLiteral("lblMapFile"));
    form.mainWindow()->statusBar()->setObjectName(QStringLiteral("staMain"));
    form.mainWindow()->statusBar()->addPermanentWidget(label_);
    connect(&form.History->Stack(), &QUndoStack::cleanChanged, this, &MapFileStatus::show);
    // Switching the colour mode clears the map: it is no longer the file's.
    connect(form.mnu4BPP, &QAction::toggled, this, &MapFileStatus::Forget);
    show();
}

void MapFileStatus::SetFile(const QString& path)
{
    item_.clear();
    write_ = nullptr;
    const QString absolute = QFileInfo(path).absoluteFilePath();
    // Naming the same file again refreshes the label but emits nothing, as the path is unchanged.
    if (absolute == path_) {
        show();
        return;
    }
    path_ = absolute;
    show();
    emit fileChanged(path_);
}

void MapFileStatus::Forget()
{
    item_.clear();
    write_ = nullptr;
    if (path_.isEmpty()) {
        show();
        return;
    }
    path_.clear();
    show();
    emit fileChanged(path_);
}

void MapFileStatus::SetItem(const QString& name, ItemWriter write)
{
    // Must come first: Forget empties item_ and write_, and tells listeners if a file was named
    // until now.
    Forget();
    item_ = name;
    write_ = std::move(write);
    show();
}

bool MapFileStatus::WriteItem(std::span<const std::uint8_t> bytes)
{
    // The writer stays whole while it runs, whatever it shows.
    const ItemWriter write = write_;
    // Needs HasItem() to be true, since calling an empty std::function throws.
    const std::optional<QString> name = write(bytes);
    if (!name) return false;
    item_ = *name;
    show();
    return true;
}

// "map.raw" or "map.raw *" with unsaved changes; a map without a file shows
// only the mark.
void MapFileStatus::show()
{
    const QString name = path_.isEmpty() ? item_ : QFileInfo(path_).fileName();
    const bool changed = form_.History->IsChanged();
    label_->setText(changed ? (name.isEmpty() ? QStringLiteral("*") : name + QStringLiteral(" *")) : name);
    QString tip = !path_.isEmpty() ? QDir::toNativeSeparators(path_)
                  : item_.isEmpty() ? QStringLiteral("The TileMap has no file yet.")
                                    : item_;
    if (changed) {
        tip += QStringLiteral("\nUnsaved changes.");
    }
    label_->setToolTip(tip);
}

}  // namespace quil
