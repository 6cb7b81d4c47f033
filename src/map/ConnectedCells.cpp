/*
 * Flood fill with an explicit stack: a popped cell joins the result and offers its four
 * neighbours. The flags in `seen` are indexed relative to the corner of `area`, so the bounds
 * check has to come before the lookup.
 */
#include "map/ConnectedCells.h"

namespace quil {

std::vector<CellPoint> ConnectedCells(CellPoint start, const CellRect& area,
                                      const std::function<bool(CellPoint)>& belongs)
{
    std::vector<CellPoint> found;
    if (!area.contains(start) || !belongs(start))
        return found;
    std::vector<bool> seen(static_cast<std::size_t>(area.width) * area.height, false);
    const auto mark = [&](CellPoint cell) {
        seen[static_cast<std::size_t>(cell.y - area.y) * area.width + (cell.x - area.x)] = true;
    };
    const auto isNew = [&](CellPoint cell) {
        return area.contains(cell) &&
               !seen[static_cast<std::size_t>(cell.y - area.y) * area.width + (cell.x - area.x)] && belongs(cell);
    };
    std::vector<CellPoint> pending{start};
    // A cell is marked when it is pushed, not when it is popped; otherwise two neighbours could
    // both push it and it would be found twice.
    mark(start);
    while (!pending.empty()) {
        const CellPoint cell = pending.back();
        pending.pop_back();
        found.push_back(cell);
        for (const CellPoint next : {CellPoint{cell.x - 1, cell.y}, CellPoint{cell.x + 1, cell.y},
                                     CellPoint{cell.x, cell.y - 1}, CellPoint{cell.x, cell.y + 1}}) {
            if (isNew(next)) {
                mark(next);
                pending.push_back(next);
            }
        }
    }
    return found;
}

}  // namespace quil
