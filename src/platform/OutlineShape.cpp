/*
 * Keeps a red outline widget around a block of the picture. Both place and setZoom store their
 * value and call fit, which derives the widget's geometry from the two.
 */
#include "platform/OutlineShape.h"

#include <QPainter>

#include <algorithm>

namespace quil {

namespace {
constexpr int OutlineSide = 10;
constexpr int FramedSide = OutlineSide - 2;
}

OutlineShape::OutlineShape(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    fit();
}

void OutlineShape::place(int left, int top)
{
    place_ = QPoint(left, top);
    fit();
}

QPoint OutlineShape::placed() const { return place_; }

void OutlineShape::setZoom(int zoom)
{
    zoom_ = std::max(zoom, 1);
    fit();
}

void OutlineShape::fit()
{
    // At zoom 3 and place (-1, -1), framed is (0, 0) and side is 8 * 3 + 2 = 26, so the widget
    // covers -1 to 24 on both axes.
    const QPoint framed = (place_ + QPoint(1, 1)) * zoom_;
    const int side = FramedSide * zoom_ + 2;
    setGeometry(framed.x() - 1, framed.y() - 1, side, side);
}

void OutlineShape::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Width 0 is a cosmetic pen, one pixel wide at any scale.
    painter.setPen(QPen(Qt::red, 0));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(0, 0, width() - 1, height() - 1);
}

}  // namespace quil
