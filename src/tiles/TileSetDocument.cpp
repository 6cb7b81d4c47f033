/*
 * Holds the tile set being edited and, for those met so far, a copy of the content their files
 * have. A tile set counts as changed when it no longer equals its copy, so undoing back to the
 * saved content makes it unchanged again.
 */
#include "tiles/TileSetDocument.h"

#include <algorithm>

namespace quil {

void TileSetDocument::open(TileSet tiles)
{
    *tiles_ = std::move(tiles);
    markSaved();
}

void TileSetDocument::share(std::shared_ptr<TileSet> tiles)
{
    if (!tiles || tiles == tiles_) return;
    tiles_ = std::move(tiles);
    savedOf(tiles_);
}

bool TileSetDocument::isChanged(const std::shared_ptr<TileSet>& tiles) const
{
    for (const Saved& saved : saved_)
        if (saved.tiles.lock() == tiles) return !(*tiles == saved.file);
    // One with no record, such as the initial empty tile set, counts as unchanged.
    return false;
}

void TileSetDocument::markSaved()
{
    savedOf(tiles_).file = *tiles_;
}

TileSetDocument::Saved& TileSetDocument::savedOf(const std::shared_ptr<TileSet>& tiles)
{
    // Tile sets no owner holds any more have nothing left to save.
    std::erase_if(saved_, [](const Saved& saved) { return saved.tiles.expired(); });
    const auto found =
        std::find_if(saved_.begin(), saved_.end(), [&](const Saved& saved) { return saved.tiles.lock() == tiles; });
    if (found != saved_.end()) return *found;
    return saved_.emplace_back(Saved{tiles, *tiles});
}

}  // namespace quil
