/*
 * Both functions solve cell = floor(point / cellSpan) - scrollValue, each for a different unknown.
 */
#include "view/ScrollAnchor.h"

#include <algorithm>
#include <cmath>

namespace quil {

int CellAtPoint(double point, int scrollValue, int cellSpan)
{
    // floor keeps points before the edge apart: -1 with span 8 gives -1, where a bare cast gives
    // 0.
    return static_cast<int>(std::floor(point / cellSpan)) - scrollValue;
}

int ScrollValueKeepingCell(int cell, double point, int cellSpan, int farEnd)
{
    const int value = static_cast<int>(std::floor(point / cellSpan)) - cell;
    return std::clamp(value, std::min(farEnd, 0), 0);
}

}  // namespace quil
