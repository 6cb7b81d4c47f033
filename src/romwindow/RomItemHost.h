#pragma once

#include "window/ItemWriter.h"

#include <QString>

#include <cstdint>
#include <span>
#include <vector>

class QWidget;

namespace quil {

// What the ROM window needs of the editor: to open data as its map, tile
// set or palette, and to say things. Each open asks and refuses as opening a
// file would, and tells whether the data were taken. Save TileMap on a map
// so opened, and Save TileSet on a tile set so opened, write them back
// through their writers.
class RomItemHost {
public:
    virtual ~RomItemHost() = default;

    virtual QWidget* MessageOwner() = 0;
    virtual bool OpenMapData(std::vector<std::uint8_t> entries, const QString& name, ItemWriter writeBack) = 0;
    virtual bool OpenTileSetData(std::span<const std::uint8_t> tiles, const QString& name,
                                 ItemWriter writeBack) = 0;
    virtual bool OpenPaletteData(std::span<const std::uint8_t> colours, const QString& name) = 0;
    virtual void ShowStatus(const QString& text) = 0;
};

}  // namespace quil
