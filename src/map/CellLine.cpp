/*
 * Traces a line of cells with Bresenham's integer method, where error decides when each axis
 * moves.
 */
#include "map/CellLine.h"

#include <cstdlib>

namespace quil {

std::vector<CellPoint> CellsOnLine(CellPoint from, CellPoint to)
{
    const int dx = std::abs(to.x - from.x);
    const int dy = -std::abs(to.y - from.y);
    const int stepX = from.x < to.x ? 1 : -1;
    const int stepY = from.y < to.y ? 1 : -1;
    std::vector<CellPoint> cells;
    // The longer axis moves at every step, and the start adds one: (0,0) to (3,1) gives (0,0),
    // (1,0), (2,1), (3,1).
    cells.reserve(static_cast<std::size_t>(std::max(dx, -dy)) + 1);
    int error = dx + dy;
    CellPoint at = from;
    while (true) {
        cells.push_back(at);
        if (at == to)
            break;
        const int doubled = 2 * error;
        if (doubled >= dy) {
            error += dy;
            at.x += stepX;
        }
        if (doubled <= dx) {
            error += dx;
            at.y += stepY;
        }
    }
    return cells;
}

}  // namespace quil
