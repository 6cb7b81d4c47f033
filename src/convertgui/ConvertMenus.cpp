#include "convertgui/ConvertMenus.h"

#include "window/HandlerWiring.h"
#include "tilemap/MapFileStatus.h"
#include "window/EditorWindow.h"
#include "convertgui/ImageImportCommand.h"
#include "convertgui/SourceExport.h"
#include "convertgui/TileSetOptimising.h"
#include "window/PaletteColours.h"

#include <QAction>
#include <QMenu>

namespace quil {

namespace {

QAction* insertItem(QMenu* menu, QAction* before, const char* name, const QString& caption)
{
    auto* item = new QAction(caption, menu);
    item->setObjectName(QLatin1String(name));
    menu->insertAction(before, item);
    return item;
}

}  // namespace

void BuildConvertMenus(EditorWindow& form)
{
    form.mnuImportImage = insertItem(form.mnuFile, form.mnuExportMap, "mnuImportImage", QStringLiteral("&Import Image..."));
    form.mnuExportSource = insertItem(form.mnuFile, form.mnuSepProject, "mnuExportSource", QStringLiteral("Export &Source..."));
    form.mnuOptimiseTileSet = insertItem(form.mnuEdit, nullptr, "mnuOptimiseTileSet", QStringLiteral("&Optimise TileSet..."));
    UpdateConvertCommands(form);
}

void WireConvertHandlers(EditorWindow& form)
{
    Run(form, form.mnuImportImage, &QAction::triggered, mnuImportImage_Click);
    Run(form, form.mnuExportSource, &QAction::triggered, mnuExportSource_Click);
    Run(form, form.mnuOptimiseTileSet, &QAction::triggered, mnuOptimiseTileSet_Click);
    // A map that no longer belongs to a file (a new tile set or mode cleared
    // it) is saved as plain bytes again.
    QObject::connect(form.MapFile, &MapFileStatus::fileChanged, form.mainWindow(), [&form](const QString& path) {
        if (path.isEmpty())
            form.MapCompression = CompressionKind::None;
    });
}

void UpdateConvertCommands(EditorWindow& form)
{
    const bool indexedTileSet = !form.State.TileSetPath.isEmpty() && form.Palette->isIndexed();
    form.mnuExportSource->setEnabled(indexedTileSet);
    form.mnuOptimiseTileSet->setEnabled(indexedTileSet);
}

}  // namespace quil
