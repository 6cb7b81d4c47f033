#pragma once

// Every remembered setting: its QSettings key and its default, in one place.
// Settings are read once when the window loads and written when they change.
namespace quil::settings {

}  // namespace quil::settings
