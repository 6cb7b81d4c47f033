#pragma once

#include "project/Project.h"

#include <string>

namespace quil {

// The project as the text of a project file, which ReadProject reads back
// to the same project: version 1 for one plain layer, version 2 for a
// scene. Fields at their defaults are left out.
std::string WriteProject(const Project& project);

}  // namespace quil
