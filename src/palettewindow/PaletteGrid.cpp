/*
 * Draws the swatches and their row labels, and turns mouse positions back into slots or rows for
 * its signals. Painting, hit testing and the size hint rest on the same layout: a margin, a label
 * column as wide as the widest label plus a gap, then the swatches. A change to that layout has to
 * be made in all of them.
 */
#include "palettewindow/PaletteGrid.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace quil {

namespace {

constexpr int kMargin = 4;
constexpr int kLabelGap = 6;

}  // namespace

PaletteGrid::PaletteGrid(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("picPalette"));
    // One empty label per bank, so the rows are complete before the first showBanks.
    for (int bank = 0; bank < kPaletteColours / kBankColours; ++bank) labels_ << QString();
}

void PaletteGrid::showBanks(const ConsolePalette& colours, const QStringList& labels)
{
    // Compared before the old labels are overwritten. The new ones must be stored before sizeHint
    // is called, because it measures them.
    const bool relabelled = labels != labels_;
    colours_ = colours;
    labels_ = labels;
    // Every swatch stays in sight, however long the labels grow.
    if (relabelled) setMinimumSize(sizeHint());
    update();
}

int PaletteGrid::labelWidth() const
{
    int widest = 0;
    for (const QString& label : labels_) widest = std::max(widest, fontMetrics().horizontalAdvance(label));
    return widest + kLabelGap;
}

QRect PaletteGrid::swatchRect(int slot) const
{
    // Slot 37 is column 5 of row 2, so its swatch starts 80 pixels right of the label column and
    // 32 pixels below the margin.
    const int left = kMargin + labelWidth() + (slot % kBankColours) * kSwatchPixels;
    const int top = kMargin + (slot / kBankColours) * kSwatchPixels;
    return {left, top, kSwatchPixels, kSwatchPixels};
}

int PaletteGrid::slotAt(const QPoint& point) const
{
    const int column = point.x() - kMargin - labelWidth();
    const int row = point.y() - kMargin;
    // Negative distances are refused before dividing, because integer division rounds towards
    // zero: -5 / 16 is 0, and a point on the label would count as the first column.
    if (column < 0 || row < 0) return -1;
    if (column / kSwatchPixels >= kBankColours || row / kSwatchPixels >= kPaletteColours / kBankColours) return -1;
    return (row / kSwatchPixels) * kBankColours + column / kSwatchPixels;
}

QSize PaletteGrid::sizeHint() const
{
    return {2 * kMargin + labelWidth() + kBankColours * kSwatchPixels,
            2 * kMargin + (kPaletteColours / kBankColours) * kSwatchPixels};
}

void PaletteGrid::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    for (int bank = 0; bank < labels_.size(); ++bank) {
        const QRect row(kMargin, kMargin + bank * kSwatchPixels, labelWidth(), kSwatchPixels);
        painter.drawText(row, Qt::AlignLeft | Qt::AlignVCenter, labels_[bank]);
    }
    for (int slot = 0; slot < kPaletteColours; ++slot) painter.fillRect(swatchRect(slot), QColor::fromRgb(colours_[slot]));
}

// A right-click anywhere on a row, its label too, offers the row's menu.
void PaletteGrid::mousePressEvent(QMouseEvent* event)
{
    const QPoint point = event->position().toPoint();
    if (event->button() == Qt::RightButton) {
        // The same rounding gives row 0 for a point in the top margin, hence the separate test of
        // y below.
        const int row = (point.y() - kMargin) / kSwatchPixels;
        if (point.y() >= kMargin && row < kPaletteColours / kBankColours)
            emit rowMenuRequested(row, event->globalPosition().toPoint());
        return;
    }
    const int slot = slotAt(point);
    if (event->button() == Qt::LeftButton && slot >= 0) emit swatchClicked(slot);
}

// Qt delivers the first press as an ordinary click, so swatchClicked has already gone out by now.
// Handling the second press here, without the base class, keeps it from being sent again.
void PaletteGrid::mouseDoubleClickEvent(QMouseEvent* event)
{
    const int slot = slotAt(event->position().toPoint());
    if (event->button() == Qt::LeftButton && slot >= 0) emit swatchDoubleClicked(slot);
}

}  // namespace quil
