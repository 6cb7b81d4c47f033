#pragma once

#include "tiles/TileSet.h"

#include <memory>
#include <vector>

namespace quil {

// The tile set being edited, shared with whatever draws it (every layer
// using its file), and whether it differs from its file as last read or
// written. The tile sets edited before keep what they had unsaved while
// another is edited.
class TileSetDocument {
public:
    const std::shared_ptr<TileSet>& tiles() const { return tiles_; }
    TileSet& edited() { return *tiles_; }

    // The tile set as read from its file, in place of the one edited (in
    // every owner that shares it): nothing to save.
    void open(TileSet tiles);
    // Another owner's tile set (a layer's) edited in place from now on. One
    // not edited before is as its file has it: nothing to save.
    void share(std::shared_ptr<TileSet> tiles);
    bool isChanged() const { return isChanged(tiles_); }
    // The same for a tile set edited before, or being edited.
    bool isChanged(const std::shared_ptr<TileSet>& tiles) const;
    // The tile set as it is now is its file's.
    void markSaved();

private:
    struct Saved {
        std::weak_ptr<TileSet> tiles;
        TileSet file;
    };

    Saved& savedOf(const std::shared_ptr<TileSet>& tiles);

    std::shared_ptr<TileSet> tiles_ = std::make_shared<TileSet>();
    std::vector<Saved> saved_;
};

}  // namespace quil
