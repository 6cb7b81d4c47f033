/*
 * Holds the map as raw bytes in row order and turns edits of cells into edits of those bytes. The
 * painting edits first gather the cells they concern and then share one loop, which skips cells
 * without a stored entry and reports the rectangle of those that really changed. Screenblock order
 * exists only at the border with the file, so the code in between can index row by row. Scans for
 * missing tiles and palette changes walk the stored bytes instead of the cells.
 */
#include "map/MapDocument.h"

#include "map/ConnectedCells.h"
#include "map/MapBytesResizing.h"
#include "tilemap/bytes/ScreenblockOrder.h"
#include "tilemap/bytes/YetAnotherModule.h"

#include <algorithm>
#include <utility>

namespace quil {

namespace {

// ShiftTileMap measures an entry as 8 / divisor bytes.
constexpr std::int16_t ShiftDivisor(ColourMode mode)
{
    return static_cast<std::int16_t>(8 / EntryBytesOf(mode));
}

// Regular backgrounds, whose entries are 2 bytes, lie in screenblocks.
constexpr bool HasScreenblocks(ColourMode mode)
{
    return EntryBytesOf(mode) == 2;
}

// The % operator keeps the sign of the value, so -1 % 4 is -1; adding the divisor gives 3, a valid
// brush column. The divisor must not be 0.
int PositiveModulo(int value, int divisor)
{
    const int rest = value % divisor;
    return rest < 0 ? rest + divisor : rest;
}

CellRect BoundsOf(const std::vector<CellPoint>& cells)
{
    CellRect bounds;
    for (const CellPoint cell : cells)
        bounds = bounds.united({cell.x, cell.y, 1, 1});
    return bounds;
}

}  // namespace

std::size_t MapDocument::entryIndex(CellPoint cell) const
{
    return static_cast<std::size_t>(cell.y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(cell.x);
}

bool MapDocument::hasEntry(CellPoint cell) const
{
    // The whole entry must be stored: in a map 30 wide, cell (2, 1) has index 32 and needs 66
    // bytes at 2 bytes an entry. Half an entry at the end does not count.
    return bounds().contains(cell) && (entryIndex(cell) + 1) * entryBytes() <= bytes_.size();
}

std::uint16_t MapDocument::entryAt(CellPoint cell) const
{
    if (!hasEntry(cell))
        return 0;
    const std::size_t at = entryIndex(cell) * entryBytes();
    // The low byte comes first: bytes 0x34, 0x12 make the entry 0x1234.
    if (entryBytes() == 2)
        return static_cast<std::uint16_t>(bytes_[at] | (bytes_[at + 1] << 8));
    return bytes_[at];
}

// Checks nothing itself; the caller must have made sure with hasEntry that the cell's bytes exist.
void MapDocument::setEntry(CellPoint cell, std::uint16_t entry)
{
    const std::size_t at = entryIndex(cell) * entryBytes();
    bytes_[at] = static_cast<std::uint8_t>(entry & 0xff);
    if (entryBytes() == 2)
        bytes_[at + 1] = static_cast<std::uint8_t>(entry >> 8);
}

Brush MapDocument::copy(const CellRect& area) const
{
    // The brush can come out smaller than the area asked for, as the part outside the map is cut
    // off.
    const CellRect inside = area.intersected(bounds());
    if (inside.isEmpty())
        return {};
    std::vector<std::uint16_t> entries;
    entries.reserve(static_cast<std::size_t>(inside.width) * inside.height);
    for (int y = inside.y; y < inside.bottom(); ++y)
        for (int x = inside.x; x < inside.right(); ++x)
            entries.push_back(entryAt({x, y}));
    return Brush(inside.width, inside.height, std::move(entries));
}

MapChange MapDocument::reset(ColourMode mode, int width, int height)
{
    mode_ = mode;
    return replace(std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * EntryBytesOf(mode), 0),
                   width, height);
}

MapChange MapDocument::replace(std::vector<std::uint8_t> bytes, int width, int height)
{
    // Compared before the members are overwritten, or the size would never seem to change.
    const bool resized = width != width_ || height != height_;
    bytes_ = std::move(bytes);
    width_ = width;
    height_ = height;
    pixelsWithoutEntries_.reset();
    return resized ? MapChange::Size() : MapChange::All();
}

MapChange MapDocument::open(std::vector<std::uint8_t> fileBytes, int width, int height)
{
    // The conversion goes by the colour mode and order already set, so both must be right before a
    // file is opened.
    if (screenblockOrder_)
        ScreenblocksToRowOrder(fileBytes, width, height, HasScreenblocks(mode_));
    const bool resized = width != width_ || height != height_;
    bytes_ = std::move(fileBytes);
    width_ = width;
    height_ = height;
    return resized ? MapChange::Size() : MapChange::All();
}

std::vector<std::uint8_t> MapDocument::bytesInFileOrder() const
{
    // Reordered in a copy, since the held bytes must stay row by row.
    std::vector<std::uint8_t> bytes = bytes_;
    if (screenblockOrder_)
        RowOrderToScreenblocks(bytes, width_, height_, HasScreenblocks(mode_));
    return bytes;
}

MapChange MapDocument::resize(int width, int height)
{
    // Leaving early also keeps a short map short; ResizeMapBytes would pad it even at an unchanged
    // size.
    if (width == width_ && height == height_)
        return MapChange::None();
    ResizeMapBytes(bytes_, width_, height_, width, height, entryBytes());
    width_ = width;
    height_ = height;
    // Padding has given every cell an entry, so there is nothing left for these pixels to stand in
    // for.
    pixelsWithoutEntries_.reset();
    return MapChange::Size();
}

MapChange MapDocument::shift(int direction)
{
    // The shift is judged by its outcome: a map of equal entries looks the same afterwards and
    // counts as unchanged.
    const std::vector<std::uint8_t> before = bytes_;
    ShiftTileMap(bytes_, static_cast<std::int16_t>(direction), width_, height_, ShiftDivisor(mode_));
    return bytes_ == before ? MapChange::None() : MapChange::All();
}

MapChange MapDocument::changeAllPalettes(int palette)
{
    if (!HasPaletteBits(mode_))
        return MapChange::None();
    bool changed = false;
    // The palette is the upper half of an entry's second byte, hence the odd offsets. The lower
    // half, with the flips and the top two tile bits, is kept: 0x14 with palette 3 becomes 0x34.
    // Bytes after the last cell are changed too.
    for (std::size_t high = 1; high < bytes_.size(); high += 2) {
        const auto replaced = static_cast<std::uint8_t>((bytes_[high] & 0x0f) | ((palette & 0x0f) << 4));
        changed |= replaced != bytes_[high];
        bytes_[high] = replaced;
    }
    return changed ? MapChange::All() : MapChange::None();
}

std::uint16_t MapDocument::painted(CellPoint cell, std::uint16_t old, const Brush& brush, CellPoint origin,
                                   std::uint16_t mask) const
{
    const std::uint16_t entry = brush.at(PositiveModulo(cell.x - origin.x, brush.width()),
                                         PositiveModulo(cell.y - origin.y, brush.height()));
    // Bits outside the mask stay: old 0x1005 under brush entry 0x2c07 with the palette mask 0xf000
    // gives 0x2005.
    return static_cast<std::uint16_t>((old & ~mask) | (entry & mask));
}

MapChange MapDocument::paintCells(const std::vector<CellPoint>& cells, const Brush& brush, CellPoint origin,
                                  PaintWhat what)
{
    // The mask is 0 for a palette paint in the text mode; every entry then equals its old value
    // and no change is reported.
    const std::uint16_t mask = PaintMask(what, mode_);
    CellRect changed;
    for (const CellPoint cell : cells) {
        if (!hasEntry(cell))
            continue;
        const std::uint16_t old = entryAt(cell);
        const std::uint16_t entry = painted(cell, old, brush, origin, mask);
        // Cells that already hold the result do not widen the rectangle to redraw.
        if (entry == old)
            continue;
        setEntry(cell, entry);
        changed = changed.united({cell.x, cell.y, 1, 1});
    }
    return MapChange::Cells(changed);
}

MapChange MapDocument::paint(CellPoint at, const Brush& brush, PaintWhat what)
{
    // Only the cells are cut, not the origin: a brush placed at x = -1 shows its column 1 in map
    // column 0.
    const CellRect area = CellRect{at.x, at.y, brush.width(), brush.height()}.intersected(bounds());
    std::vector<CellPoint> cells;
    for (int y = area.y; y < area.bottom(); ++y)
        for (int x = area.x; x < area.right(); ++x)
            cells.push_back({x, y});
    return paintCells(cells, brush, at, what);
}

MapChange MapDocument::fill(CellPoint at, const Brush& brush, PaintWhat what, const CellRect& area)
{
    if (!hasEntry(at))
        return MapChange::None();
    // Whole entries are compared, palette and flips included, whatever `what` will write. All
    // cells are gathered before the first is painted, so the paint cannot disturb the search.
    const std::uint16_t target = entryAt(at);
    const std::vector<CellPoint> cells = ConnectedCells(
        at, area.intersected(bounds()), [&](CellPoint cell) { return hasEntry(cell) && entryAt(cell) == target; });
    const CellRect filled = BoundsOf(cells);
    return paintCells(cells, brush, {filled.x, filled.y}, what);
}

MapChange MapDocument::replaceEverywhere(CellPoint at, const Brush& brush, PaintWhat what)
{
    if (!hasEntry(at))
        return MapChange::None();
    const std::uint16_t target = entryAt(at);
    std::vector<CellPoint> cells;
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x)
            if (hasEntry({x, y}) && entryAt({x, y}) == target)
                cells.push_back({x, y});
    // The pattern starts at the top-left of the rectangle around all matches, not at the cell that
    // was picked.
    const CellRect found = BoundsOf(cells);
    return paintCells(cells, brush, {found.x, found.y}, what);
}

MapChange MapDocument::clear(const CellRect& area)
{
    // A negative width or height counts as 0 here; converted to size_t it would ask for an
    // enormous vector.
    return paint({area.x, area.y}, Brush(area.width, area.height,
                                         std::vector<std::uint16_t>(static_cast<std::size_t>(
                                                                        std::max(area.width, 0)) *
                                                                        std::max(area.height, 0),
                                                                    0)));
}

std::uint16_t MapDocument::storedEntry(std::size_t at) const
{
    return entryBytes() == 2 ? static_cast<std::uint16_t>(bytes_[at] | (bytes_[at + 1] << 8)) : bytes_[at];
}

bool MapDocument::namesMissingTiles(int tileCount) const
{
    const std::size_t step = entryBytes();
    // An odd byte left at the end of a map with 2-byte entries is passed over.
    for (std::size_t at = 0; at + step <= bytes_.size(); at += step) {
        if (TileOf(storedEntry(at), mode_) >= tileCount)
            return true;
    }
    return false;
}

MapChange MapDocument::replaceMissingTiles(int tileCount)
{
    bool changed = false;
    const std::size_t step = entryBytes();
    for (std::size_t at = 0; at + step <= bytes_.size(); at += step) {
        if (TileOf(storedEntry(at), mode_) < tileCount)
            continue;
        // The whole entry goes, palette and flips as well as the tile number.
        std::fill_n(bytes_.begin() + static_cast<std::ptrdiff_t>(at), step, std::uint8_t{0});
        changed = true;
    }
    return changed ? MapChange::All() : MapChange::None();
}

MapChange MapDocument::zeroAll()
{
    std::fill(bytes_.begin(), bytes_.end(), std::uint8_t{0});
    return MapChange::All();
}

MapSnapshot MapDocument::snapshot() const
{
    // The colour mode and the file order are not part of a snapshot, so restore leaves both as
    // they are at that time.
    return {bytes_, width_, height_, pixelsWithoutEntries_};
}

MapChange MapDocument::restore(const MapSnapshot& snapshot)
{
    const bool resized = snapshot.width != width_ || snapshot.height != height_;
    bytes_ = snapshot.bytes;
    width_ = snapshot.width;
    height_ = snapshot.height;
    pixelsWithoutEntries_ = snapshot.pixelsWithoutEntries;
    return resized ? MapChange::Size() : MapChange::All();
}

void MapDocument::keepPixelsWithoutEntries(std::shared_ptr<const std::vector<std::uint32_t>> pixels)
{
    pixelsWithoutEntries_ = std::move(pixels);
}

int MapDocument::firstRowWithoutEntry() const
{
    if (width_ <= 0)
        return height_;
    // The division drops a partly stored row: 100 bytes at 30 cells of 2 bytes are 50 entries, one
    // full row, so the answer is row 1. Bytes after the last cell could give more rows than the
    // map has, hence the limit; a complete map gives height_.
    const std::size_t fullRows = bytes_.size() / entryBytes() / static_cast<std::size_t>(width_);
    return static_cast<int>(std::min(fullRows, static_cast<std::size_t>(height_)));
}

}  // namespace quil
