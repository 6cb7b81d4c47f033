#pragma once

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

class QWidget;

namespace quil {

// Writes a map's bytes back where they came from: the name the data have
// then, or nothing when nothing was written (and the user was told why).
using MapWriteBack = std::function<std::optional<QString>(std::span<const std::uint8_t> entries)>;

// What the ROM window needs of the editor: to open data as its map, tile
// set or palette, and to say things. Each open asks and refuses as opening a
// file would, and tells whether the data were taken. Save TileMap on a map
// so opened writes it back through its writer.
class RomItemHost {
public:
    virtual ~RomItemHost() = default;

    virtual QWidget* MessageOwner() = 0;
    virtual bool OpenMapData(std::vector<std::uint8_t> entries, const QString& name, MapWriteBack writeBack) = 0;
    virtual bool OpenTileSetData(std::span<const std::uint8_t> tiles, const QString& name) = 0;
    virtual bool OpenPaletteData(std::span<const std::uint8_t> colours, const QString& name) = 0;
    virtual void ShowStatus(const QString& text) = 0;
};

}  // namespace quil
