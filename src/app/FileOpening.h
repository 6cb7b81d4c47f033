#pragma once

#include "desktop/RecentList.h"

#include <QString>

#include <optional>

namespace quil {

class frmMain;

// Files chosen without a file dialog (command line, drop, recent files)
// take the same steps as the menu commands, minus the dialog.

// The map, once a tile set is loaded; otherwise a message says one is
// needed first. Unsaved changes of the map shown are offered a save first.
void OpenTileMapFile(frmMain& form, const QString& path);

// The tile set first (with the offer to save the map), then the map. When
// the user stops at the offer to save, or the tile set file is missing, the
// map is not opened either; a missing file is named in a message.
void OpenTileSetAndMap(frmMain& form, const std::optional<QString>& tileSet, const std::optional<QString>& tileMap);

// A file of the recent list as its kind; a file that has gone is taken off
// the list with a message.
void OpenRecentFile(frmMain& form, const RecentFile& file);

}  // namespace quil
