#pragma once

#include "convert/PngWriter.h"
#include "png/LoadPNG.h"
#include "png/MemoryPicture.h"
#include "png/PaletteIndexSink.h"

#include <QFile>
#include <QString>

#include <gtest/gtest.h>

#include <cstdint>
#include <span>
#include <vector>

namespace quil::test {

constexpr int kWide = 4;   // tiles
constexpr int kHigh = 2;
constexpr int kTiles = kWide * kHigh;

// A 4-bit indexed PNG of 8 tiles, tile t holding index (t + x + y) % 16, with
// a colour table of 8-bit colours a paint program would write.
struct IndexedFile {
    std::vector<std::uint8_t> indices;
    std::vector<std::uint32_t> colours;
    std::vector<std::uint8_t> bytes;
};

inline IndexedFile FourBitTileSet()
{
    IndexedFile file;
    for (int i = 0; i < 16; ++i) file.colours.push_back(static_cast<std::uint32_t>(0x102030 * (i + 1) + i) & 0xffffffu);
    for (int y = 0; y < kHigh * 8; ++y)
        for (int x = 0; x < kWide * 8; ++x) {
            const int tile = y / 8 * kWide + x / 8;
            file.indices.push_back(static_cast<std::uint8_t>((tile * 3 + x % 8 + y % 8) % 16));
        }
    file.bytes = EncodeIndexedPng(kWide * 8, kHigh * 8, file.indices, file.colours, 4);
    return file;
}

// A tile set exported with a 256-colour palette: tile t holds bank 3 (even
// t) or 13 (odd t) in the high nibble of its indices; tile 7 is blank.
inline IndexedFile BankedTileSet()
{
    IndexedFile file;
    for (int i = 0; i < 256; ++i) file.colours.push_back(static_cast<std::uint32_t>(i * 0x010307 + 0x203040) & 0xffffffu);
    for (int y = 0; y < kHigh * 8; ++y)
        for (int x = 0; x < kWide * 8; ++x) {
            const int tile = y / 8 * kWide + x / 8;
            const int bank = tile % 2 ? 13 : 3;
            file.indices.push_back(tile == 7 ? 0 : static_cast<std::uint8_t>(bank * 16 + (tile * 3 + x % 8 + y % 8) % 16));
        }
    file.bytes = EncodeIndexedPng(kWide * 8, kHigh * 8, file.indices, file.colours, 8);
    return file;
}

// A PNG's colour indices, colour table and bit depth as read back.
struct Read : PaletteIndexSink {
    void TakeIndices(std::int32_t, std::int32_t, std::vector<std::uint8_t>&& taken,
                     std::span<const std::uint8_t> triples) override
    {
        indices = std::move(taken);
        palette.assign(triples.begin(), triples.end());
    }
    std::vector<std::uint8_t> indices;
    std::vector<std::uint8_t> palette;
    int bitDepth = 0;
};

inline Read ReadPng(const QString& path)
{
    Read read;
    MemoryPicture picture;
    LoadPNG loader;
    loader.PicBox(&picture);
    loader.IndexSink(&read);
    loader.OpenPNG(QFile::encodeName(path).toStdString());
    EXPECT_EQ(loader.ErrorNumber(), 0);
    read.bitDepth = loader.Bitdepht();
    return read;
}

}  // namespace quil::test
