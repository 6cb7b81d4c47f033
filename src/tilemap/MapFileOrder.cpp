/*
 * Copies the check mark of mnuScreenblockOrder into the document before the map is opened or its
 * bytes are handed out, because both calls depend on the order set there.
 */
#include "tilemap/MapFileOrder.h"

#include "app/frmMain.h"

#include <QAction>

namespace quil {

namespace {

void TakeFileOrder(frmMain& form)
{
    form.Map.setScreenblockOrder(form.mnuScreenblockOrder->isChecked());
}

}  // namespace

void OpenMapFileBytes(frmMain& form, std::vector<std::uint8_t> bytes, int width, int height)
{
    TakeFileOrder(form);
    form.Map.open(std::move(bytes), width, height);
}

std::vector<std::uint8_t> MapBytesInFileOrder(frmMain& form)
{
    TakeFileOrder(form);
    return form.Map.bytesInFileOrder();
}

}  // namespace quil
