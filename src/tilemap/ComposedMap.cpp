/*
 * Keeps the active layer's tile set model in step with the picture the window shows, and draws the
 * layers together into the map picture. ComposeMapCells() brings the model and the palette up to
 * date before it composes, so callers need not do so. Each layer's slot remembers the picture and
 * indices last taken over, which makes repeated calls cheap.
 */
#include "tilemap/ComposedMap.h"

#include "platform/PictureArea.h"
#include "platform/RasterOps.h"
#include "scene/SceneComposition.h"
#include "tilemap/MapDrawing.h"
#include "tilemap/MapGeometry.h"
#include "window/EditorWindow.h"

#include <QAction>
#include <QFile>

#include <algorithm>
#include <cstring>

namespace quil {

namespace {

std::vector<std::uint32_t> PixelsOf(const QImage& picture)
{
    const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(argb.width()) * static_cast<std::size_t>(argb.height()));
    // Copying by scan line packs the pixels at exactly one width a row, whatever the image's
    // stride.
    for (int y = 0; y < argb.height(); ++y)
        std::memcpy(pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(argb.width()),
                    argb.constScanLine(y), static_cast<std::size_t>(argb.width()) * sizeof(std::uint32_t));
    return pixels;
}

}  // namespace

// If a 4BPP layer shares the model with an active 8BPP layer this is false, and KeepSceneTileSet()
// gives the active layer a new model instead of overwriting the shared one.
bool SharedInOneMode(const Scene& scene, const std::shared_ptr<TileSet>& tiles)
{
    for (int i = 0; i < scene.layerCount(); ++i)
        if (scene.layer(i).tiles == tiles && scene.layer(i).mode() != scene.active().mode())
            return false;
    return true;
}

void KeepSceneTileSet(EditorWindow& form)
{
    const bool hasTileSet = !form.State.TileSetPath.isEmpty();
    const QImage& own = form.Palette->ownPicture();
    // QImage changes its cache key when its pixels are altered, so key and index address together
    // tell whether anything is new without comparing pixels. 0 stands for no tile set.
    const std::int64_t key = hasTileSet ? own.cacheKey() : 0;
    const void* indices = hasTileSet && form.Palette->isIndexed() ? form.Palette->tileSet().indices.data() : nullptr;
    LayerSlot& slot = form.Layers[static_cast<std::size_t>(form.scene.activeIndex())];
    std::shared_ptr<TileSet>& tiles = form.scene.active().tiles;
    if (slot.composedPicture == key && slot.composedIndices == indices && tiles)
        return;
    slot.composedPicture = key;
    slot.composedIndices = indices;
    if (!hasTileSet) {
        // An empty model rather than a null pointer, so the layer still has a tile set to ask.
        tiles = std::make_shared<TileSet>();
        return;
    }
    std::optional<IndexedImage> indexed;
    if (form.Palette->isIndexed())
        indexed = form.Palette->tileSet();
    // The window shows the layer's tile set (edited, or put back as the
    // active layer's): it stays the one model every layer using it shares.
    if (indexed && tiles && tiles->hasIndices() && tiles->indices() == *indexed)
        return;
    const bool readAgain = indexed && tiles && SharedInOneMode(form.scene, tiles) &&
                           tiles->origin().path == QFile::encodeName(form.State.TileSetPath).toStdString();
    TileSet shown(own.width(), own.height(), PixelsOf(own), std::move(indexed));
    // Its file read again: every layer sharing the model shows it.
    if (readAgain) {
        // The assignment below replaces the whole model, origin included, so the origin is carried
        // over first. Assigning through the pointer is what lets the sharing layers see the new
        // pixels.
        shown.setOrigin(tiles->origin());
        *tiles = std::move(shown);
        return;
    }
    // Only the active layer's pointer changes; layers that shared the old model keep it.
    tiles = std::make_shared<TileSet>(std::move(shown));
}

bool ShowsComposedScene(const EditorWindow& form)
{
    return form.scene.layerCount() > 1 && form.mnuShowAllLayers && form.mnuShowAllLayers->isChecked();
}

void ComposeMapCells(EditorWindow& form, const CellRect& cells)
{
    // Only cells the picture holds.
    QImage& picture = form.picTileMap->image();
    // Cells from -2 with a width of 5 are cut to cells 0 to 2; right and bottom are exclusive.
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
    // The rows are moved to the first cell's top-left pixel and cut to the area, so composing
    // starts there and leaves the rest of the picture alone.
    rows.pixels += static_cast<std::ptrdiff_t>(top * kCellPixels) * rows.stride + left * kCellPixels;
    rows.width = area.width;
    rows.height = area.height;
    ComposeScene(form.scene, area, rows);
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
        // Cleared first, so no earlier drawing remains when the composed scene is not shown.
        form.picTileMap->image().fill(form.picTileMap->backgroundColor());
        if (ShowsComposedScene(form))
            ComposeMapCells(form, {0, 0, form.Map().width(), form.Map().height()});
        UpdateMapFrame(form);
    }
    form.picTileMap->refresh();
}

}  // namespace quil
