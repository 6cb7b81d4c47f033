/*
 * Carries out the zoom, grid and outline commands of the View menu and remembers them in
 * QSettings. The zoom handlers choose a level and hand it to zoomTo, which applies it, updates the
 * zoom items and stores it. Grid and outline are drawn on toggled but stored on triggered.
 * WireViewHandlers has to run before LoadViewSettings, because the marks set there reach the
 * pictures through the toggled handlers.
 */
#include "app/ViewCommands.h"

#include "window/HandlerWiring.h"
#include "app/SettingsKeys.h"
#include "app/ViewZoom.h"
#include "platform/PictureArea.h"
#include "tilemap/MapGeometry.h"
#include "view/ZoomLevels.h"

#include <QAction>
#include <QSettings>

namespace quil {

namespace {

// The console's visible screen: 240 x 160 pixels, 30 x 20 cells.
constexpr QRect ConsoleScreen(0, 0, 240, 160);

// The map picture's zoom stands for both pictures, since SetViewZoom gives them the same one.
int currentZoom(const EditorWindow& form)
{
    return form.picTileMap->zoom();
}

void showZoomLimits(EditorWindow& form)
{
    const int zoom = currentZoom(form);
    form.mnuZoomIn->setEnabled(zoom < kZoomLevels.back());
    form.mnuZoomOut->setEnabled(zoom > kZoomLevels.front());
}

void zoomTo(EditorWindow& form, int zoom, std::optional<ZoomAnchor> anchor = std::nullopt)
{
    // A reset at actual size, for example, ends here: nothing scrolls and nothing is written.
    if (zoom == currentZoom(form)) {
        return;
    }
    SetViewZoom(form, zoom, anchor);
    showZoomLimits(form);
    QSettings().setValue(settings::Zoom, zoom);
}

void rememberCheck(QLatin1String key, const QAction* item)
{
    QSettings().setValue(key, item->isChecked());
}

void wirePictureWheel(EditorWindow& form, PictureArea* picture)
{
    // picture is captured by value because the parameter is gone when the wheel turns; form is
    // captured by reference and must outlive the connection.
    QObject::connect(picture, &PictureArea::zoomWheel, form.mainWindow(), [&form, picture](int notches, QPointF at) {
        picture_ZoomWheel(form, *picture, notches, at);
    });
}

}  // namespace

void WireViewHandlers(EditorWindow& form)
{
    Run(form, form.mnuZoomIn, &QAction::triggered, mnuZoomIn_Click);
    Run(form, form.mnuZoomOut, &QAction::triggered, mnuZoomOut_Click);
    Run(form, form.mnuZoomReset, &QAction::triggered, mnuZoomReset_Click);
    wirePictureWheel(form, form.picTileSet);
    wirePictureWheel(form, form.picTileMap);

    Run(form, form.mnuShowGrid, &QAction::toggled, mnuShowGrid_Toggled);
    Run(form, form.mnuShowScreen, &QAction::toggled, mnuShowScreen_Toggled);
    // Only a choice of the user is remembered, not the mark set at load.
    QObject::connect(form.mnuShowGrid, &QAction::triggered, form.mainWindow(),
                     [&form] { rememberCheck(settings::ShowGrid, form.mnuShowGrid); });
    QObject::connect(form.mnuShowScreen, &QAction::triggered, form.mainWindow(),
                     [&form] { rememberCheck(settings::ShowScreen, form.mnuShowScreen); });
}

void LoadViewSettings(EditorWindow& form)
{
    const QSettings stored;
    const int zoom = stored.value(settings::Zoom, settings::ZoomDefault).toInt();
    // SetViewZoom is called directly because zoomTo would write the setting back and, with the
    // zoom unchanged, skip the update of the zoom items.
    SetViewZoom(form, IsZoomLevel(zoom) ? zoom : kActualSize);
    showZoomLimits(form);
    form.mnuShowGrid->setChecked(
        stored.value(settings::ShowGrid, settings::ShowGridDefault).toBool());
    form.mnuShowScreen->setChecked(
        stored.value(settings::ShowScreen, settings::ShowScreenDefault).toBool());
}

void mnuZoomIn_Click(EditorWindow& form)
{
    zoomTo(form, ZoomStepped(currentZoom(form), 1));
}

void mnuZoomOut_Click(EditorWindow& form)
{
    zoomTo(form, ZoomStepped(currentZoom(form), -1));
}

void mnuZoomReset_Click(EditorWindow& form)
{
    zoomTo(form, kActualSize);
}

void picture_ZoomWheel(EditorWindow& form, const PictureArea& picture, int notches, QPointF at)
{
    // notches takes the place of the menu's 1 and -1, so a positive count goes the way of Zoom In.
    zoomTo(form, ZoomStepped(currentZoom(form), notches), ZoomAnchor{&picture, at});
}

void mnuShowGrid_Toggled(EditorWindow& form)
{
    // A spacing of 0 stands for no grid.
    const int spacing = form.mnuShowGrid->isChecked() ? kCellPixels : 0;
    form.picTileSet->setGridSpacing(spacing);
    form.picTileMap->setGridSpacing(spacing);
}

void mnuShowScreen_Toggled(EditorWindow& form)
{
    // An empty rectangle stands for no outline.
    form.picTileMap->setScreenOutline(form.mnuShowScreen->isChecked() ? ConsoleScreen : QRect());
}

}  // namespace quil
