#pragma once

#include "map/Brush.h"

#include <optional>
#include <string>
#include <string_view>

namespace quil {

// A block of entries as text, so that it can travel through the system
// clipboard between two editors: a line per row, the row's entries as
// upper-case hexadecimal (4 digits, or 2 for 1-byte entries) separated by
// spaces.
std::string BrushToText(const Brush& brush, bool twoByteEntries);

// The block the text holds: lines of the same number of hexadecimal entries
// of at most 4 digits (blank lines and surrounding spaces ignored); nothing
// when the text is anything else, or larger than a map can be.
std::optional<Brush> BrushFromText(std::string_view text);

}  // namespace quil
