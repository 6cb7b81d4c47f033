#pragma once

#include "map/CellRect.h"

#include <functional>
#include <vector>

namespace quil {

// The cells inside `area` reachable from `start` through left, right, up
// and down neighbours that all pass `belongs`, start included (when it
// passes itself); in no particular order.
std::vector<CellPoint> ConnectedCells(CellPoint start, const CellRect& area,
                                      const std::function<bool(CellPoint)>& belongs);

}  // namespace quil
