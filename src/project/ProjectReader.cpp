/*
 * Turns the text of a project file into a Project, or into the one problem that refuses it.
 * ReadProject parses the text with line numbers, and Reader then checks the version, reads either
 * one layer or a scene, and finishes with the palettes and the view, which both versions share.
 * The checking methods store what is wrong in problem_ and return false. Strict callers pass that
 * false up to Run, while the code for a scene's layers hands it to orElse, which moves the problem
 * to the warnings and lets the reading go on with the default.
 */
#include "project/ProjectReader.h"

#include "project/LinedJson.h"
#include "project/ProjectLayers.h"
#include "view/ZoomLevels.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>

namespace quil {

namespace {

using Json = nlohmann::ordered_json;

constexpr int kOneLayerVersion = 1;
constexpr int kSceneVersion = 2;

struct ModeName {
    Project::ColourMode mode;
    const char* name;
};

// The names sceneLayer accepts. It searches this list itself instead of calling members(), which
// stops at the first unknown name, so that each unknown name gets its own warning.
constexpr std::array<std::string_view, 9> kLayerFields = {
    "name", "tileSet", "map", "mode", "priority", "scroll", "visible", "mapSize", "screenblockOrder",
};

// Names are compared exactly, case included. ModeName in ProjectWriter.cpp writes the same three,
// so a change here has to be made there too.
constexpr ModeName kModeNames[] = {
    {Project::ColourMode::FourBpp, "4bpp"},
    {Project::ColourMode::EightBpp, "8bpp"},
    {Project::ColourMode::EightBppText, "8bpp-text"},
};

// Walks the document; the first problem found ends the reading, but for
// those of a scene's layers, which are warnings. Fields are named by their
// paths, which also find their lines.
class Reader {
public:
    // Only a reference is kept, and find() returns pointers into the same document, so the
    // document must outlive the Reader.
    explicit Reader(const LinedJson& doc) : doc_(doc) {}

    ProjectRead Run()
    {
        const Json& root = doc_.value;
        if (!root.is_object())
            return failed("", "a project file is one JSON object");
        Project project;
        // Stands when the file has no version member, as version() then leaves it alone.
        int format = kOneLayerVersion;
        // Checked before any member names, so a file of version 3 is refused for its version and
        // not for a field that version may have added.
        if (!version(root, format))
            return {std::nullopt, problem_, {}};
        const bool read = format == kSceneVersion ? scene(root, project) : oneLayer(root, project);
        // The short circuit stops at the first failure, so problem_ still describes it. Warnings
        // already gathered from a scene are dropped when the file is refused here.
        if (!read || !palettes(root, project.palettes) || !view(root, project.view))
            return {std::nullopt, problem_, {}};
        return {std::move(project), {}, std::move(warnings_)};
    }

private:
    ProjectRead failed(const std::string& field, const std::string& message)
    {
        fail(field, message);
        return {std::nullopt, problem_, {}};
    }
    bool fail(const std::string& field, const std::string& message) { return failAt(field, field, message); }
    // A scene's field that cannot be used: the problem found is told with
    // what takes its place, and the reading goes on.
    void orElse(bool read, const std::string& instead)
    {
        if (read)
            return;
        // The check ran while the arguments were evaluated, so problem_ is already filled. A wrong
        // "visible" ends up as "must be true or false; true is used instead".
        problem_.message += "; " + instead;
        warnings_.push_back(std::move(problem_));
        problem_ = {};
    }
    // A field that is missing is told at the line of what should hold it.
    bool failAt(const std::string& lineOf, const std::string& field, const std::string& message)
    {
        // LineOf answers 1 for a path that is not in the text. A missing "palettes[1].file" is
        // therefore looked up as "palettes[1]" but still reported under its own name.
        problem_ = {doc_.LineOf(lineOf), field, message};
        return false;
    }

    // Null means the member is absent. A member written as JSON null is found like any other and
    // then fails its caller's type check.
    static const Json* find(const Json& object, const char* name)
    {
        const auto found = object.find(name);
        return found == object.end() ? nullptr : &*found;
    }

    bool members(const Json& object, const std::string& prefix, std::initializer_list<std::string_view> known)
    {
        // An ordered_json iterates in the order of the file, so the unknown name reported is the
        // first one a user meets when reading down.
        for (const auto& [name, value] : object.items()) {
            bool found = false;
            for (std::string_view k : known)
                found = found || k == name;
            if (!found)
                return fail(MemberPath(prefix, name), "is not a field of a project file");
        }
        return true;
    }

    // Both bounds are included, and out changes only on success, which is what lets a caller's
    // default survive a wrong value.
    bool wholeNumber(const Json& value, const std::string& field, int low, int high, int& out)
    {
        const std::string range = "must be a whole number from " + std::to_string(low) + " to " + std::to_string(high);
        if (!value.is_number())
            return fail(field, range);
        // Compared as a double, so a huge or fractional number is refused before the cast to int
        // could overflow or cut it. 3.0 is taken as 3; 3.5 fails because its floor is 3.
        const double number = value.get<double>();
        if (number != std::floor(number) || number < low || number > high)
            return fail(field, range);
        out = static_cast<int>(number);
        return true;
    }

    bool version(const Json& root, int& out)
    {
        const Json* value = find(root, "version");
        if (!value)
            return true;
        // The wide range lets a later version through to the next check, where 3 gives "is 3; this
        // editor reads versions 1 and 2". 0 or 1.5 already fails here.
        if (!wholeNumber(*value, "version", 1, 1000000, out))
            return false;
        if (out != kOneLayerVersion && out != kSceneVersion)
            return fail("version", "is " + std::to_string(out) + "; this editor reads versions " +
                                       std::to_string(kOneLayerVersion) + " and " + std::to_string(kSceneVersion));
        return true;
    }

    bool text(const Json& value, const std::string& field, std::string& out)
    {
        // The type has to be tested first, as get_ref throws when the value is no string.
        if (!value.is_string() || value.get_ref<const std::string&>().empty())
            return fail(field, "must be a file name in quotes");
        const std::string& name = value.get_ref<const std::string&>();
        if (name.find('\0') != std::string::npos)
            return fail(field, "holds a zero character, which no file name has");
        out = name;
        return true;
    }

    // An absent member succeeds and leaves out as it was; a present one must be a non-empty file
    // name.
    bool optionalText(const Json& object, const std::string& prefix, const char* name,
                      std::optional<std::string>& out)
    {
        const Json* value = find(object, name);
        if (!value)
            return true;
        std::string path;
        if (!text(*value, MemberPath(prefix, name), path))
            return false;
        out = std::move(path);
        return true;
    }

    // An absent member keeps the value the caller put in out, such as true for a layer's visible.
    // Nothing is converted: 1 or "true" in quotes is refused.
    bool flag(const Json& object, const char* name, const std::string& prefix, bool& out)
    {
        const Json* value = find(object, name);
        if (!value)
            return true;
        if (!value->is_boolean())
            return fail(MemberPath(prefix, name), "must be true or false");
        out = value->get<bool>();
        return true;
    }

    // Keeps a flag that is not written apart from one written as false, a difference flag() alone
    // cannot report through a plain bool.
    bool optionalFlag(const Json& object, const char* name, const std::string& prefix, std::optional<bool>& out)
    {
        if (!find(object, name))
            return true;
        bool value = false;
        if (!flag(object, name, prefix, value))
            return false;
        out = value;
        return true;
    }

    // Reads into a temporary Layer so that the fields go through the Layer-based checks, then
    // copies them to the project. project.layers stays empty, which marks a project without a
    // scene.
    bool oneLayer(const Json& root, Project& project)
    {
        if (!members(root, "", {"version", "tileSet", "map", "palettes", "mode", "mapSize", "screenblockOrder", "view"}))
            return false;
        Project::Layer layer;
        if (!layerFiles(root, "", layer))
            return false;
        SetFieldsFromLayer(project, layer);
        return true;
    }

    // What a layer of a scene and a project of one layer both hold.
    bool layerFiles(const Json& object, const std::string& prefix, Project::Layer& layer)
    {
        // The order of these calls decides which problem is told when several fields are wrong.
        // sceneLayer makes the same five checks one by one, because there each failure needs its
        // own fallback.
        return optionalText(object, prefix, "tileSet", layer.tileSet) &&
               optionalText(object, prefix, "map", layer.map) && mode(object, prefix, layer.mode) &&
               mapSize(object, prefix, layer.mapSize) &&
               flag(object, "screenblockOrder", prefix, layer.screenblockOrder);
    }

    bool scene(const Json& root, Project& project)
    {
        // The one-layer fields are missing from this list on purpose: a "tileSet" or "mode" beside
        // "layers" refuses the file, as in a scene they belong inside a layer.
        if (!members(root, "", {"version", "layers", "activeLayer", "palettes", "view"}))
            return false;
        const Json* list = find(root, "layers");
        if (!list)
            return failAt("", "layers", "is missing");
        // Refusing an empty list guarantees at least one layer below, which the active layer's
        // index and front() rely on.
        if (!list->is_array() || list->empty())
            return fail("layers", "must be a list of 1 to " + std::to_string(kProjectMostLayers) +
                                      " layers, the first being BG0");
        for (std::size_t bg = 0; bg < list->size(); ++bg) {
            const std::string field = ItemPath("layers", bg);
            // With five items, layers[4] is told to be beyond BG3 and skipped; the loop goes on so
            // that each further item gets its warning too.
            if (bg >= kProjectMostLayers) {
                orElse(fail(field, "is beyond BG" + std::to_string(kProjectMostLayers - 1) + ", the last of " +
                                       std::to_string(kProjectMostLayers) + " layers"),
                       "it is left out");
                continue;
            }
            // Even an unusable item yields a layer, so the ones after it keep their BG numbers.
            project.layers.push_back(sceneLayer((*list)[bg], field, static_cast<int>(bg)));
        }
        // Has to follow the loop, since the highest allowed index comes from the layers kept. The
        // index is then in range for the copy on the next line.
        activeLayer(root, project);
        SetFieldsFromLayer(project, project.layers[static_cast<std::size_t>(project.activeLayer)]);
        // A lone plain layer is turned into the form without a scene. This comes after the copy
        // above, which has already saved its files, mode and size in the project's own fields.
        if (project.layers.size() == 1 && IsPlainLayer(project.layers.front()))
            project.layers.clear();
        return true;
    }

    void activeLayer(const Json& root, Project& project)
    {
        const Json* active = find(root, "activeLayer");
        if (!active)
            return;
        // Counts the layers kept, not those in the file: of five layers four remain, so 4 is out
        // of range and BG0 stays active.
        const int last = static_cast<int>(project.layers.size()) - 1;
        orElse(wholeNumber(*active, "activeLayer", 0, last, project.activeLayer), "BG0 is used instead");
    }

    // Whatever is wrong in a layer is told and takes its default.
    Project::Layer sceneLayer(const Json& item, const std::string& field, int bg)
    {
        Project::Layer layer;
        // Set before anything is read, so a third layer without a usable priority gets 2, even
        // when the item is no object at all.
        layer.priority = bg;
        if (!item.is_object()) {
            orElse(fail(field, "must be an object describing one layer"), "an empty layer takes its place");
            return layer;
        }
        for (const auto& [name, value] : item.items()) {
            if (std::find(kLayerFields.begin(), kLayerFields.end(), name) == kLayerFields.end())
                orElse(fail(MemberPath(field, name), "is not a field of a project file"), "it is ignored");
        }
        // Not read with text(), which refuses an empty string: a layer's name may be empty.
        if (const Json* name = find(item, "name")) {
            if (name->is_string())
                layer.name = name->get<std::string>();
            else
                orElse(fail(MemberPath(field, "name"), "must be a text in quotes"), "the layer has no name");
        }
        if (const Json* priority = find(item, "priority"))
            orElse(wholeNumber(*priority, MemberPath(field, "priority"), 0, kProjectLowestPriority, layer.priority),
                   std::to_string(bg) + ", the BG number, is used instead");
        // Each phrase names the value the layer already holds when its check fails. Changing a
        // default in Project.h means changing the phrase here as well.
        orElse(optionalText(item, field, "tileSet", layer.tileSet), "the layer has no tile set");
        orElse(optionalText(item, field, "map", layer.map), "the layer has no map");
        orElse(mode(item, field, layer.mode), "\"4bpp\" is used instead");
        orElse(mapSize(item, field, layer.mapSize), "the map's size comes from its file");
        orElse(flag(item, "screenblockOrder", field, layer.screenblockOrder), "false is used instead");
        scroll(item, field, layer);
        orElse(flag(item, "visible", field, layer.visible), "true is used instead");
        return layer;
    }

    // A wrong shape gives one warning and leaves both offsets at 0. Otherwise each number is
    // judged alone: [600, 20] gives a warning and 0 for x, but keeps 20 for y.
    void scroll(const Json& item, const std::string& prefix, Project::Layer& layer)
    {
        const Json* value = find(item, "scroll");
        if (!value)
            return;
        const std::string field = MemberPath(prefix, "scroll");
        if (!value->is_array() || value->size() != 2) {
            orElse(fail(field, "must be a list of two whole numbers, [x, y]"), "[0, 0] is used instead");
            return;
        }
        const std::string zero = "0 is used instead";
        orElse(wholeNumber((*value)[0], ItemPath(field, 0), 0, kProjectLargestScroll, layer.scrollX), zero);
        orElse(wholeNumber((*value)[1], ItemPath(field, 1), 0, kProjectLargestScroll, layer.scrollY), zero);
    }

    // Strict in both versions: a wrong palette refuses the whole file, where a wrong field in a
    // scene's layer would only be a warning.
    bool palettes(const Json& root, std::vector<Project::Palette>& out)
    {
        const Json* list = find(root, "palettes");
        if (!list)
            return true;
        if (!list->is_array())
            return fail("palettes", "must be a list of palettes, each with a file and a bank");
        for (std::size_t i = 0; i < list->size(); ++i) {
            const Json& item = (*list)[i];
            const std::string field = ItemPath("palettes", i);
            if (!item.is_object())
                return fail(field, "must be an object with a file and a bank");
            if (!members(item, field, {"file", "bank"}))
                return false;
            Project::Palette palette;
            const Json* file = find(item, "file");
            const Json* bank = find(item, "bank");
            if (!file)
                return failAt(field, field + ".file", "is missing");
            if (!text(*file, field + ".file", palette.file))
                return false;
            // The bank may be left out and is then 0.
            if (bank && !wholeNumber(*bank, field + ".bank", 0, kProjectBanks - 1, palette.bank))
                return false;
            // Two palettes without a bank both get 0 and collide. The second has no bank member to
            // point at, so the line of the palette itself is used.
            for (const Project::Palette& earlier : out)
                if (earlier.bank == palette.bank)
                    return failAt(bank ? field + ".bank" : field, field + ".bank",
                                  "bank " + std::to_string(palette.bank) + " is given a palette twice");
            out.push_back(std::move(palette));
        }
        return true;
    }

    bool mode(const Json& object, const std::string& prefix, Project::ColourMode& out)
    {
        const Json* value = find(object, "mode");
        if (!value)
            return true;
        for (const ModeName& entry : kModeNames) {
            // A value that is no string matches no entry, so it reaches the same message as an
            // unknown name.
            if (value->is_string() && value->get_ref<const std::string&>() == entry.name) {
                out = entry.mode;
                return true;
            }
        }
        return fail(MemberPath(prefix, "mode"), "must be \"4bpp\", \"8bpp\" or \"8bpp-text\"");
    }

    bool mapSize(const Json& object, const std::string& prefix, std::optional<Project::MapSize>& out)
    {
        const Json* value = find(object, "mapSize");
        if (!value)
            return true;
        const std::string field = MemberPath(prefix, "mapSize");
        if (!value->is_object())
            return fail(field, "must be an object with a width and a height");
        if (!members(*value, field, {"width", "height"}))
            return false;
        // Filled locally and stored only once both sides have passed, so a wrong height never
        // leaves a half-read size in the layer.
        Project::MapSize size;
        for (const auto& [name, target] : {std::pair{"width", &size.width}, std::pair{"height", &size.height}}) {
            const Json* side = find(*value, name);
            const std::string sideField = MemberPath(field, name);
            if (!side)
                return failAt(field, sideField, "is missing");
            if (!wholeNumber(*side, sideField, kProjectSmallestMap, kProjectLargestMap, *target))
                return false;
        }
        out = size;
        return true;
    }

    bool view(const Json& root, Project::View& out)
    {
        const Json* value = find(root, "view");
        if (!value)
            return true;
        if (!value->is_object())
            return fail("view", "must be an object");
        if (!members(*value, "view", {"zoom", "grid", "paletteColours"}))
            return false;
        if (const Json* zoom = find(*value, "zoom")) {
            int level = 0;
            // The range check comes first; a whole number between two levels, such as 5, is left
            // to IsZoomLevel. The next message spells the levels out by hand and has to follow any
            // change to them.
            if (!wholeNumber(*zoom, "view.zoom", 1, kZoomLevels.back(), level))
                return false;
            if (!IsZoomLevel(level))
                return fail("view.zoom", "must be one of the zoom levels 1, 2, 3, 4, 6 or 8");
            out.zoom = level;
        }
        return optionalFlag(*value, "grid", "view", out.grid) &&
               optionalFlag(*value, "paletteColours", "view", out.paletteColours);
    }

    const LinedJson& doc_;
    // The latest failure; orElse empties it again once it has become a warning.
    ProjectProblem problem_;
    std::vector<ProjectProblem> warnings_;
};

}  // namespace

std::string ProjectProblem::Describe() const
{
    std::string where = "Line " + std::to_string(line);
    if (!field.empty())
        where += ", field \"" + field + "\"";
    return where + ": " + message + ".";
}

ProjectRead ReadProject(std::string_view text)
{
    const LinedJsonParse parsed = ParseLinedJson(text);
    // Syntax errors, a text that is too long, nesting too deep and repeated names all end here;
    // they carry a line but no field.
    if (!parsed.json)
        return {std::nullopt, {parsed.error.line, "", parsed.error.message}, {}};
    return Reader(*parsed.json).Run();
}

}  // namespace quil
