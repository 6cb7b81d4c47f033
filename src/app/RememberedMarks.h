#pragma once

class QAction;

namespace quil {

struct MenuItems;

// The check marks of the View menu's window items, kept in the settings.
// An item not in the table is neither remembered nor restored.
void RememberMark(const MenuItems& items, const QAction& item);
void RestoreMark(const MenuItems& items, QAction& item);

}  // namespace quil
