/*
 * Lets the map size be typed instead of stepped. A menu click shows two boxes filled with the
 * current size, each change caps a box at the largest size, and leaving a box floors it and
 * resizes the map from both. The lower limit waits until the box is left, because a number being
 * typed passes through smaller values.
 */
#include "tilemap/SizeEntry.h"

#include "window/EditorWindow.h"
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
    // An empty box is left alone, so it can be cleared and retyped.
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
void ApplyTypedSize(EditorWindow& form)
{
    const auto typed = [](const TextBox& box) {
        // Text that is no number reads as 0 and is raised to the smallest size.
        return std::clamp(box.text().toInt(), kSmallestMapCells, kLargestMapCells);
    };
    ResizeTileMap(form, typed(*form.txtTMW), typed(*form.txtTMH), EntryBytesOf(form.Mode()) == 2);
}

}  // namespace

void mnuEnterSize_Click(EditorWindow& form)
{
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

void txtTMW_Change(EditorWindow& form)
{
    CapAtLargestSize(*form.txtTMW);
}

void txtTMH_Change(EditorWindow& form)
{
    CapAtLargestSize(*form.txtTMH);
}

void txtTMW_LostFocus(EditorWindow& form)
{
    // Floored first, so the box shows the value that is then applied.
    FloorAtSmallestSize(*form.txtTMW);
    ApplyTypedSize(form);
}

void txtTMH_LostFocus(EditorWindow& form)
{
    FloorAtSmallestSize(*form.txtTMH);
    ApplyTypedSize(form);
}

}  // namespace quil
