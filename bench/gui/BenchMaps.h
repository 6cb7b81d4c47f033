#pragma once

#include "app/frmMain.h"
#include "platform/PictureArea.h"
#include "tilemap/MapDrawing.h"
#include "tilemap/MapGeometry.h"

#include <QImage>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

namespace quil::bench {

// A tile set picture whose neighbouring pixels all differ.
inline QImage PatternedTileSet(int side)
{
    QImage tileSet(side, side, QImage::Format_RGB32);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            tileSet.setPixel(x, y, qRgb(x, y, (x * y) & 0xff));
    return tileSet;
}

// A 4BPP map of cells x cells whose entries go through every tile of a
// 1024-tile set, every palette and every flip, so every copy path is taken.
inline void SetEveryLookMap(frmMain& form, int cells)
{
    form.Map().resize(cells, cells);
    auto& bytes = form.State.TileMapBytes();
    bytes.resize(static_cast<std::size_t>(cells) * static_cast<std::size_t>(cells) * 2);
    for (std::size_t k = 0; k < bytes.size() / 2; ++k) {
        const unsigned entry = (k % 1024) | ((k % 4) << 10) | ((k % 16) << 12);
        bytes[2 * k] = static_cast<std::uint8_t>(entry & 0xff);
        bytes[2 * k + 1] = static_cast<std::uint8_t>(entry >> 8);
    }
    FitMapPicture(form);
}

// Seconds of one memcpy of `size` bytes between two warm buffers, the best
// of several rounds so that a busy machine disturbs it little.
inline double MemcpySeconds(std::size_t size)
{
    std::vector<char> from(size, 1);
    std::vector<char> to(size);
    constexpr int kCopies = 200;
    double best = 1e9;
    for (int round = 0; round < 5; ++round) {
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < kCopies; ++i) {
            std::memcpy(to.data(), from.data(), size);
            benchmark::DoNotOptimize(to.data());
            benchmark::ClobberMemory();
        }
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        best = std::min(best, took.count() / kCopies);
    }
    return best;
}

}  // namespace quil::bench
