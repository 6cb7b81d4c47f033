#pragma once

#include "map/CellRect.h"

namespace quil {

// What an edit of the map changed, so that a view redraws no more than that:
// some cells, the size (and so everything), or every entry at the same size.
struct MapChange {
    enum class Kind { None, Cells, All, Size };

    Kind kind = Kind::None;
    CellRect cells;  // for Cells: the rectangle holding every changed cell

    bool operator==(const MapChange&) const = default;

    bool changed() const { return kind != Kind::None; }

    static MapChange None() { return {}; }
    static MapChange All() { return {Kind::All, {}}; }
    static MapChange Size() { return {Kind::Size, {}}; }
    static MapChange Cells(const CellRect& cells)
    {
        return cells.isEmpty() ? MapChange{} : MapChange{Kind::Cells, cells};
    }

    // Both changes together: the larger kind, and the cells of both.
    void add(const MapChange& other)
    {
        if (other.kind == Kind::Cells && kind == Kind::Cells)
            cells = cells.united(other.cells);
        else if (other.kind > kind)
            *this = other;
    }
};

}  // namespace quil
