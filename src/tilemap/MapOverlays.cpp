/*
 * Paints the map tools' marks through callbacks set on the two pictures. follow() runs on each
 * editor change and on the tile-use toggle: it starts or stops the dash timer, works out the area
 * covered now and has it repainted together with the area covered before. The callbacks read the
 * editor, the map and the menu item afresh, so what is kept between calls is the dash offset and a
 * note of what was last shown.
 */
#include "tilemap/MapOverlays.h"

#include "window/EditorWindow.h"
#include "map/MapDocument.h"
#include "platform/PictureArea.h"
#include "tilemap/MapEditor.h"
#include "tilemap/MapGeometry.h"
#include "window/PaletteColours.h"
#include "window/PaletteColoursShown.h"

#include <QAction>
#include <QPainter>

#include <vector>

namespace quil {

namespace {

constexpr int kMarchMilliseconds = 120;
constexpr qreal kPreviewOpacity = 0.5;
const QColor kTileUseColour(255, 220, 0);
const QColor kUnusedTileShade(0, 0, 0, 150);

// Turns cells into picture pixels: cells {2, 1, 3, 1} start at 2 * kCellPixels across and are 3 *
// kCellPixels wide.
QRectF CellsRect(const CellRect& cells)
{
    return QRectF(cells.x * kCellPixels, cells.y * kCellPixels, cells.width * kCellPixels,
                  cells.height * kCellPixels);
}

// A cosmetic pen: one screen pixel wide whatever the zoom.
QPen ScreenPen(const QColor& colour)
{
    QPen pen(colour);
    pen.setWidth(0);
    return pen;
}

}  // namespace

MapOverlays::MapOverlays(EditorWindow& form) : QObject(form.mainWindow()), form_(form)
{
    // Both callbacks hold this object, so it must live for as long as the pictures may call them.
    form.picTileMap->setOverlay([this](QPainter& painter) { paintOnMap(painter); });
    form.picTileSet->setOverlay([this](QPainter& painter) { paintOnTileSet(painter); });
    marching_.setInterval(kMarchMilliseconds);
    connect(&marching_, &QTimer::timeout, this, [this] {
        // The dash pattern is 4 on and 4 off, so it repeats after 8 and the step from 7 back to 0
        // shows no jump. At 120 ms a step, one round takes 960 ms.
        dashOffset_ = (dashOffset_ + 1) % 8;
        // Between two ticks just the outline differs, so the selection's area is enough. It is
        // taken one pixel larger on each side because the outline is drawn on the rectangle's edge
        // and its right and bottom lines fall outside the cells.
        if (const std::optional<CellRect> selection = form_.Editor->selection())
            form_.picTileMap->refreshArea(CellsRect(*selection).toAlignedRect().adjusted(-1, -1, 1, 1));
    });
    connect(form.Editor, &MapEditor::changed, this, &MapOverlays::follow);
    connect(form.mnuShowTileUses, &QAction::toggled, this, &MapOverlays::follow);
}

// Only what an overlay covered or covers now is shown again, so that a
// move of the pointer repaints a few cells, not the whole map.
QRect MapOverlays::coveredOnMap() const
{
    // Cells that use the tile can lie anywhere, so the whole picture counts as covered.
    if (form_.mnuShowTileUses->isChecked())
        return form_.picTileMap->image().rect();
    QRect covered;
    if (const std::optional<CellRect> selection = form_.Editor->selection())
        covered = CellsRect(*selection).toAlignedRect().adjusted(-1, -1, 1, 1);
    const std::optional<CellPoint> at = form_.Editor->hoveredCell();
    // The preview has no outline and needs no margin. A brush 3 cells wide at column 5 covers
    // columns 5 to 7.
    if (at && form_.Editor->toolKind() == MapEditor::ToolKind::Pencil) {
        const Brush brush = form_.Editor->brush();
        covered |= CellsRect({at->x, at->y, brush.width(), brush.height()}).toAlignedRect();
    }
    return covered;
}

// Must run after each change that moves a mark. It compares against shownOnMap_ and
// shownOnTileSet_, which it brings up to date at the end.
void MapOverlays::follow()
{
    if (form_.Editor->selection())
        marching_.start();
    else
        marching_.stop();
    const QRect covered = coveredOnMap();
    // The area covered before is included so that marks left behind disappear. When nothing was
    // covered then, the empty rectangle adds nothing to the union.
    form_.picTileMap->refreshArea(covered | shownOnMap_);
    shownOnMap_ = covered;
    const TileSetLook look{form_.Editor->tileSetBlock(), form_.mnuShowTileUses->isChecked()};
    // With tile uses on, an edit of the map can change which tiles are unused while the look
    // compares equal, so the tile set is repainted each time. Otherwise a new block or the toggle
    // itself is needed.
    if (look.tileUses || !(look == shownOnTileSet_))
        form_.picTileSet->update();
    shownOnTileSet_ = look;
}

void MapOverlays::paintOnMap(QPainter& painter) const
{
    // A disabled picture gets no marks. On an enabled one the order sets what lies on top: tile
    // uses first, then the selection, then the brush.
    if (!form_.picTileMap->isEnabled())
        return;
    if (form_.mnuShowTileUses->isChecked())
        paintTileUses(painter);
    paintSelection(painter);
    if (form_.Editor->toolKind() == MapEditor::ToolKind::Pencil)
        paintBrushPreview(painter);
}

// Each cell of the brush as the map would show it, from the tile set's own
// picture or, with palette colours on, from its bank's colouring.
void MapOverlays::paintBrushPreview(QPainter& painter) const
{
    const std::optional<CellPoint> at = form_.Editor->hoveredCell();
    if (!at)
        return;
    const Brush brush = form_.Editor->brush();
    const MapDocument& map = form_.Map();
    const bool banks = HasPaletteBits(map.mode());
    const bool flips = HasFlipBits(map.mode());
    const bool inPalette = ShowsPaletteColours(form_);
    const int tileCount = TileCount(form_);
    // Saved and restored so that the half opacity does not reach anything painted afterwards.
    painter.save();
    painter.setOpacity(kPreviewOpacity);
    for (int y = 0; y < brush.height(); ++y) {
        for (int x = 0; x < brush.width(); ++x) {
            // The brush hangs from the hovered cell by its top-left corner. With a brush 2 cells
            // wide at column 29 of a map 30 wide, the second cell falls on column 30 and is
            // skipped below, as is a tile number the tile set does not reach.
            const CellPoint cell{at->x + x, at->y + y};
            const std::uint16_t entry = brush.at(x, y);
            const int tile = TileOf(entry, map.mode());
            if (!map.bounds().contains(cell) || tile >= tileCount)
                continue;
            QImage tileImage;
            if (inPalette) {
                // The bank is the top four bits of the entry, so 0x3005 takes bank 3; modes
                // without palette bits use strip 0. A strip holds its tiles one below the other,
                // which is why the tile number alone gives the row.
                const QImage& strip = form_.Palette->bankStrip(banks ? entry >> 12 : 0, banks);
                tileImage = strip.copy(0, tile * kCellPixels, kCellPixels, kCellPixels);
            } else {
                // The tile set's own picture is not a single column, so the tile's place in it is
                // looked up.
                const TileBlock block = TileBlockOf(form_, tile);
                tileImage = form_.picTileSet->image().copy(block.x, block.y, kCellPixels, kCellPixels);
            }
            // The flip bits count only in modes that have them; in the others the tile is drawn as
            // it is.
            const bool flipH = flips && (entry & kHorizontalFlipBit);
            const bool flipV = flips && (entry & kVerticalFlipBit);
            painter.drawImage(cell.x * kCellPixels, cell.y * kCellPixels, tileImage.mirrored(flipH, flipV));
        }
    }
    painter.restore();
}

void MapOverlays::paintSelection(QPainter& painter) const
{
    const std::optional<CellRect> selection = form_.Editor->selection();
    if (!selection)
        return;
    const QRectF area = CellsRect(*selection);
    painter.save();
    painter.setBrush(Qt::NoBrush);
    // A solid white line goes down first and black dashes over it, so the gaps show white and the
    // outline stands out on light and dark tiles alike.
    painter.setPen(ScreenPen(Qt::white));
    painter.drawRect(area);
    QPen dashes = ScreenPen(Qt::black);
    dashes.setDashPattern({4, 4});
    dashes.setDashOffset(dashOffset_);
    painter.setPen(dashes);
    painter.drawRect(area);
    painter.restore();
}

void MapOverlays::paintTileUses(QPainter& painter) const
{
    const MapDocument& map = form_.Map();
    // Just the brush's top-left cell chooses the tile, however large the brush is. Both sides of
    // the comparison go through TileOf, so cells are matched by tile and not by their whole entry.
    const int tile = TileOf(form_.Editor->brush().at(0, 0), map.mode());
    painter.save();
    painter.setPen(ScreenPen(kTileUseColour));
    painter.setBrush(Qt::NoBrush);
    // The half-pixel inset and the size one less keep each frame inside its own cell, so the
    // frames of neighbouring cells do not run over each other. hasEntry is asked first because a
    // short map can have cells without an entry.
    for (int y = 0; y < map.height(); ++y)
        for (int x = 0; x < map.width(); ++x)
            if (map.hasEntry({x, y}) && TileOf(map.entryAt({x, y}), map.mode()) == tile)
                painter.drawRect(QRectF(x * kCellPixels + 0.5, y * kCellPixels + 0.5, kCellPixels - 1,
                                        kCellPixels - 1));
    painter.restore();
}

void MapOverlays::paintOnTileSet(QPainter& painter) const
{
    if (!form_.picTileSet->isEnabled())
        return;
    if (form_.mnuShowTileUses->isChecked()) {
        const MapDocument& map = form_.Map();
        const int tileCount = TileCount(form_);
        // One flag for each tile. A count below zero gives an empty list instead of turning into a
        // huge size in the cast.
        std::vector<bool> used(static_cast<std::size_t>(std::max(tileCount, 0)), false);
        for (int y = 0; y < map.height(); ++y)
            for (int x = 0; x < map.width(); ++x) {
                const int tile = TileOf(map.entryAt({x, y}), map.mode());
                if (map.hasEntry({x, y}) && tile < tileCount)
                    used[static_cast<std::size_t>(tile)] = true;
            }
        // If the map uses tiles 0 and 2 of a set of four, tiles 1 and 3 are shaded.
        for (int tile = 0; tile < tileCount; ++tile) {
            if (used[static_cast<std::size_t>(tile)])
                continue;
            const TileBlock block = TileBlockOf(form_, tile);
            painter.fillRect(block.x, block.y, kCellPixels, kCellPixels, kUnusedTileShade);
        }
    }
    // Drawn last, so that the shade does not cover the frame.
    if (const std::optional<CellRect> block = form_.Editor->tileSetBlock()) {
        painter.setPen(ScreenPen(Qt::red));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(CellsRect(*block));
    }
}

}  // namespace quil
