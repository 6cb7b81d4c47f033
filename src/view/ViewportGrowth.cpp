/*
 * Splits extra window space by integer arithmetic alone.
 */
#include "view/ViewportGrowth.h"

#include <algorithm>

namespace quil {

HeightShare ShareExtraHeight(int extra, int tileSetNeed)
{
    // A negative extra would put clamp's upper bound below its lower one.
    extra = std::max(extra, 0);
    // Extra 101 and need 80 give 50 here and 51 to the map.
    const int tileSet = std::clamp(tileSetNeed, 0, extra / 2);
    return {tileSet, extra - tileSet};
}

int TileSetWidening(int extra, int tileSetNeed)
{
    return tileSetNeed > 0 && tileSetNeed <= extra ? tileSetNeed : 0;
}

}  // namespace quil
