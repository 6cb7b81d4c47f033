#pragma once

#include "app/frmMain.h"
#include "platform/PictureArea.h"
#include "tilemap/MapGeometry.h"

#include <QImage>

#include <cstddef>
#include <cstdint>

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
    form.Map.resize(cells, cells);
    auto& bytes = form.State.TileMapBytes;
    bytes.resize(static_cast<std::size_t>(cells) * static_cast<std::size_t>(cells) * 2);
    for (std::size_t k = 0; k < bytes.size() / 2; ++k) {
        const unsigned entry = (k % 1024) | ((k % 4) << 10) | ((k % 16) << 12);
        bytes[2 * k] = static_cast<std::uint8_t>(entry & 0xff);
        bytes[2 * k + 1] = static_cast<std::uint8_t>(entry >> 8);
    }
}

}  // namespace quil::bench
