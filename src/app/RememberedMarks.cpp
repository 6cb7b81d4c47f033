/*
 * Keeps the check marks of a few menu items across runs through QSettings. One table ties each
 * item to its key and default, and both saving and restoring look the item up there, so they can't
 * disagree on a key.
 */
#include "app/RememberedMarks.h"

#include "app/SettingsKeys.h"
#include "window/MenuItems.h"

#include <QAction>
#include <QSettings>

namespace quil {

namespace {

struct RememberedMark {
    QAction* MenuItems::*item;
    QLatin1String key;
    bool shownByDefault;
};

// Pointers to members, not actions: the table is constant and is resolved against whichever
// MenuItems the caller passes.
const RememberedMark kMarks[] = {
    {&MenuItems::mnuPaletteColours, settings::ShowPaletteColours, settings::ShowPaletteColoursDefault},
    {&MenuItems::mnuPaletteWindow, settings::ShowPaletteWindow, settings::ShowPaletteWindowDefault},
    {&MenuItems::mnuLayersWindow, settings::ShowLayersWindow, settings::ShowLayersWindowDefault},
    {&MenuItems::mnuTileEditor, settings::ShowTileEditor, settings::ShowTileEditorDefault},
};

// Compares addresses, not texts; null means the item has no entry, and both callers then do
// nothing.
const RememberedMark* MarkOf(const MenuItems& items, const QAction& item)
{
    for (const RememberedMark& mark : kMarks)
        if (items.*mark.item == &item)
            return &mark;
    return nullptr;
}

}  // namespace

void RememberMark(const MenuItems& items, const QAction& item)
{
    if (const RememberedMark* mark = MarkOf(items, item))
        QSettings().setValue(mark->key, item.isChecked());
}

void RestoreMark(const MenuItems& items, QAction& item)
{
    if (const RememberedMark* mark = MarkOf(items, item))
        item.setChecked(QSettings().value(mark->key, mark->shownByDefault).toBool());
}

}  // namespace quil
