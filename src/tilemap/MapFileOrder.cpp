#include "tilemap/MapFileOrder.h"

#include "window/EditorWindow.h"

#include <QAction>

namespace quil {

namespace {

void TakeFileOrder(EditorWindow& form)
{
    form.Map().setScreenblockOrder(form.mnuScreenblockOrder->isChecked());
}

}  // namespace

void OpenMapFileBytes(EditorWindow& form, std::vector<std::uint8_t> bytes, int width, int height)
{
    TakeFileOrder(form);
    form.Map().open(std::move(bytes), width, height);
}

std::vector<std::uint8_t> MapBytesInFileOrder(EditorWindow& form)
{
    TakeFileOrder(form);
    return form.Map().bytesInFileOrder();
}

}  // namespace quil
