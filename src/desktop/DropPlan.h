#pragma once

#include "desktop/FileKind.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace quil {

// What a drop of several files opens: one tile set, then one map, in that
// order whatever the order of the files; everything else is turned away.
struct DropPlan {
    std::optional<std::string> tileSet;
    std::optional<std::string> tileMap;
    std::vector<std::string> refused;  // no known kind, or a second of a kind
};

// The kind a dropped file is opened as; none for a file the editor cannot open.
using DropKindOf = std::function<std::optional<FileKind>(const std::string& path)>;

DropPlan PlanDrop(const std::vector<std::string>& paths, const DropKindOf& kindOf);

// True when the path ends in ".raw", ".tmap" or ".bin", in any case.
bool HasMapExtension(const std::string& path);

}  // namespace quil
