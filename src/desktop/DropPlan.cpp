/*
 * Sorts dropped paths by kind and recognises map files by extension. PlanDrop() learns each kind
 * from the caller's kindOf and hands the path to Take(), which fills a slot once.
 */
#include "desktop/DropPlan.h"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace quil {

namespace {

constexpr std::string_view kMapExtensions[] = {".raw", ".tmap", ".bin"};

bool EndsWithIgnoringCase(const std::string& text, std::string_view ending)
{
    // Without this check the iterator subtraction below would start before the text.
    if (text.size() < ending.size()) return false;
    return std::equal(ending.begin(), ending.end(), text.end() - static_cast<std::ptrdiff_t>(ending.size()),
                      [](char a, char b) {
                          // tolower() is undefined for negative values, which a plain char may
                          // hold for non-ASCII bytes.
                          return std::tolower(static_cast<unsigned char>(a)) ==
                                 std::tolower(static_cast<unsigned char>(b));
                      });
}

// Takes the path into the slot of its kind while the slot is free.
bool Take(std::optional<std::string>& slot, const std::string& path)
{
    if (slot) return false;
    slot = path;
    return true;
}

}  // namespace

DropPlan PlanDrop(const std::vector<std::string>& paths, const DropKindOf& kindOf)
{
    DropPlan plan;
    for (const std::string& path : paths) {
        const std::optional<FileKind> kind = kindOf(path);
        // An empty kind equals neither enumerator, so it is refused like a palette, ROM or
        // project. Tile sets a and b with map c give a and c, and refuse b.
        const bool taken = kind == FileKind::TileSet   ? Take(plan.tileSet, path)
                           : kind == FileKind::TileMap ? Take(plan.tileMap, path)
                                                       : false;
        if (!taken) plan.refused.push_back(path);
    }
    return plan;
}

bool HasMapExtension(const std::string& path)
{
    return std::any_of(std::begin(kMapExtensions), std::end(kMapExtensions),
                       [&path](std::string_view extension) { return EndsWithIgnoringCase(path, extension); });
}

}  // namespace quil
