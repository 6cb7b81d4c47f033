#pragma once

#include "tiles/TileRenumbering.h"

#include <string>
#include <vector>

namespace quil {

// What an edit of a tile set changed: the tiles whose pixels are new (by
// their new numbers), whether the sheet changed size, and what becomes of
// the entries naming its tiles.
struct TileSetChange {
    std::vector<int> tiles;  // ascending
    bool resized = false;
    TileRenumbering renumbering;

    bool changed() const { return !tiles.empty() || resized || renumbering.changesEntries(); }
};

// An edit's outcome: what it changed, or why it changed nothing.
struct TileSetEdit {
    TileSetChange change;
    std::string refusal;  // for the user; empty when the edit was made

    bool ok() const { return refusal.empty(); }
    static TileSetEdit Refused(std::string why) { return {{}, std::move(why)}; }
};

}  // namespace quil
