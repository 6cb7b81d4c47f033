#pragma once

#include "convert/TileMode.h"

namespace quil {

// The modes a picture can be imported in: those the window can show, each
// with the number its mode switch takes.
struct ImportMode {
    TileMode mode;
    int windowMode;
};

// 8BPP text joins this table once the window has that mode.
inline constexpr ImportMode kImportModes[] = {
    {TileMode::FourBpp, 4},
    {TileMode::EightBpp, 8},
};

}  // namespace quil
