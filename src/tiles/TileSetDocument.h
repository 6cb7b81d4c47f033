#pragma once

#include "tiles/TileSet.h"

#include <memory>

namespace quil {

// The tile set being edited, shared with whatever draws it, and whether it
// differs from its file as last read or written.
class TileSetDocument {
public:
    const std::shared_ptr<TileSet>& tiles() const { return tiles_; }
    TileSet& edited() { return *tiles_; }

    // A tile set as read from its file: nothing to save.
    void open(TileSet tiles);
    // The tile set another owner holds (a layer's), edited in place from now
    // on, as it stands: nothing to save.
    void share(std::shared_ptr<TileSet> tiles);
    bool isChanged() const { return !(*tiles_ == saved_); }
    // The tile set as it is now is its file's.
    void markSaved() { saved_ = *tiles_; }

private:
    std::shared_ptr<TileSet> tiles_ = std::make_shared<TileSet>();
    TileSet saved_;
};

}  // namespace quil
