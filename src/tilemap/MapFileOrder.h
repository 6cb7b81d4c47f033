#pragma once

#include <cstdint>
#include <vector>

class QAction;

namespace quil {

class MapDocument;

// The document keeps the map row by row; with Screen&block Order on, 64 x 32
// and 64 x 64 4BPP maps lie in their files in the console's screenblock
// order. Both steps take the item's check mark at the moment they run.

// The map and the item that says its file's order. Made from any window
// that has both under those names.
struct MapFileOrder {
    template <typename Window>
    MapFileOrder(Window& window) : map(window.Map()), screenblockOrder(*window.mnuScreenblockOrder)
    {
    }

    MapDocument& map;
    const QAction& screenblockOrder;
};

// Bytes just read from a map file become the document, at this size.
void OpenMapFileBytes(const MapFileOrder& order, std::vector<std::uint8_t> bytes, int width, int height);
// The document's bytes as the file is to hold them.
std::vector<std::uint8_t> MapBytesInFileOrder(const MapFileOrder& order);

}  // namespace quil
