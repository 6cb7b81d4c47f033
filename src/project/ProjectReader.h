#pragma once

#include "project/Project.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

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
    // Fields of a scene's layers that could not be used, each saying what
    // took its place; the rest of the project is read all the same.
    std::vector<ProjectProblem> warnings;
};

// Reads a project file's text. Every field is checked; a member the format
// does not know is refused too, so a misspelt name does not pass unnoticed.
// A file that is no project (not JSON, a wrong top-level field, a later
// version) is refused whole. In a scene, a layer's field that is wrong takes
// its default, a layer beyond the fourth is left out, and a wrong active
// layer is BG0: each a warning.
ProjectRead ReadProject(std::string_view text);

}  // namespace quil
