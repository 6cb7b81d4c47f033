/*
 * Keeps the press cell as an anchor and selects anew from it to the pointer on each left drag
 * event until release.
 */
#include "tools/SelectTool.h"

#include "map/MapDocument.h"
#include "tools/ToolHost.h"

#include <algorithm>

namespace quil {

namespace {

CellPoint ClampedInto(const CellRect& bounds, CellPoint cell)
{
    // right() and bottom() lie one past the last cell: in a 32 x 32 map at (0, 0), cell (40, -2)
    // becomes (31, 0).
    return {std::clamp(cell.x, bounds.x, bounds.right() - 1), std::clamp(cell.y, bounds.y, bounds.bottom() - 1)};
}

}  // namespace

// Callers must make sure that anchor_ is set.
void SelectTool::extendTo(ToolHost& host, CellPoint cell)
{
    const CellRect bounds = host.document().bounds();
    host.select(CellRect::Spanning(*anchor_, ClampedInto(bounds, cell)));
}

void SelectTool::press(ToolHost& host, const ToolEvent& event)
{
    if (!event.inside)
        return;
    if (event.buttons == kLeft) {
        anchor_ = event.cell;
        extendTo(host, event.cell);
    } else if (event.buttons == kRight) {
        host.pick(event.cell);
    }
}

void SelectTool::move(ToolHost& host, const ToolEvent& event)
{
    // A drag that began outside the map has no anchor and selects nothing.
    if (event.buttons == kLeft && anchor_)
        extendTo(host, event.cell);
}

void SelectTool::release(ToolHost& host, const ToolEvent& event)
{
    if (event.buttons == kLeft && anchor_) {
        extendTo(host, event.cell);
        anchor_.reset();
    }
}

}  // namespace quil
