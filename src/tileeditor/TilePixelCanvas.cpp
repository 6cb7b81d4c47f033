/*
 * Draws one tile enlarged and reports the mouse in tile pixels through signals, leaving its
 * picture unchanged until setTile() brings a new one.
 */
#include "tileeditor/TilePixelCanvas.h"

#include <QMouseEvent>
#include <QPainter>

namespace quil {

namespace {

constexpr int kTileSide = 8;

// Position 37.5 becomes 37 / 16 = pixel 2. A drag beyond the edge is not clamped: 130 gives 8, so
// receivers must check the range.
QPoint TilePixelAt(const QPointF& position)
{
    return {static_cast<int>(position.x()) / TilePixelCanvas::kScale,
            static_cast<int>(position.y()) / TilePixelCanvas::kScale};
}

}  // namespace

TilePixelCanvas::TilePixelCanvas(QWidget* parent) : QWidget(parent), tile_(kTileSide, kTileSide, QImage::Format_RGB32)
{
    tile_.fill(Qt::black);
    setFixedSize(kTileSide * kScale, kTileSide * kScale);
    setCursor(Qt::CrossCursor);
}

void TilePixelCanvas::setTile(const QImage& tile)
{
    tile_ = tile;
    update();
}

void TilePixelCanvas::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(rect(), tile_);
}

void TilePixelCanvas::mousePressEvent(QMouseEvent* event)
{
    emit pressed(event->button(), TilePixelAt(event->position()));
}

void TilePixelCanvas::mouseMoveEvent(QMouseEvent* event)
{
    // A move event has no button of its own, so the held buttons are tested.
    if (event->buttons() & Qt::LeftButton) emit dragged(TilePixelAt(event->position()));
}

void TilePixelCanvas::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) emit released();
}

}  // namespace quil
