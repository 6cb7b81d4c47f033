#pragma once

#include "map/CellRect.h"
#include "raster/PixelRows.h"
#include "scene/Scene.h"

#include <cstdint>
#include <vector>

namespace quil {

// A rectangle of screen pixels; the console's screen is 240 x 160 from 0, 0.
struct ScreenRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const ScreenRect&) const = default;
};

// Where a layer's cells show on the screen: its map pixel p at screen
// position p - scroll. A window showing a layer's map composes this area.
ScreenRect ScreenAreaOf(const Layer& layer, const CellRect& cells);

// The pixels of `area` (0xffRRGGBB, row by row) as the console shows the
// scene there. For each pixel, of the shown layers whose pixel is not
// transparent (index 0, in 4BPP of its bank), the lowest priority number
// wins, between equal priorities the lower BG number; where none does, the
// backdrop (colour 0 of bank 0; while bank 0 follows the tile set, the
// active layer's). Screen pixel p of a layer is its map's pixel p + scroll,
// wrapped around the smallest console background size (256 or 512 pixels
// each way) that holds the map, or around the map's own size when none
// does; cells of that area beyond the map, cells without an entry and
// entries naming tiles the tile set lacks are transparent. A tile set
// without colour indices shows its own pixels, all opaque.
std::vector<std::uint32_t> ComposeScene(const Scene& scene, const ScreenRect& area);

// The same pixels written into `out` from its top-left corner, which must
// hold the area: a window's picture is drawn in place. Whoever composes the
// same scene again and again keeps a SceneComposer, which gives these
// pixels with the layers' tiles kept coloured between calls.
void ComposeScene(const Scene& scene, const ScreenRect& area, PixelRows out);

}  // namespace quil
