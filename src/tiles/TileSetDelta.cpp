/*
 * Records how two states of a tile set differ and moves a tile set from one state to the other in
 * place. Between stores runs of differing indices and pixels when the layouts match, and complete
 * copies of both states when they do not. undo and redo write back the before or after side, so
 * with runs the tile set passed in must be in the opposite state: elements outside the runs are
 * left as they are.
 */
#include "tiles/TileSetDelta.h"

namespace quil {

namespace {

// Everything but the indices and pixels is the same, so runs of those say
// all that changed.
bool SameLayout(const TileSet& before, const TileSet& after)
{
    // hasIndices comes before indices(), which dereferences the optional. The equal sizes let
    // RunsBetween walk both vectors with one counter.
    return before.width() == after.width() && before.height() == after.height() &&
           before.tileCount() == after.tileCount() && before.origin() == after.origin() &&
           before.hasIndices() && after.hasIndices() &&
           before.indices().colourTable == after.indices().colourTable &&
           before.indices().indices.size() == after.indices().indices.size() &&
           before.pixels().size() == after.pixels().size();
}

}  // namespace

template <typename T>
std::vector<TileSetDelta::Run<T>> TileSetDelta::RunsBetween(const std::vector<T>& before, const std::vector<T>& after)
{
    std::vector<Run<T>> runs;
    for (std::size_t i = 0; i < before.size();) {
        if (before[i] == after[i]) {
            ++i;
            continue;
        }
        // Before {5, 5, 7, 8} and after {5, 6, 9, 8} give one run at 1, with {5, 7} and {6, 9}.
        Run<T> run{i, {}, {}};
        for (; i < before.size() && before[i] != after[i]; ++i) {
            run.before.push_back(before[i]);
            run.after.push_back(after[i]);
        }
        runs.push_back(std::move(run));
    }
    return runs;
}

template <typename T>
void TileSetDelta::Put(std::vector<T>& values, const std::vector<Run<T>>& runs, bool after)
{
    for (const Run<T>& run : runs) {
        const std::vector<T>& from = after ? run.after : run.before;
        // A run overwrites and never inserts, so values must be as long as when the runs were
        // made.
        std::copy(from.begin(), from.end(), values.begin() + static_cast<std::ptrdiff_t>(run.at));
    }
}

TileSetDelta TileSetDelta::Between(const TileSet& before, const TileSet& after)
{
    TileSetDelta delta;
    if (!SameLayout(before, after)) {
        delta.wholeBefore_ = before;
        delta.wholeAfter_ = after;
        return delta;
    }
    delta.indexRuns_ = RunsBetween(before.indices().indices, after.indices().indices);
    delta.pixelRuns_ = RunsBetween(before.pixels(), after.pixels());
    return delta;
}

void TileSetDelta::undo(TileSet& tiles) const
{
    if (wholeBefore_) {
        tiles = *wholeBefore_;
        return;
    }
    Put(tiles.indices_->indices, indexRuns_, false);
    Put(tiles.pixels_, pixelRuns_, false);
}

void TileSetDelta::redo(TileSet& tiles) const
{
    if (wholeAfter_) {
        tiles = *wholeAfter_;
        return;
    }
    Put(tiles.indices_->indices, indexRuns_, true);
    Put(tiles.pixels_, pixelRuns_, true);
}

}  // namespace quil
