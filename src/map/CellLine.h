#pragma once

#include "map/CellRect.h"

#include <vector>

namespace quil {

// Every cell on the straight line from one cell to another, both included,
// each step moving to a neighbour (diagonals too), so that a fast drag
// between two reported positions leaves no gap.
std::vector<CellPoint> CellsOnLine(CellPoint from, CellPoint to);

}  // namespace quil
