#pragma once

#include "tiles/TileSet.h"

#include <QDockWidget>
#include <QPoint>

#include <cstdint>
#include <optional>

class QLabel;

namespace quil {

class TileColourGrid;
class TileEditorHost;
class TilePixelCanvas;

// dckTileEditor: the brush's tile, large, in the colours the palette view
// gives it, with the colours to paint with. A left press or drag paints the
// chosen index into the tile (one undo step "Edit Tile" a stroke), a right
// press picks the index under it.
class TileEditorDock : public QDockWidget {
    Q_OBJECT
public:
    TileEditorDock(TileEditorHost& host, QWidget* parent);

    // The tile, the colours and the label as the tile set and brush are now.
    void refresh();
    int chosenIndex() const { return chosen_; }

private:
    void press(Qt::MouseButton button, QPoint pixel);
    void drag(QPoint pixel);
    void release();
    void choose(int index);
    // The stroke's index into the tile's pixels on the line from the last one.
    void paintTo(QPoint pixel);
    bool fourBpp() const;

    TileEditorHost& host_;
    TilePixelCanvas* canvas_ = nullptr;
    TileColourGrid* colours_ = nullptr;
    QLabel* label_ = nullptr;
    int chosen_ = 1;
    std::optional<TileSet> strokeBefore_;
    int strokeTile_ = 0;
    std::uint8_t strokeIndex_ = 0;  // the chosen colour, in 4BPP in the tile's bank
    QPoint last_;
};

}  // namespace quil
