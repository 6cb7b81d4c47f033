#pragma once

#include <array>

namespace quil {

// The enlargements the pictures are shown at, smallest first; every
// back-buffer pixel becomes a zoom x zoom block on screen.
inline constexpr std::array<int, 6> kZoomLevels{1, 2, 3, 4, 6, 8};
inline constexpr int kActualSize = 1;

bool IsZoomLevel(int zoom);

// The level that many steps away (positive: larger), stopping at the ends.
// A zoom between two levels takes the first step to its neighbour.
int ZoomStepped(int zoom, int steps);

}  // namespace quil
