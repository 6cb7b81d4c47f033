#pragma once

#include "palette/IndexedImage.h"

#include <QImage>
#include <QString>

#include <optional>

namespace quil {

class EditorWindow;

// The open tile set as the window holds it, so that a step can put it back
// without reading a file or touching the map.
struct ShownTileSet {
    QString path;
    std::optional<IndexedImage> indices;
    QImage picture;  // in its own colours
    bool pictureFollowsPalette = false;  // raw tiles: drawn from the banks
};

ShownTileSet CurrentTileSet(const EditorWindow& form);

// Shows the tile set (the palette view and the swatches follow it) and
// picks its tile 0 as the brush; the map keeps its entries.
void PutTileSet(EditorWindow& form, const ShownTileSet& tileSet);

}  // namespace quil
