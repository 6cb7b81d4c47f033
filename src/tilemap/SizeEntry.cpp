/*
 * Lets the map size be typed instead of stepped. The menu item swaps in a panel whose two boxes
 * start at the current width and height; each change is capped at once, and losing focus floors
 * the box and resizes the map from both. The lower limit waits for the focus loss because a number
 * being typed passes through smaller values and empty text.
 */
#include "tilemap/SizeEntry.h"

#include "app/frmMain.h"
#include "platform/TextBox.h"
#include "tilemap/DigitKeys.h"
#include "tilemap/MapGeometry.h"
#include "tilemap/MapResizing.h"

#include <QAction>

#include <algorithm>

namespace quil {

namespace {

void CapAtLargestSize(TextBox& box)
{
    // An empty box is left alone, so the digits can be deleted and typed anew.
    if (!box.text().isEmpty() && box.text().toInt() > kLargestMapCells)
        box.setText(QString::number(kLargestMapCells));
}

void FloorAtSmallestSize(TextBox& box)
{
    if (box.text().isEmpty() || box.text().toInt() < kSmallestMapCells)
        box.setText(QString::number(kSmallestMapCells));
}

// Both boxes are applied; the other box may hold anything set from code, so
// each value is kept within the limits.
void ApplyTypedSize(frmMain& form)
{
    const auto typed = [](const TextBox& box) {
        return std::clamp(box.text().toInt(), kSmallestMapCells, kLargestMapCells);
    };
    ResizeTileMap(form, typed(*form.txtTMW), typed(*form.txtTMH), EntryBytesOf(form.Mode()) == 2);
}

}  // namespace

void mnuEnterSize_Click(frmMain& form)
{
    // The check mark is itself the state: it is read, inverted and written back, and the panel
    // follows it.
    const bool entering = !form.mnuEnterSize->isChecked();
    form.mnuEnterSize->setChecked(entering);
    if (entering) {
        form.txtTMW->setText(QString::number(MapWidthCells(form)));
        form.txtTMH->setText(QString::number(MapHeightCells(form)));
        form.picEnterSize->raise();
    }
    form.picEnterSize->setEnabled(entering);
    form.picEnterSize->setVisible(entering);
}

int txtTMSize_KeyPress(int keyAscii)
{
    return PassDigitOrBackspace(keyAscii);
}

void txtTMW_Change(frmMain& form)
{
    CapAtLargestSize(*form.txtTMW);
}

void txtTMH_Change(frmMain& form)
{
    CapAtLargestSize(*form.txtTMH);
}

void txtTMW_LostFocus(frmMain& form)
{
    // Floored before the resize, so the box shows the size that is applied.
    FloorAtSmallestSize(*form.txtTMW);
    ApplyTypedSize(form);
}

void txtTMH_LostFocus(frmMain& form)
{
    FloorAtSmallestSize(*form.txtTMH);
    ApplyTypedSize(form);
}

}  // namespace quil
