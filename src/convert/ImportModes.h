#pragma once

#include "convert/TileMode.h"
#include "map/ColourMode.h"

namespace quil {

// The modes a picture can be imported in, each with the window's mode that
// shows it.
struct ImportMode {
    TileMode mode;
    ColourMode windowMode;
};

inline constexpr ImportMode kImportModes[] = {
    {TileMode::FourBpp, ColourMode::FourBpp},
    {TileMode::EightBpp, ColourMode::EightBpp},
    {TileMode::EightBppText, ColourMode::EightBppText},
};

// The conversion's name for the window's mode.
constexpr TileMode TileModeOf(ColourMode mode)
{
    for (const ImportMode& row : kImportModes)
        if (row.windowMode == mode)
            return row.mode;
    return TileMode::FourBpp;
}

}  // namespace quil
