/*
 * Rewrites a map's stored entries when tiles change number, and counts the cells that use a tile.
 * Renumber walks the raw bytes, asks TileRenumbering::apply for each new value and writes back
 * only those that differ, while ChangedCells gathers the rectangle to redraw.
 */
#include "tiles/MapRenumbering.h"

#include <algorithm>
#include <climits>

namespace quil {

namespace {

std::uint16_t EntryAt(const std::vector<std::uint8_t>& bytes, std::size_t at, std::size_t step)
{
    // Two-byte entries are stored low byte first: 0x34 0x12 reads as 0x1234.
    return step == 2 ? static_cast<std::uint16_t>(bytes[at] | (bytes[at + 1] << 8)) : bytes[at];
}

void SetEntry(std::vector<std::uint8_t>& bytes, std::size_t at, std::size_t step, std::uint16_t entry)
{
    bytes[at] = static_cast<std::uint8_t>(entry & 0xff);
    if (step == 2) bytes[at + 1] = static_cast<std::uint8_t>(entry >> 8);
}

// The rectangle holding every changed cell, grown one cell at a time.
struct ChangedCells {
    // Inverted limits let the first cell set all four sides; right stays -1 only while nothing was
    // added.
    int left = INT_MAX, top = INT_MAX, right = -1, bottom = -1;

    void add(int x, int y)
    {
        left = std::min(left, x);
        top = std::min(top, y);
        right = std::max(right, x);
        bottom = std::max(bottom, y);
    }
    MapChange change() const
    {
        if (right < 0) return MapChange::None();
        // Both edges are inclusive, so columns 3 to 5 give a width of 3.
        return MapChange::Cells({left, top, right - left + 1, bottom - top + 1});
    }
};

}  // namespace

RenumberedMap Renumber(MapDocument& map, const TileRenumbering& renumbering)
{
    RenumberedMap result;
    if (!renumbering.changesEntries()) return result;
    const ColourMode mode = map.mode();
    const std::size_t step = map.entryBytes();
    const std::size_t cells = static_cast<std::size_t>(map.width()) * static_cast<std::size_t>(map.height());
    std::vector<std::uint8_t>& bytes = map.mutableBytes();
    ChangedCells changed;
    // An odd last byte of a two-byte map is no whole entry and stays as it is.
    for (std::size_t at = 0, entry = 0; at + step <= bytes.size(); at += step, ++entry) {
        const std::uint16_t old = EntryAt(bytes, at, step);
        const std::uint16_t renumbered = renumbering.apply(old, mode);
        if (renumbered == old) continue;
        SetEntry(bytes, at, step, renumbered);
        ++result.entries;
        // Entries past the last cell count as changed but have no place to redraw. At width 30,
        // entry 65 is column 5, row 2.
        if (entry < cells)
            changed.add(static_cast<int>(entry % static_cast<std::size_t>(map.width())),
                        static_cast<int>(entry / static_cast<std::size_t>(map.width())));
    }
    result.change = changed.change();
    return result;
}

int CellsNamingTile(const MapDocument& map, int tile)
{
    int count = 0;
    for (int y = 0; y < map.height(); ++y)
        for (int x = 0; x < map.width(); ++x)
            if (map.hasEntry({x, y}) && TileOf(map.entryAt({x, y}), map.mode()) == tile) ++count;
    return count;
}

}  // namespace quil
