/*
 * Steps through the zoom table by binary search, which needs kZoomLevels to stay in ascending
 * order.
 */
#include "view/ZoomLevels.h"

#include <algorithm>

namespace quil {

namespace {

int NextLarger(int zoom)
{
    // First level above zoom: 4 and 5 both give 6, and 8 stays 8.
    const auto next = std::upper_bound(kZoomLevels.begin(), kZoomLevels.end(), zoom);
    return next == kZoomLevels.end() ? kZoomLevels.back() : *next;
}

int NextSmaller(int zoom)
{
    // The level before the first one not below zoom: 5 and 6 both give 4, and 1 stays 1.
    const auto atOrAbove = std::lower_bound(kZoomLevels.begin(), kZoomLevels.end(), zoom);
    return atOrAbove == kZoomLevels.begin() ? kZoomLevels.front() : *(atOrAbove - 1);
}

}  // namespace

bool IsZoomLevel(int zoom)
{
    return std::binary_search(kZoomLevels.begin(), kZoomLevels.end(), zoom);
}

int ZoomStepped(int zoom, int steps)
{
    for (; steps > 0; --steps)
        zoom = NextLarger(zoom);
    for (; steps < 0; ++steps)
        zoom = NextSmaller(zoom);
    return zoom;
}

}  // namespace quil
