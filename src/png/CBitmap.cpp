/*
 * Keeps one header per bit depth, three colour tables and at most one pending bitmap in a single
 * shared state, and turns that bitmap into screen pixels when it is drawn. A load first sets the
 * table it needs, then makes the bitmap, which fills the header and copies the table, and finally
 * draws, which converts the visible part row by row and releases the bitmap. The table must be
 * loaded before the bitmap is made, because later changes to it do not reach the pending copy.
 */
#include "png/CBitmap.h"

#include <algorithm>
#include <array>
#include <optional>

#include "png/PngGeometry.h"

namespace quil::CBitmap {

namespace {

// What the platform would make of a device-independent bitmap: its rows and
// the colour table as it stood when the bitmap was made.
struct ScreenBitmap {
    std::int32_t bitCount = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
    bool topDown = true;
    std::size_t stride = 0;
    std::vector<std::uint8_t> rows;
    // Set instead of rows for a bitmap made from decoded rows.
    ReconstructedRows decoded;
    // Null means that rows holds the pixels in the layout bitCount names; otherwise decoded holds
    // them and this function reads them.
    ScreenRowConverter convert = nullptr;
    std::array<std::uint32_t, 256> colours{};
};

// Drawing releases only pending; headers and tables stay as the last load left them.
struct ModuleState {
    BitmapInfoHeader header1, header4, header8, header24, header32;
    std::array<RgbQuad, 2> monoTable{};
    std::array<RgbQuad, 16> table16{};
    std::array<RgbQuad, 256> table256{};
    std::optional<ScreenBitmap> pending;
};

ModuleState& State() {
    static ModuleState state;
    return state;
}

// Any depth other than 1, 4, 8 or 24 shares the 32-bit header.
BitmapInfoHeader& HeaderFor(std::int32_t bitCount) {
    ModuleState& s = State();
    switch (bitCount) {
    case 1: return s.header1;
    case 4: return s.header4;
    case 8: return s.header8;
    case 24: return s.header24;
    default: return s.header32;
    }
}

template <std::size_t N>
void LoadPalette(std::array<RgbQuad, N>& table, std::span<const std::uint8_t> palette) {
    // Every entry is written, so nothing of an earlier palette survives. Entry i needs bytes 3i to
    // 3i + 2: a palette of 6 bytes fills entries 0 and 1 and leaves the others black, and an
    // incomplete last triple is ignored.
    for (std::size_t i = 0; i < N; ++i) {
        if (3 * i + 2 < palette.size())
            table[i] = {palette[3 * i + 2], palette[3 * i + 1], palette[3 * i], 0};
        else
            table[i] = {};
    }
}

// Packs an entry as 0xAARRGGBB with full alpha, so pure red becomes 0xffff0000; the reserved byte
// plays no part.
std::uint32_t ScreenPixel(const RgbQuad& entry) {
    return 0xff000000u | (std::uint32_t{entry.red} << 16) | (std::uint32_t{entry.green} << 8) | entry.blue;
}

template <std::size_t N>
void SnapshotTable(const std::array<RgbQuad, N>& table, std::array<std::uint32_t, 256>& colours) {
    // Indices past the end of a smaller table show opaque black.
    colours.fill(0xff000000u);
    for (std::size_t i = 0; i < N; ++i) colours[i] = ScreenPixel(table[i]);
}

void FillHeader(std::int32_t bitCount, std::int32_t width, std::int32_t height, bool topDown,
                std::int32_t colorsUsed) {
    BitmapInfoHeader& header = HeaderFor(bitCount);
    // Clears what the previous bitmap of this depth left; compression, image size and resolution
    // stay 0.
    header = {};
    header.size = 40;
    header.width = width;
    header.height = topDown ? -height : height;
    header.planes = 1;
    header.bitCount = static_cast<std::uint16_t>(bitCount);
    header.colorsUsed = static_cast<std::uint32_t>(colorsUsed);
}

ScreenBitmap& NewPending(std::int32_t bitCount, std::vector<std::uint8_t>&& rows, std::int32_t width,
                         std::int32_t height, bool topDown) {
    // Replaces a bitmap that was made but not yet drawn. The returned reference holds until the
    // next bitmap is made or drawn.
    ScreenBitmap& bitmap = State().pending.emplace();
    bitmap.bitCount = bitCount;
    bitmap.width = width;
    bitmap.height = height;
    bitmap.topDown = topDown;
    bitmap.stride = static_cast<std::size_t>(RowStride(width, bitCount));
    bitmap.rows = std::move(rows);
    return bitmap;
}

// Converts pixels [from, to) of one bitmap row into screen pixels.
void ConvertRow(const ScreenBitmap& bitmap, const std::uint8_t* row, std::size_t from, std::size_t to,
                std::uint32_t* out) {
    const std::uint32_t* colours = bitmap.colours.data();
    if (bitmap.convert != nullptr) {
        bitmap.convert(row, from, to, colours, out);
        return;
    }
    switch (bitmap.bitCount) {
    case 1:
        // The leftmost pixel sits in the highest bit: x = 10 is byte 1, shifted right by 5.
        for (std::size_t x = from; x < to; ++x) *out++ = colours[(row[x >> 3] >> (7 - (x & 7))) & 1];
        break;
    case 4:
        // An even x takes the high half of the byte, an odd x the low half.
        for (std::size_t x = from; x < to; ++x) *out++ = colours[(row[x >> 1] >> ((x & 1) ? 0 : 4)) & 15];
        break;
    case 8:
        for (std::size_t x = from; x < to; ++x) *out++ = colours[row[x]];
        break;
    case 24:
        for (const std::uint8_t* p = row + 3 * from; p < row + 3 * to; p += 3)
            *out++ = 0xff000000u | (std::uint32_t{p[2]} << 16) | (std::uint32_t{p[1]} << 8) | p[0];
        break;
    default:
        // Bytes run blue, green, red; the fourth is ignored and every pixel comes out opaque.
        for (const std::uint8_t* p = row + 4 * from; p < row + 4 * to; p += 4)
            *out++ = 0xff000000u | (std::uint32_t{p[2]} << 16) | (std::uint32_t{p[1]} << 8) | p[0];
        break;
    }
}

void CopyToArea(const ScreenBitmap& bitmap, PictureTarget& area, std::int64_t x, std::int64_t y) {
    // Columns from..to are those of the bitmap that land inside the area. With x = -3, a bitmap 10
    // wide and an area 5 wide, from is 3 and to is 8, and column 3 lands on area column 0. The
    // 64-bit type keeps -x and the sums from overflowing.
    const std::int64_t from = std::max<std::int64_t>(0, -x);
    const std::int64_t to = std::min<std::int64_t>(bitmap.width, area.width() - x);
    if (from >= to) return;
    const std::int64_t firstRow = std::max<std::int64_t>(0, -y);
    const std::int64_t lastRow = std::min<std::int64_t>(bitmap.height, area.height() - y);
    // True when each drawn row covers the area from edge to edge. Only then may rowToOverwrite be
    // used, since a narrower copy must keep the pixels beside it.
    const bool wholeRows = x + from == 0 && x + to == area.width();
    for (std::int64_t r = firstRow; r < lastRow; ++r) {
        // Bottom-up rows are stored last row first: with height 4, screen row 0 is stored row 3.
        const std::int64_t sourceRow = bitmap.topDown ? r : bitmap.height - 1 - r;
        const std::uint8_t* row = bitmap.convert != nullptr
                                      ? bitmap.decoded.row(static_cast<std::int32_t>(sourceRow))
                                      : bitmap.rows.data() + bitmap.stride * static_cast<std::size_t>(sourceRow);
        const int areaRow = static_cast<int>(y + r);
        std::uint32_t* out = (wholeRows ? area.rowToOverwrite(areaRow) : area.scanLine(areaRow)) + (x + from);
        ConvertRow(bitmap, row, static_cast<std::size_t>(from), static_cast<std::size_t>(to), out);
    }
}

}  // namespace

void SetMonoPalette() {
    State().monoTable = {RgbQuad{0, 0, 0, 0}, RgbQuad{255, 255, 255, 0}};
}

// Entries the palette lacks show black, as in the larger tables, so a
// one-entry palette keeps its colour.
void SetMonoPaletteFrom(std::span<const std::uint8_t> palette) {
    LoadPalette(State().monoTable, palette);
}

void SetPalette16(std::span<const std::uint8_t> palette) {
    LoadPalette(State().table16, palette);
}

void SetPalette256(std::span<const std::uint8_t> palette) {
    LoadPalette(State().table256, palette);
}

std::vector<std::uint8_t> GreyRamp(std::int32_t depth) {
    const int levels = depth == 16 ? 256 : 1 << depth;
    // 255 / (levels - 1), rounded. It divides evenly for depths 1, 2, 4 and 8 (steps 255, 85, 17
    // and 1), so the last level is exactly 255.
    const int step = (255 + (levels - 1) / 2) / (levels - 1);
    std::vector<std::uint8_t> ramp(static_cast<std::size_t>(levels) * 3);
    for (int i = 0; i < levels; ++i) {
        const auto grey = static_cast<std::uint8_t>(i * step);
        ramp[3 * i] = ramp[3 * i + 1] = ramp[3 * i + 2] = grey;
    }
    return ramp;
}

std::vector<std::uint8_t> MakeGreyRamp(std::int32_t depth, bool intoTable256) {
    ModuleState& s = State();
    // The large table is emptied even when the ramp goes elsewhere or into no table.
    s.table256.fill({});
    const int levels = depth == 16 ? 256 : 1 << depth;
    std::vector<std::uint8_t> ramp = GreyRamp(depth);
    RgbQuad* table = nullptr;
    // Depth 4 goes to the 16-entry table unless intoTable256 is set; depths 2 and 8 go to the
    // large table either way. Depth 1 without the flag and depth 16 load no table, and the mono
    // table is not touched here.
    if (depth == 4 && !intoTable256)
        table = s.table16.data();
    else if (depth != 16 && (depth != 1 || intoTable256))
        table = s.table256.data();
    if (table != nullptr)
        for (int i = 0; i < levels; ++i) table[i] = {ramp[3 * i], ramp[3 * i], ramp[3 * i], 0};
    return ramp;
}

void MakeBitmap1(std::vector<std::uint8_t>&& rows, std::int32_t width, std::int32_t height, bool topDown,
                 std::int32_t colorsUsed) {
    // colorsUsed is only recorded in the header; the conversion looks indices up in the whole
    // table copy.
    FillHeader(1, width, height, topDown, colorsUsed);
    SnapshotTable(State().monoTable, NewPending(1, std::move(rows), width, height, topDown).colours);
}

void MakeBitmap4(std::vector<std::uint8_t>&& rows, std::int32_t width, std::int32_t height, bool topDown,
                 std::int32_t colorsUsed) {
    FillHeader(4, width, height, topDown, colorsUsed);
    SnapshotTable(State().table16, NewPending(4, std::move(rows), width, height, topDown).colours);
}

void MakeBitmap8(std::vector<std::uint8_t>&& rows, std::int32_t width, std::int32_t height, bool topDown,
                 std::int32_t colorsUsed) {
    FillHeader(8, width, height, topDown, colorsUsed);
    SnapshotTable(State().table256, NewPending(8, std::move(rows), width, height, topDown).colours);
}

void MakeBitmapRGB(std::vector<std::uint8_t>&& rows, std::int32_t width, std::int32_t height, bool topDown,
                   std::int32_t bits) {
    FillHeader(bits, width, height, topDown, 0);
    // No table is copied, since 24- and 32-bit pixels carry their own colour.
    NewPending(bits, std::move(rows), width, height, topDown);
}

void MakeBitmapFromRows(ReconstructedRows&& rows, std::int32_t width, std::int32_t bitCount, bool topDown,
                        std::int32_t colorsUsed, ScreenRowConverter convert) {
    const std::int32_t height = rows.height;
    FillHeader(bitCount, width, height, topDown, colorsUsed);
    // The decoded rows run top-down whatever the header says.
    ScreenBitmap& bitmap = NewPending(bitCount, {}, width, height, true);
    bitmap.decoded = std::move(rows);
    // Must not be null: CopyToArea would then read the bitmap's rows, which are empty here.
    bitmap.convert = convert;
    const ModuleState& s = State();
    switch (bitCount) {
    case 1: SnapshotTable(s.monoTable, bitmap.colours); break;
    case 4: SnapshotTable(s.table16, bitmap.colours); break;
    case 8: SnapshotTable(s.table256, bitmap.colours); break;
    default: break;
    }
}

void DrawBitmap(std::int32_t width, std::int32_t height, PictureTarget* area, std::int32_t x, std::int32_t y,
                bool setToBG) {
    ModuleState& s = State();
    // Without an area the pending bitmap is simply dropped.
    if (area == nullptr) {
        s.pending.reset();
        return;
    }
    area->clear();
    if (!setToBG) area->resize(width, height);
    // With nothing pending the area is still cleared and committed, so it ends up empty rather
    // than showing the old picture.
    if (s.pending) CopyToArea(*s.pending, *area, x, y);
    s.pending.reset();
    area->commit();
}

const BitmapInfoHeader& Header(std::int32_t bitCount) {
    return HeaderFor(bitCount);
}

std::span<const RgbQuad> MonoTable() {
    return State().monoTable;
}

std::span<const RgbQuad> Table16() {
    return State().table16;
}

std::span<const RgbQuad> Table256() {
    return State().table256;
}

bool HasPendingBitmap() {
    return State().pending.has_value();
}

}  // namespace quil::CBitmap
