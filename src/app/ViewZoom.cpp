#include "app/ViewZoom.h"

#include "window/EditorWindow.h"
#include "platform/PictureArea.h"
#include "platform/ScrollBar.h"
#include "tilemap/MapDrawing.h"
#include "tilemap/MapGeometry.h"
#include "tileset/TileSetScrolling.h"
#include "view/ScrollAnchor.h"

#include <array>

namespace quil {

namespace {

struct Viewport {
    QWidget* holder;
    PictureArea* picture;
    ScrollBar* horizontal;
    ScrollBar* vertical;
};

// A cell of a picture and the viewport point it is to stay under.
struct KeptCell {
    int column;
    int row;
    QPointF point;
};

std::array<Viewport, 2> viewportsOf(EditorWindow& form)
{
    return {{{form.picTSHold, form.picTileSet, form.HTSScroll, form.VTSScroll},
             {form.picTMHold, form.picTileMap, form.HTMScroll, form.VTMScroll}}};
}

int cellSpan(const PictureArea& picture)
{
    return kCellPixels * picture.zoom();
}

// Without the anchor, the centre of the part of the picture the viewport
// shows: a picture smaller than its viewport grows from its own centre.
QPointF visibleCentre(const Viewport& viewport)
{
    const QRect visible = viewport.holder->contentsRect() & viewport.picture->geometry();
    return QRectF(visible.isEmpty() ? viewport.holder->contentsRect() : visible).center();
}

KeptCell keptCellOf(const Viewport& viewport, const std::optional<ZoomAnchor>& anchor)
{
    const QPointF point = anchor && anchor->picture == viewport.picture
                              ? anchor->at + QPointF(viewport.picture->pos())
                              : visibleCentre(viewport);
    const int span = cellSpan(*viewport.picture);
    return {CellAtPoint(point.x(), viewport.horizontal->value(), span),
            CellAtPoint(point.y(), viewport.vertical->value(), span), point};
}

void keepCell(const Viewport& viewport, const KeptCell& kept)
{
    const int span = cellSpan(*viewport.picture);
    viewport.horizontal->setValue(
        ScrollValueKeepingCell(kept.column, kept.point.x(), span, viewport.horizontal->farEnd()));
    viewport.vertical->setValue(
        ScrollValueKeepingCell(kept.row, kept.point.y(), span, viewport.vertical->farEnd()));
}

}  // namespace

void SetViewZoom(EditorWindow& form, int zoom, std::optional<ZoomAnchor> anchor)
{
    const std::array<Viewport, 2> viewports = viewportsOf(form);
    std::array<KeptCell, 2> kept{};
    for (std::size_t i = 0; i < viewports.size(); ++i) {
        kept[i] = keptCellOf(viewports[i], anchor);
    }
    // The pictures keep the cell at their viewport's corner while resizing;
    // the new ranges and the kept cells then set the scroll positions.
    for (const Viewport& viewport : viewports) {
        viewport.picture->setZoom(zoom);
    }
    FitTileSetScrollBars(form);
    FitMapScrollBars(form);
    for (std::size_t i = 0; i < viewports.size(); ++i) {
        keepCell(viewports[i], kept[i]);
    }
}

}  // namespace quil
