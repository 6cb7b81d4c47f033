#pragma once

#include "map/ColourMode.h"

#include <QString>

#include <optional>

namespace quil {

// Why a tile set of this size cannot be used in the colour mode: its sides
// are no multiples of eight, or it holds more tiles than entries can number.
// None when the size is fine.
std::optional<QString> SizeRefusal(int width, int height, ColourMode mode);

}  // namespace quil
