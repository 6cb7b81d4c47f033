/*
 * Paints or picks cell by cell while a button is held. The left button remembers the last painted
 * cell, so that a fast drag leaves no gaps; the right button remembers both ends of the drag until
 * its release.
 */
#include "tools/PencilTool.h"

#include "map/CellLine.h"
#include "map/MapDocument.h"
#include "tools/ToolHost.h"

namespace quil {

void PencilTool::paintAt(ToolHost& host, CellPoint cell)
{
    const Brush brush = host.brush();
    const PaintWhat what = host.paintWhat();
    host.edit(host.paintStep(), [&](MapDocument& map) { return map.paint(cell, brush, what); });
    host.painted(cell);
}

void PencilTool::press(ToolHost& host, const ToolEvent& event)
{
    if (!event.inside)
        return;
    if (event.buttons == kLeft) {
        host.startStroke();
        paintAt(host, event.cell);
        lastPainted_ = event.cell;
    } else if (event.buttons == kRight) {
        host.pick(event.cell);
        pickStart_ = event.cell;
        pickEnd_ = event.cell;
    }
}

void PencilTool::move(ToolHost& host, const ToolEvent& event)
{
    if (!event.inside)
        return;
    if (event.buttons == kLeft) {
        // There is no last cell when the press fell outside the map, so painting begins at the
        // first cell inside.
        if (!lastPainted_) {
            paintAt(host, event.cell);
        } else {
            const std::vector<CellPoint> line = CellsOnLine(*lastPainted_, event.cell);
            for (std::size_t i = 1; i < line.size(); ++i)
                paintAt(host, line[i]);
            // A line of one cell means the pointer is still in the last cell, which is painted
            // again.
            if (line.size() == 1)
                paintAt(host, event.cell);
        }
        lastPainted_ = event.cell;
    } else if (event.buttons == kRight) {
        host.pick(event.cell);
        pickEnd_ = event.cell;
    }
}

void PencilTool::release(ToolHost& host, const ToolEvent& event)
{
    if (event.buttons == kLeft)
        lastPainted_.reset();
    if (event.buttons != kRight || !pickStart_)
        return;
    // Uses the last cell seen inside the map, not the release position, which may lie outside.
    const CellRect area = CellRect::Spanning(*pickStart_, pickEnd_);
    pickStart_.reset();
    // A drag from (2, 3) to (4, 3) takes a 3 x 1 block; a single cell keeps what pick has set.
    if (area.width > 1 || area.height > 1)
        host.takeBrush(host.document().copy(area));
}

}  // namespace quil
