#pragma once

#include "project/Project.h"

#include <optional>
#include <string>
#include <string_view>

namespace quil {

// What is wrong with a project file: where, in which field (a path such as
// "palettes[1].bank"; empty for the file as a whole) and why.
struct ProjectProblem {
    int line = 1;
    std::string field;
    std::string message;

    // "Line 4, field "palettes[1].bank": must be a whole number from 0 to 15."
    std::string Describe() const;
};

struct ProjectRead {
    std::optional<Project> project;  // none: problem says why
    ProjectProblem problem;
};

// Reads a project file's text. Every field is checked; a member the format
// does not know is refused too, so a misspelt name does not pass unnoticed.
ProjectRead ReadProject(std::string_view text);

}  // namespace quil
