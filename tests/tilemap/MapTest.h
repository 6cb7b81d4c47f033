#pragma once

#include "support/FormTest.h"
#include "support/TileSetFixtures.h"

#include <QImage>
#include <QTemporaryDir>

#include <cstdint>
#include <vector>

namespace quil {

// The two bytes of a 4BPP entry, computed from its bit fields.
std::vector<std::uint8_t> EntryBytes(int tile, int palette = 0, bool flipH = false, bool flipV = false);

// Window tests of the tile map on a loaded tile set (256 x 256 pixels,
// 1024 tiles, 4BPP mode) and a 30 x 20 map of tile 0.
class MapTest : public FormTest {
protected:
    void SetUp() override;

    QString PathOf(const QString& name) const;
    QString WriteFile(const QString& name, const std::vector<std::uint8_t>& bytes) const;
    static std::vector<std::uint8_t> ReadFile(const QString& path);

    // Through the real commands, answering their questions. The tile set is
    // TileSetFixtures' pattern, in which a wrong tile or mirror always shows.
    void LoadTileSet(int width, int height);
    void SwitchTo8Bpp();
    void OpenMap(const QString& path);

    // Gives the map this size and these bytes and draws it.
    void SetMap(int width, int height, const std::vector<std::uint8_t>& bytes);
    // Only the bytes, at the map's size, without a redraw.
    void SetBytes(const std::vector<std::uint8_t>& bytes);
    // The brush as the user sets it: tile picked on the tile set, palette and flips.
    void SelectBrush(int tile, int palette = 0, bool flipH = false, bool flipV = false);

    const std::vector<std::uint8_t>& Bytes() const { return form->State.TileMapBytes(); }
    QImage Cell(int column, int row) const;
    QImage Tile(int tile) const;

    QTemporaryDir folder;
    TileSetFixtures tileSets;
};

}  // namespace quil
