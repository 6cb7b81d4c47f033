#pragma once

#include <QPointF>

#include <optional>

namespace quil {

class PictureArea;
class EditorWindow;

// Where a zoom is centred: a point on one of the pictures, in its widget
// pixels (the pointer of a wheel turn).
struct ZoomAnchor {
    const PictureArea* picture;
    QPointF at;
};

// Shows the tile set and the map at this zoom. The cell under the anchor
// stays under it, and in a viewport without the anchor the cell at the
// centre of the picture's visible part stays there, as far as the scroll
// ranges allow; the scroll bars get the ranges and steps of the new zoom.
// The back-buffers are untouched.
void SetViewZoom(EditorWindow& form, int zoom, std::optional<ZoomAnchor> anchor = std::nullopt);

}  // namespace quil
