/*
 * Shows the brush's tile enlarged and turns mouse presses on it into index changes in the tile
 * set. A stroke runs through press(), drag() and release(): press() keeps a copy of the tile set
 * from before, paintTo() edits the live one, and release() compares the two and pushes an undo
 * step. The stroke's tile and index are fixed at the press. Nothing is painted directly on the
 * canvas; refresh() rebuilds its picture from the host's document, brush and palette.
 */
#include "tileeditor/TileEditorDock.h"

#include "map/CellLine.h"
#include "tileeditor/TileColourGrid.h"
#include "tileeditor/TileEditorHost.h"
#include "tileeditor/TilePixelCanvas.h"
#include "tileeditor/TileSetStep.h"
#include "tiles/TileBank.h"
#include "tiles/TileSetEditor.h"

#include <QLabel>
#include <QUndoStack>
#include <QVBoxLayout>

namespace quil {

namespace {

const QString kNeedsIndices =
    QStringLiteral("Editing needs indexed colours (Import Image makes an indexed TileSet).");

bool ShowsTile(const TileSet& tiles, int tile)
{
    return tile >= 0 && tile < tiles.tileCount();
}

// With 16 tiles in a row, tile 35 lies in column 3 of row 2, so its origin is pixel (24, 16). The
// tile must have passed ShowsTile(), which also rules out dividing by the width of an empty set.
TilePixelPoint TileOrigin(const TileSet& tiles, int tile)
{
    return {tile % tiles.tilesWide() * kTileSide, tile / tiles.tilesWide() * kTileSide};
}

}  // namespace

TileEditorDock::TileEditorDock(TileEditorHost& host, QWidget* parent)
    : QDockWidget(QStringLiteral("Tile Editor"), parent), host_(host)
{
    setObjectName(QStringLiteral("dckTileEditor"));
    setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    auto* body = new QWidget(this);
    auto* layout = new QVBoxLayout(body);
    canvas_ = new TilePixelCanvas(body);
    canvas_->setObjectName(QStringLiteral("picTileEditor"));
    colours_ = new TileColourGrid(body);
    colours_->setObjectName(QStringLiteral("picTileColours"));
    label_ = new QLabel(body);
    label_->setObjectName(QStringLiteral("lblTileColour"));
    label_->setWordWrap(true);
    layout->addWidget(canvas_);
    layout->addWidget(colours_);
    layout->addWidget(label_);
    layout->addStretch();
    setWidget(body);

    connect(canvas_, &TilePixelCanvas::pressed, this, &TileEditorDock::press);
    connect(canvas_, &TilePixelCanvas::dragged, this, &TileEditorDock::drag);
    connect(canvas_, &TilePixelCanvas::released, this, &TileEditorDock::release);
    connect(colours_, &TileColourGrid::chosen, this, &TileEditorDock::choose);
    // The host must already be able to give its document, brush and colours, since they are asked
    // for during construction.
    refresh();
}

bool TileEditorDock::fourBpp() const
{
    return host_.mode() == ColourMode::FourBpp;
}

void TileEditorDock::refresh()
{
    const TileSet& tiles = host_.document().edited();
    const ConsolePalette& shown = host_.shownColours();
    // In 4BPP the grid offers just the brush's bank: at 16 colours a bank, bank 3 starts at colour
    // 48.
    const int first = fourBpp() ? host_.brushBank() * kBankColours : 0;
    colours_->setColours(shown, first, fourBpp() ? kBankColours : kPaletteColours);
    // A choice made in 8BPP can lie beyond a bank: colour 200 falls back to 0 once the mode is
    // 4BPP.
    if (chosen_ >= (fourBpp() ? kBankColours : kPaletteColours)) chosen_ = 0;
    colours_->setChosen(chosen_);

    QImage image(kTileSide, kTileSide, QImage::Format_RGB32);
    image.fill(Qt::black);
    const int tile = host_.brushTile();
    if (host_.hasTileSet() && ShowsTile(tiles, tile)) {
        const TilePixelPoint origin = TileOrigin(tiles, tile);
        for (int y = 0; y < kTileSide; ++y)
            for (int x = 0; x < kTileSide; ++x) {
                const int px = origin.x + x, py = origin.y + y;
                // A tile set without indices shows its own pixels. In 4BPP the index's low four
                // bits are looked up in the brush's bank, not the one the index was stored with:
                // index 53 under bank 2 is shown in colour 32 + 5 = 37.
                const std::uint32_t colour =
                    !tiles.hasIndices() ? tiles.pixel(px, py)
                    : fourBpp()         ? shown[first + (tiles.indices().at(px, py) & 15)]
                                        : shown[tiles.indices().at(px, py)];
                image.setPixel(x, y, colour);
            }
    }
    canvas_->setTile(image);
    const bool editable = host_.hasTileSet() && tiles.hasIndices();
    label_->setText(!host_.hasTileSet() ? QString()
                    : editable          ? QStringLiteral("Colour %1").arg(chosen_)
                                        : kNeedsIndices);
}

void TileEditorDock::choose(int index)
{
    chosen_ = index;
    refresh();
}

void TileEditorDock::press(Qt::MouseButton button, QPoint pixel)
{
    const TileSet& tiles = host_.document().edited();
    const int tile = host_.brushTile();
    const bool onTile = pixel.x() >= 0 && pixel.x() < kTileSide && pixel.y() >= 0 && pixel.y() < kTileSide;
    if (!host_.hasTileSet() || !tiles.hasIndices() || !ShowsTile(tiles, tile) || !onTile) return;
    if (button == Qt::RightButton) {
        const TilePixelPoint origin = TileOrigin(tiles, tile);
        const int index = tiles.indices().at(origin.x + pixel.x(), origin.y + pixel.y());
        // The 4BPP grid counts within the bank, so a pixel of index 53 picks colour 5.
        choose(fourBpp() ? index & 15 : index);
        return;
    }
    if (button != Qt::LeftButton) return;
    // Holding this copy is what marks a stroke as running; drag() and release() do nothing without
    // it, so refused and right presses start none.
    strokeBefore_ = tiles;
    strokeTile_ = tile;
    strokeIndex_ = fourBpp() ? FourBppIndexInTile(tiles, tile, chosen_, host_.brushBank())
                             : static_cast<std::uint8_t>(chosen_);
    // The line then begins and ends at the pressed pixel, so a click without a drag still paints
    // it.
    last_ = pixel;
    paintTo(pixel);
}

void TileEditorDock::drag(QPoint pixel)
{
    if (!strokeBefore_) return;
    paintTo(pixel);
}

void TileEditorDock::paintTo(QPoint pixel)
{
    TileSet& tiles = host_.document().edited();
    const TilePixelPoint origin = TileOrigin(tiles, strokeTile_);
    std::vector<TilePixelPoint> stroke;
    // A drag can leave the tile, and its outside points would land in neighbouring tiles of the
    // set: a line from (6, 2) to (9, 2) paints columns 6 and 7 and drops 8 and 9. The outside end
    // is still kept in last_, so the next line starts where the mouse really was.
    for (const CellPoint point : CellsOnLine({last_.x(), last_.y()}, {pixel.x(), pixel.y()}))
        if (point.x >= 0 && point.x < kTileSide && point.y >= 0 && point.y < kTileSide)
            stroke.push_back({origin.x + point.x, origin.y + point.y});
    last_ = pixel;
    const TileSetEdit edit = TileSetEditor::paint(tiles, stroke, strokeIndex_);
    if (edit.ok() && edit.change.changed()) host_.showTiles();
}

void TileEditorDock::release()
{
    if (!strokeBefore_) return;
    TileSet before = std::move(*strokeBefore_);
    strokeBefore_.reset();
    // A stroke that left each pixel as it was adds no step to the undo history.
    if (before == host_.document().edited()) return;
    host_.undoStack().push(new TileSetStep(host_, QStringLiteral("Edit Tile"), host_.document().tiles(), before));
}

}  // namespace quil
