#pragma once

#include "map/CellRect.h"

#include <QObject>
#include <QRect>
#include <QTimer>

#include <optional>

class QPainter;

namespace quil {

class EditorWindow;

// What the map tools show over the pictures without drawing into their
// back-buffers: the brush half-transparent under the pointer, the
// selection's moving dashed outline, and with Show Tile Uses the cells that
// use the brush's tile and the tile set's unused tiles dimmed; on the tile
// set, the block of tiles chosen as the brush.
class MapOverlays : public QObject {
    Q_OBJECT
public:
    explicit MapOverlays(EditorWindow& form);

private:
    void paintOnMap(QPainter& painter) const;
    void paintOnTileSet(QPainter& painter) const;
    void paintBrushPreview(QPainter& painter) const;
    void paintSelection(QPainter& painter) const;
    void paintTileUses(QPainter& painter) const;
    QRect coveredOnMap() const;
    void follow();

    struct TileSetLook {
        std::optional<CellRect> block;
        bool tileUses = false;
        bool operator==(const TileSetLook&) const = default;
    };

    EditorWindow& form_;
    QTimer marching_;
    int dashOffset_ = 0;
    QRect shownOnMap_;
    TileSetLook shownOnTileSet_;
};

}  // namespace quil
