/*
 * Turns a single press into one edit of the map or into a pick, and keeps nothing between events.
 */
#include "tools/FillTool.h"

#include "map/MapDocument.h"
#include "tools/ToolHost.h"

namespace quil {

namespace {

const std::string kFillStep = "Fill";

}  // namespace

void FillTool::press(ToolHost& host, const ToolEvent& event)
{
    if (!event.inside)
        return;
    if (event.buttons == kRight) {
        host.pick(event.cell);
        return;
    }
    if (event.buttons != kLeft)
        return;
    // Brush and paint choice are read once, before the edit, so the whole fill uses the same
    // values.
    const Brush brush = host.brush();
    const PaintWhat what = host.paintWhat();
    host.startStroke();
    if (event.shift) {
        host.edit(kFillStep, [&](MapDocument& map) { return map.replaceEverywhere(event.cell, brush, what); });
        return;
    }
    const std::optional<CellRect> selection = host.selection();
    // A click outside the selection ignores it, and the fill may then reach the map's edges.
    const CellRect area =
        selection && selection->contains(event.cell) ? *selection : host.document().bounds();
    host.edit(kFillStep, [&](MapDocument& map) { return map.fill(event.cell, brush, what, area); });
}

}  // namespace quil
