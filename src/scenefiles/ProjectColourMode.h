#pragma once

#include "map/ColourMode.h"
#include "project/Project.h"

namespace quil {

// The colour mode a project names, as the editor knows it.
constexpr ColourMode ColourModeOf(Project::ColourMode mode)
{
    switch (mode) {
    case Project::ColourMode::EightBpp:
        return ColourMode::EightBpp;
    case Project::ColourMode::EightBppText:
        return ColourMode::EightBppText;
    case Project::ColourMode::FourBpp:
        break;
    }
    return ColourMode::FourBpp;
}

}  // namespace quil
