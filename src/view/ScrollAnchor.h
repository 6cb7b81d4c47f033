#pragma once

namespace quil {

// A scroll value counts whole cells from 0 down to a negative far end: the
// picture's edge lies value x cellSpan screen pixels from the viewport's.
// Points are screen pixels from the viewport's edge.

// The cell under a point of the viewport.
int CellAtPoint(double point, int scrollValue, int cellSpan);

// The scroll value that puts the cell under the point, kept within
// farEnd..0; only at the ends of the range can the cell move away.
int ScrollValueKeepingCell(int cell, double point, int cellSpan, int farEnd);

}  // namespace quil
