/*
 * Draws a run of palette colours as swatches, 16 to a row, and turns a click into an index counted
 * from the start of that run. A click goes through the same setter as the owner's choice, and then
 * emits the signal.
 */
#include "tileeditor/TileColourGrid.h"

#include <QMouseEvent>
#include <QPainter>

namespace quil {

TileColourGrid::TileColourGrid(QWidget* parent) : QWidget(parent)
{
    setColours({}, 0, kBankColours);
}

void TileColourGrid::setColours(const ConsolePalette& table, int first, int count)
{
    table_ = table;
    first_ = first;
    count_ = count;
    // Rounded up: 16 colours give 31 / 16 = 1 row, 256 give 271 / 16 = 16.
    const int rows = (count + kBankColours - 1) / kBankColours;
    setFixedSize(kBankColours * kSwatch, rows * kSwatch);
    update();
}

void TileColourGrid::setChosen(int index)
{
    chosen_ = index;
    update();
}

void TileColourGrid::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    for (int i = 0; i < count_; ++i) {
        const QRect swatch(i % kBankColours * kSwatch, i / kBankColours * kSwatch, kSwatch, kSwatch);
        painter.fillRect(swatch, QColor::fromRgb(table_[first_ + i]));
    }
    // An outline drawn with a one-pixel pen reaches one pixel beyond its rectangle's size, hence
    // the 1 taken off.
    const QRect mark(chosen_ % kBankColours * kSwatch, chosen_ / kBankColours * kSwatch, kSwatch - 1, kSwatch - 1);
    painter.setPen(Qt::white);
    painter.drawRect(mark);
    painter.setPen(Qt::black);
    painter.drawRect(mark.adjusted(1, 1, -1, -1));
}

void TileColourGrid::mousePressEvent(QMouseEvent* event)
{
    const int x = static_cast<int>(event->position().x()) / kSwatch;
    const int y = static_cast<int>(event->position().y()) / kSwatch;
    const int index = y * kBankColours + x;
    // Without the column test, a point right of the last column would name a swatch in the next
    // row.
    if (x < 0 || x >= kBankColours || y < 0 || index >= count_) return;
    setChosen(index);
    emit chosen(index);
}

}  // namespace quil
