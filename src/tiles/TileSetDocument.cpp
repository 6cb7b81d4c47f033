#include "tiles/TileSetDocument.h"

namespace quil {

void TileSetDocument::open(TileSet tiles)
{
    *tiles_ = std::move(tiles);
    saved_ = *tiles_;
}

}  // namespace quil
