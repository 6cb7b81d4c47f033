#include "tiles/TileSetDocument.h"

namespace quil {

void TileSetDocument::open(TileSet tiles)
{
    *tiles_ = std::move(tiles);
    saved_ = *tiles_;
}

void TileSetDocument::share(std::shared_ptr<TileSet> tiles)
{
    if (!tiles || tiles == tiles_) return;
    tiles_ = std::move(tiles);
    saved_ = *tiles_;
}

}  // namespace quil
