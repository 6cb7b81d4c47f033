/*
 * Adds the conversion commands to the window's menus, connects them to their handlers and keeps
 * their enabled state in step with the open tile set. The items live in slots the host provides,
 * so the menus must be built before the handlers are wired or the state is updated.
 */
#include "convertgui/ConvertMenus.h"

#include "tilemap/MapFileStatus.h"
#include "convertgui/ConvertHost.h"
#include "convertgui/ImageImportCommand.h"
#include "convertgui/SourceExport.h"
#include "convertgui/TileSetOptimising.h"
#include "window/PaletteColours.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>

namespace quil {

namespace {

// The menu owns the new item. A null `before` appends it at the end.
QAction* insertItem(QMenu* menu, QAction* before, const char* name, const QString& caption)
{
    auto* item = new QAction(caption, menu);
    item->setObjectName(QLatin1String(name));
    menu->insertAction(before, item);
    return item;
}

}  // namespace

void BuildConvertMenus(ConvertHost& host)
{
    host.importImageItem() = insertItem(host.fileMenu(), host.exportMapItem(), "mnuImportImage", QStringLiteral("&Import Image..."));
    host.exportSourceItem() = insertItem(host.fileMenu(), host.projectSeparator(), "mnuExportSource", QStringLiteral("Export Sour&ce..."));
    host.optimiseTileSetItem() = insertItem(host.editMenu(), nullptr, "mnuOptimiseTileSet", QStringLiteral("&Optimise TileSet..."));
    // Comes last because it dereferences the items stored just above.
    UpdateConvertCommands(host);
}

void WireConvertHandlers(ConvertHost& host)
{
    // The lambdas hold the host by reference, so it must outlive these connections, which end with
    // the main window.
    QObject::connect(host.importImageItem(), &QAction::triggered, host.mainWindow(), [&host] { mnuImportImage_Click(host); });
    QObject::connect(host.exportSourceItem(), &QAction::triggered, host.mainWindow(), [&host] { mnuExportSource_Click(host); });
    QObject::connect(host.optimiseTileSetItem(), &QAction::triggered, host.mainWindow(),
                     [&host] { mnuOptimiseTileSet_Click(host); });
    // A map that no longer belongs to a file (a new tile set or mode cleared
    // it) is saved as plain bytes again.
    QObject::connect(host.mapFile(), &MapFileStatus::fileChanged, host.mainWindow(), [&host](const QString& path) {
        // Only an empty path resets the format; a change to another file leaves it alone.
        if (path.isEmpty())
            host.setMapCompression(CompressionKind::None);
    });
}

void UpdateConvertCommands(ConvertHost& host)
{
    // An open tile set that is not indexed has no colour indices to export or compare.
    const bool indexedTileSet = !host.tileSetPath().isEmpty() && host.palette().isIndexed();
    host.exportSourceItem()->setEnabled(indexedTileSet);
    host.optimiseTileSetItem()->setEnabled(indexedTileSet);
}

}  // namespace quil
