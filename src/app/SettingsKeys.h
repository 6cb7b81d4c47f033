#pragma once

#include <QLatin1String>

// Every remembered setting: its QSettings key and its default, in one place.
// Settings are read once when the window loads and written when they change.
namespace quil::settings {

// Edit > Screen&block Order: how wide 4BPP maps lie in their files.
inline constexpr QLatin1String ScreenblockOrder("Map/ScreenblockOrder");
inline constexpr bool ScreenblockOrderDefault = false;
// File > Recent &Files, newest first: an array of path and kind.
inline constexpr QLatin1String RecentFiles("RecentFiles");
inline constexpr QLatin1String RecentFilePath("path");
inline constexpr QLatin1String RecentFileKind("kind");
// The folder each kind of file dialog starts in; none at first (the
// working folder).
inline constexpr QLatin1String StartFolders("StartFolders");
// View > Palette Colours: the check mark.
inline constexpr QLatin1String ShowPaletteColours("view/paletteColours");
inline constexpr bool ShowPaletteColoursDefault = false;
// View > Palette &Window: the check mark.
inline constexpr QLatin1String ShowPaletteWindow("view/paletteWindow");
inline constexpr bool ShowPaletteWindowDefault = false;
// View > &Layers Window: the check mark.
inline constexpr QLatin1String ShowLayersWindow("view/layersWindow");
inline constexpr bool ShowLayersWindowDefault = false;
// View > &Tile Editor: the check mark.
inline constexpr QLatin1String ShowTileEditor("view/tileEditor");
inline constexpr bool ShowTileEditorDefault = false;
// The View menu and the main window's place.
inline constexpr QLatin1String Zoom("view/zoom");
inline constexpr int ZoomDefault = 1;
inline constexpr QLatin1String ShowGrid("view/showGrid");
inline constexpr bool ShowGridDefault = false;
inline constexpr QLatin1String ShowScreen("view/showScreenOutline");
inline constexpr bool ShowScreenDefault = false;
inline constexpr QLatin1String WindowGeometry("window/geometry");  // QWidget::saveGeometry(); none at first
// The height the user dragged the top pane (the tile set and the frames
// beside it) to; none at first: the tile set takes what its picture needs.
inline constexpr QLatin1String TopPaneHeight("window/topPaneHeight");

}  // namespace quil::settings
