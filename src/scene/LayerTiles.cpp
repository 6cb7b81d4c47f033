#include "scene/LayerTiles.h"

#include <algorithm>
#include <cstring>

namespace quil {

namespace {

constexpr int kCellPixelCount = kTileSide * kTileSide;
// Tiles are coloured in chunks, allocated as the cells reach them.
constexpr int kChunkTiles = 16;
// The 4BPP colouring of the banks that follow the tile set: its colours by
// the whole index; banks 0 to 15 of their own colours come before it.
constexpr int kTileSetColouring = kBanks;
// The colour table of a tile set without indices: never read.
const ConsolePalette kNoColours{};

// The eight bytes of an indexed row compared in one step.
bool SameRow(const std::uint8_t* row, const std::uint8_t* known, std::size_t bytes)
{
    if (bytes != sizeof(std::uint64_t))
        return std::memcmp(row, known, bytes) == 0;
    std::uint64_t a;
    std::uint64_t b;
    std::memcpy(&a, row, sizeof a);
    std::memcpy(&b, known, sizeof b);
    return a == b;
}

}  // namespace

struct LayerTiles::TileChunk {
    CellMask opaque[kChunkTiles];
    std::uint32_t checked[kChunkTiles];
    // Room for true colour's four bytes a pixel.
    std::uint8_t seen[kChunkTiles * kCellPixelCount * sizeof(std::uint32_t)];
};

struct LayerTiles::Chunk {
    std::uint32_t colours[kChunkTiles * kCellPixelCount];
    CellMask coloured[kChunkTiles];
};

LayerTiles::LayerTiles() = default;
LayerTiles::~LayerTiles() = default;
LayerTiles::LayerTiles(LayerTiles&&) noexcept = default;
LayerTiles& LayerTiles::operator=(LayerTiles&&) noexcept = default;

void LayerTiles::prepare(const Layer& layer, const PaletteBanks& palette, bool remember)
{
    tiles_ = layer.tiles.get();
    mode_ = layer.mode();
    const TileSet& tiles = *tiles_;
    const int width = tiles.hasIndices() ? tiles.indices().width : tiles.width();
    const int height = tiles.hasIndices() ? tiles.indices().height : tiles.height();
    const int count = std::min(tiles.tileCount(), (width / kTileSide) * (height / kTileSide));
    const Kind kind = count <= 0              ? Kind::NoTiles
                      : !tiles.hasIndices()   ? Kind::TrueColour
                      : HasPaletteBits(mode_) ? Kind::FourBpp
                                              : Kind::EightBpp;
    fitLayout(kind, width, std::max(count, 0));
    fitColours(palette, tiles.hasIndices() ? tiles.indices().colourTable : kNoColours, remember);
    remember_ = remember;
    if (++composition_ == 0) {
        for (auto& chunk : tileChunks_)
            if (chunk)
                std::fill(std::begin(chunk->checked), std::end(chunk->checked), 0);
        composition_ = 1;
    }
}

void LayerTiles::fitLayout(Kind kind, int sourceWidth, int tileCount)
{
    if (kind == kind_ && sourceWidth == sourceWidth_ && tileCount == tileCount_)
        return;
    kind_ = kind;
    sourceWidth_ = sourceWidth;
    tilesWide_ = std::max(1, sourceWidth / kTileSide);
    tileCount_ = tileCount;
    pixelBytes_ = kind == Kind::TrueColour ? sizeof(std::uint32_t) : 1;
    chunkCount_ = (static_cast<std::size_t>(tileCount) + kChunkTiles - 1) / kChunkTiles;
    tileChunks_.clear();
    for (auto& colouring : colourings_)
        colouring.clear();
    // Nothing coloured yet: any colours will do.
    noted_.reset();
    banksNoted_.reset();
}

void LayerTiles::fitColours(const PaletteBanks& palette, const ConsolePalette& own, bool remember)
{
    const bool same = noted_ && palette == noted_->palette && own == noted_->own;
    if (noted_ && !same) {
        if (kind_ == Kind::EightBpp)
            forgetColouring(0);
        else if (kind_ == Kind::FourBpp && !(own == noted_->own))
            forgetColouring(kTileSetColouring);
    }
    palette_ = &palette;
    own_ = &own;
    if (same)
        return;
    // A bank's colours are compared with those it was coloured in when a
    // cell reaches it again.
    banksResolved_.reset();
    if (kind_ == Kind::EightBpp)
        byIndex_.fill(0);
    if (remember)
        noted_ = Noted{palette, own};
    else
        noted_.reset();
}

void LayerTiles::forgetColouring(int colouring)
{
    colourings_[static_cast<std::size_t>(colouring)].clear();
}

LayerTiles::TileChunk& LayerTiles::tileChunk(int tile)
{
    if (tileChunks_.empty())
        tileChunks_.resize(chunkCount_);
    auto& chunk = tileChunks_[static_cast<std::size_t>(tile / kChunkTiles)];
    if (!chunk) {
        chunk.reset(new TileChunk);
        std::fill_n(chunk->seen, kChunkTiles * kCellPixelCount * pixelBytes_, 0);
        // What the pixels seen so far (all 0) show.
        std::fill_n(chunk->opaque, kChunkTiles, kind_ == Kind::TrueColour ? kWholeCell : 0);
        std::fill_n(chunk->checked, kChunkTiles, 0);
    }
    return *chunk;
}

const std::uint8_t* LayerTiles::sourceOf(int tile) const
{
    const auto* sheet = kind_ == Kind::TrueColour ? reinterpret_cast<const std::uint8_t*>(tiles_->pixels().data())
                                                  : tiles_->indices().indices.data();
    return sheet + (static_cast<std::size_t>(tile / tilesWide_) * kTileSide * static_cast<std::size_t>(sourceWidth_) +
                    static_cast<std::size_t>(tile % tilesWide_) * kTileSide) *
                       pixelBytes_;
}

// Index 0 is transparent; in 4BPP, index 0 of any bank. True colour is
// opaque.
CellMask LayerTiles::opaqueOf(const std::uint8_t* indices, std::size_t stride) const
{
    if (kind_ == Kind::TrueColour)
        return kWholeCell;
    const std::uint64_t keep = kind_ == Kind::FourBpp ? 0x0f0f0f0f0f0f0f0fu : ~std::uint64_t{0};
    CellMask opaque = 0;
    for (int r = 0; r < kTileSide; ++r) {
        std::uint64_t bytes;
        std::memcpy(&bytes, indices + static_cast<std::size_t>(r) * stride, sizeof bytes);
        opaque |= CellMask{NonZeroBytes(bytes, keep)} << (8 * r);
    }
    return opaque;
}

void LayerTiles::checkTile(int tile)
{
    TileChunk& chunk = tileChunk(tile);
    const int place = tile % kChunkTiles;
    chunk.checked[place] = composition_;
    const std::size_t rowBytes = kTileSide * pixelBytes_;
    const std::size_t stride = static_cast<std::size_t>(sourceWidth_) * pixelBytes_;
    const std::uint8_t* source = sourceOf(tile);
    std::uint8_t* seen = chunk.seen + static_cast<std::size_t>(place) * kCellPixelCount * pixelBytes_;
    bool changed = false;
    for (int r = 0; r < kTileSide; ++r) {
        const std::uint8_t* row = source + static_cast<std::size_t>(r) * stride;
        std::uint8_t* known = seen + static_cast<std::size_t>(r) * rowBytes;
        if (!SameRow(row, known, rowBytes)) {
            std::memcpy(known, row, rowBytes);
            changed = true;
        }
    }
    if (!changed)
        return;
    chunk.opaque[place] = opaqueOf(seen, kTileSide);
    for (auto& colouring : colourings_)
        if (!colouring.empty())
            if (const auto& colours = colouring[static_cast<std::size_t>(tile / kChunkTiles)])
                colours->coloured[place] = 0;
}

bool LayerTiles::cellOf(std::uint16_t entry, Cell& cell)
{
    const int tile = TileOf(entry, mode_);
    if (tile >= tileCount_)
        return false;
    CellMask opaque;
    if (remember_) {
        if (tileChunks_.empty() || !tileChunks_[static_cast<std::size_t>(tile / kChunkTiles)] ||
            tileChunks_[static_cast<std::size_t>(tile / kChunkTiles)]->checked[tile % kChunkTiles] != composition_)
            checkTile(tile);
        opaque = tileChunks_[static_cast<std::size_t>(tile / kChunkTiles)]->opaque[tile % kChunkTiles];
    } else {
        opaque = opaqueOf(sourceOf(tile), static_cast<std::size_t>(sourceWidth_) * pixelBytes_);
    }
    cell.tile = tile;
    cell.flipXor = 0;
    if (HasFlipBits(mode_)) {
        if (entry & kHorizontalFlipBit)
            cell.flipXor |= kHorizontalFlipXor;
        if (entry & kVerticalFlipBit)
            cell.flipXor |= kVerticalFlipXor;
    }
    cell.colouring = 0;
    if (kind_ == Kind::FourBpp) {
        const int bank = entry >> 12;
        cell.colouring = palette_->origin(bank).source == BankSource::TileSet ? kTileSetColouring : bank;
        // Before any of its pixels are coloured: a bank whose colours changed
        // forgets those coloured before.
        if (cell.colouring == bank)
            resolveBank(bank);
    }
    cell.opaque = FlippedMask(opaque, cell.flipXor);
    return true;
}

const std::uint32_t* LayerTiles::colours(const Cell& cell, CellMask needed)
{
    // Once, the pixels are coloured from the tile set as they are needed.
    if (!remember_) {
        colourPixels(cell, needed, sourceOf(cell.tile), static_cast<std::size_t>(sourceWidth_), once_.data());
        return once_.data();
    }
    auto& colouring = colourings_[static_cast<std::size_t>(cell.colouring)];
    if (colouring.empty())
        colouring.resize(chunkCount_);
    auto& chunk = colouring[static_cast<std::size_t>(cell.tile / kChunkTiles)];
    if (!chunk) {
        chunk.reset(new Chunk);
        std::fill(std::begin(chunk->coloured), std::end(chunk->coloured), 0);
    }
    const int place = cell.tile % kChunkTiles;
    std::uint32_t* colours = chunk->colours + place * kCellPixelCount;
    const CellMask missing = needed & ~chunk->coloured[place];
    if (missing != 0) {
        const std::uint8_t* seen = tileChunks_[static_cast<std::size_t>(cell.tile / kChunkTiles)]->seen +
                                   static_cast<std::size_t>(place) * kCellPixelCount * pixelBytes_;
        colourPixels(cell, missing, seen, kTileSide, colours);
        chunk->coloured[place] |= missing;
    }
    return colours;
}

// As PaletteBanks::indexColours shows a 4BPP cell of a bank of its own: by
// the index within the bank.
void LayerTiles::resolveBank(int bank)
{
    auto& colours = banks_[static_cast<std::size_t>(bank)];
    if (!banksResolved_[static_cast<std::size_t>(bank)]) {
        std::array<std::uint32_t, kBankColours> now{};
        for (int i = 0; i < kBankColours; ++i)
            now[static_cast<std::size_t>(i)] = palette_->colour(bank * kBankColours + i, *own_);
        if (!banksNoted_[static_cast<std::size_t>(bank)] || now != colours) {
            forgetColouring(bank);
            colours = now;
            banksNoted_[static_cast<std::size_t>(bank)] = true;
        }
        banksResolved_[static_cast<std::size_t>(bank)] = true;
    }
}

// In 8BPP the index is the palette slot, whose bank may follow the tile set.
std::uint32_t LayerTiles::paletteColour(int index)
{
    std::uint32_t& known = byIndex_[static_cast<std::size_t>(index)];
    if (known == 0) {
        const bool followsTileSet = palette_->origin(index / kBankColours).source == BankSource::TileSet;
        known = (followsTileSet ? (*own_)[index] : palette_->colour(index, *own_)) | kOpaqueAlpha;
    }
    return known;
}

// The pixels of a tile whose rows lie `stride` pixels apart from `source`.
// The pixels of a tile whose rows lie `stride` pixels apart from `source`.
// No branches on transparency, which follows no pattern.
void LayerTiles::colourPixels(const Cell& cell, CellMask pixels, const std::uint8_t* source, std::size_t stride,
                              std::uint32_t* colours)
{
    // A whole tile in plain loops, some of its pixels bit by bit; each gets
    // its bit number and its place in the source.
    const auto each = [pixels, stride](auto&& colour) {
        if (pixels == kWholeCell) {
            for (int r = 0; r < kTileSide; ++r)
                for (int c = 0; c < kTileSide; ++c)
                    colour(r * kTileSide + c, static_cast<std::size_t>(r) * stride + static_cast<std::size_t>(c));
            return;
        }
        for (CellMask left = pixels; left != 0; left &= left - 1) {
            const int j = __builtin_ctzll(left);
            colour(j, static_cast<std::size_t>(j >> 3) * stride + static_cast<std::size_t>(j & 7));
        }
    };
    switch (kind_) {
    case Kind::TrueColour: {
        const auto* own = reinterpret_cast<const std::uint32_t*>(source);
        each([&](int j, std::size_t at) { colours[j] = own[at] | kOpaqueAlpha; });
        break;
    }
    case Kind::FourBpp: {
        const bool tileSetColours = cell.colouring == kTileSetColouring;
        const std::uint32_t* table =
            tileSetColours ? own_->colours.data() : banks_[static_cast<std::size_t>(cell.colouring)].data();
        const int mask = tileSetColours ? 0xff : 0x0f;
        each([&](int j, std::size_t at) {
            const int index = source[at];
            const std::uint32_t shows = 0u - static_cast<std::uint32_t>(index % kBankColours != 0);
            colours[j] = (table[index & mask] | kOpaqueAlpha) & shows;
        });
        break;
    }
    case Kind::EightBpp:
        each([&](int j, std::size_t at) {
            const int index = source[at];
            colours[j] = paletteColour(index) & (0u - static_cast<std::uint32_t>(index != 0));
        });
        break;
    case Kind::NoTiles:
        break;
    }
}

}  // namespace quil
