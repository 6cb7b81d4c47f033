#pragma once

#include "tiles/TileSet.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace quil {

// What an edit changed in a tile set, kept for undo: only the runs of
// indices and pixels that differ when the tile set kept its layout (a
// stroke of the tile editor touches a few bytes of a large set), the two
// whole tile sets otherwise.
class TileSetDelta {
public:
    static TileSetDelta Between(const TileSet& before, const TileSet& after);

    void undo(TileSet& tiles) const;
    void redo(TileSet& tiles) const;

private:
    template <typename T>
    struct Run {
        std::size_t at = 0;
        std::vector<T> before;
        std::vector<T> after;
    };

    template <typename T>
    static std::vector<Run<T>> RunsBetween(const std::vector<T>& before, const std::vector<T>& after);
    template <typename T>
    static void Put(std::vector<T>& values, const std::vector<Run<T>>& runs, bool after);

    std::optional<TileSet> wholeBefore_;
    std::optional<TileSet> wholeAfter_;
    std::vector<Run<std::uint8_t>> indexRuns_;
    std::vector<Run<std::uint32_t>> pixelRuns_;
};

}  // namespace quil
