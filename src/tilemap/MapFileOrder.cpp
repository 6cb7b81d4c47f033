/*
 * Moves map bytes between files and the document, each way setting the document's screenblock
 * order from the menu item first, so that open and bytesInFileOrder work with the current check
 * mark.
 */
#include "tilemap/MapFileOrder.h"

#include "map/MapDocument.h"

#include <QAction>

namespace quil {

namespace {

void TakeFileOrder(const MapFileOrder& order)
{
    order.map.setScreenblockOrder(order.screenblockOrder.isChecked());
}

}  // namespace

void OpenMapFileBytes(const MapFileOrder& order, std::vector<std::uint8_t> bytes, int width, int height)
{
    TakeFileOrder(order);
    order.map.open(std::move(bytes), width, height);
}

std::vector<std::uint8_t> MapBytesInFileOrder(const MapFileOrder& order)
{
    TakeFileOrder(order);
    return order.map.bytesInFileOrder();
}

}  // namespace quil
