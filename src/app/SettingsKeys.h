#pragma once

// Every remembered setting: its QSettings key and its default, in one place.
// Settings are read once when the window loads and written when they change.
namespace quil::settings {

// The View menu and the main window's place.
inline constexpr const char* ZoomKey = "view/zoom";
inline constexpr int ZoomDefault = 1;
inline constexpr const char* ShowGridKey = "view/showGrid";
inline constexpr bool ShowGridDefault = false;
inline constexpr const char* ShowScreenKey = "view/showScreenOutline";
inline constexpr bool ShowScreenDefault = false;
inline constexpr const char* WindowGeometryKey = "window/geometry";  // QWidget::saveGeometry(); none at first

}  // namespace quil::settings
