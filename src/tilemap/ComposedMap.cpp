#include "tilemap/ComposedMap.h"

#include "platform/PictureArea.h"
#include "platform/RasterOps.h"
#include "scene/SceneComposer.h"
#include "tilemap/MapDrawing.h"
#include "tilemap/MapGeometry.h"
#include "window/EditorWindow.h"

#include <QAction>

#include <algorithm>
#include <cstring>

namespace quil {

namespace {

std::vector<std::uint32_t> PixelsOf(const QImage& picture)
{
    const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(argb.width()) * static_cast<std::size_t>(argb.height()));
    for (int y = 0; y < argb.height(); ++y)
        std::memcpy(pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(argb.width()),
                    argb.constScanLine(y), static_cast<std::size_t>(argb.width()) * sizeof(std::uint32_t));
    return pixels;
}

}  // namespace

void KeepSceneTileSet(EditorWindow& form)
{
    const bool hasTileSet = !form.State.TileSetPath.isEmpty();
    const QImage& own = form.Palette->ownPicture();
    const std::int64_t key = hasTileSet ? own.cacheKey() : 0;
    const void* indices = hasTileSet && form.Palette->isIndexed() ? form.Palette->tileSet().indices.data() : nullptr;
    LayerSlot& slot = form.Layers[static_cast<std::size_t>(form.scene.activeIndex())];
    if (slot.composedPicture == key && slot.composedIndices == indices && form.scene.active().tiles)
        return;
    slot.composedPicture = key;
    slot.composedIndices = indices;
    if (!hasTileSet) {
        form.scene.active().tiles = std::make_shared<TileSet>();
        return;
    }
    std::optional<IndexedImage> indexed;
    if (form.Palette->isIndexed())
        indexed = form.Palette->tileSet();
    form.scene.active().tiles = std::make_shared<TileSet>(own.width(), own.height(), PixelsOf(own), std::move(indexed));
}

bool ShowsComposedScene(const EditorWindow& form)
{
    return form.scene.layerCount() > 1 && form.mnuShowAllLayers && form.mnuShowAllLayers->isChecked();
}

void ComposeMapCells(EditorWindow& form, const CellRect& cells)
{
    // Only cells the picture holds.
    QImage& picture = form.picTileMap->image();
    const int left = std::max(0, cells.x);
    const int top = std::max(0, cells.y);
    const int right = std::min(picture.width() / kCellPixels, cells.right());
    const int bottom = std::min(picture.height() / kCellPixels, cells.bottom());
    if (right <= left || bottom <= top)
        return;
    KeepSceneTileSet(form);
    form.scene.palette() = form.Palette->banks();
    const ScreenRect area = ScreenAreaOf(form.scene.active(), {left, top, right - left, bottom - top});
    PixelRows rows = WritableRows(picture);
    rows.pixels += static_cast<std::ptrdiff_t>(top * kCellPixels) * rows.stride + left * kCellPixels;
    rows.width = area.width;
    rows.height = area.height;
    form.Composer.compose(form.scene, area, rows);
}

void RedrawLayers(EditorWindow& form)
{
    if (!form.State.TileSetPath.isEmpty()) {
        DrawTileMap(form, EntryBytesOf(form.Mode()) == 2);
        return;
    }
    // A layer without a tile set has nothing of its own to draw; beside
    // other layers its map's area is still shown.
    if (form.scene.layerCount() > 1) {
        FitMapPicture(form);
        form.picTileMap->image().fill(form.picTileMap->backgroundColor());
        if (ShowsComposedScene(form))
            ComposeMapCells(form, {0, 0, form.Map().width(), form.Map().height()});
        UpdateMapFrame(form);
    }
    form.picTileMap->refresh();
}

}  // namespace quil
