#pragma once

#include "map/ColourMode.h"
#include "palette/ConsolePalette.h"
#include "tiles/MapRenumbering.h"
#include "tiles/TileSetDocument.h"

#include <QString>

#include <cstdint>
#include <span>
#include <vector>

class QUndoStack;
class QWidget;

namespace quil {

// What the tile editor, the tile commands and the tile set's saving need of
// the window: the tile set document it shows, the maps naming its tiles,
// the one undo history, the brush and the colours of the palette view.
class TileEditorHost {
public:
    virtual ~TileEditorHost() = default;

    virtual QWidget& window() = 0;
    // Whether a tile set is open at all.
    virtual bool hasTileSet() const = 0;
    // The tile set as the window shows it.
    virtual TileSetDocument& document() = 0;
    // The tile sets shown everywhere as they are now: the tile set, the
    // brush, every layer's map using them.
    virtual void showTiles() = 0;
    virtual ColourMode mode() const = 0;
    // The cells of every map using the tile set whose entry names the tile.
    virtual int cellsNamingTile(int tile) const = 0;
    // Every map using the tile set renumbered, each as a step of its layer
    // (inside the tile command's step); gives the entries renumbered.
    virtual int renumberMaps(const QString& step, const TileRenumbering& renumbering) = 0;
    virtual QUndoStack& undoStack() = 0;

    // The brush's tile (its top-left tile for a block) and palette bank.
    virtual int brushTile() const = 0;
    virtual int brushBank() const = 0;
    virtual void selectTile(int tile) = 0;
    // The 256 colours the palette view shows the banks in.
    virtual const ConsolePalette& shownColours() const = 0;

    // One layer of each tile set with unsaved changes, the active layer
    // first; the layers by the numbers that stay theirs while layers move.
    virtual std::vector<int> layersWithUnsavedTileSets() = 0;
    virtual int activeLayer() const = 0;
    // The layer made the active one, whose tile set the document is then.
    virtual void showLayer(int layer) = 0;

    // A short note in the status bar.
    virtual void say(const QString& text) = 0;
    // The tile set now lives in this file.
    virtual void tileSetSavedAs(const QString& path) = 0;
    // Whether the tile set is no file of its own but data inside another (a
    // ROM image's), which Save TileSet writes back into.
    virtual bool tileSetIsItem() const = 0;
    // Writes the tile set's bytes back into the file holding them: whether
    // they were written (the writer said where, or why not).
    virtual bool writeTileSetItem(std::span<const std::uint8_t> bytes) = 0;
};

}  // namespace quil
