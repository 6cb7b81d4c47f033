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
        lastPosition_ = event.cell;
    } else if (event.buttons == kRight) {
        host.pick(event.cell);
        pickStart_ = event.cell;
        pickEnd_ = event.cell;
    }
}

void PencilTool::move(ToolHost& host, const ToolEvent& event)
{
    if (event.buttons == kLeft) {
        strokeTo(host, event);
    } else if (event.buttons == kRight && event.inside) {
        host.pick(event.cell);
        pickEnd_ = event.cell;
    }
}

// The pointer crossed every cell on the line from the last position to this
// one, also where either lies off the map, so only the cells of that line
// on the map are painted: a stroke that leaves and comes back elsewhere
// draws nothing between where it left and where it came back.
void PencilTool::strokeTo(ToolHost& host, const ToolEvent& event)
{
    if (!lastPosition_) {
        if (!event.inside)
            return;
        paintAt(host, event.cell);
    } else if (*lastPosition_ == event.cell) {
        if (event.inside)
            paintAt(host, event.cell);
    } else {
        const CellRect bounds = host.document().bounds();
        const std::vector<CellPoint> line = CellsOnLine(*lastPosition_, event.cell);
        for (std::size_t i = 1; i < line.size(); ++i)
            if (bounds.contains(line[i]))
                paintAt(host, line[i]);
    }
    lastPosition_ = event.cell;
}

void PencilTool::release(ToolHost& host, const ToolEvent& event)
{
    if (event.buttons == kLeft)
        lastPosition_.reset();
    if (event.buttons != kRight || !pickStart_)
        return;
    const CellRect area = CellRect::Spanning(*pickStart_, pickEnd_);
    pickStart_.reset();
    if (area.width > 1 || area.height > 1)
        host.takeBrush(host.document().copy(area));
}

}  // namespace quil
