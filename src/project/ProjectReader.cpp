/*
 * Turns the text of a project file into a Project, or into one ProjectProblem that says where
 * reading stopped. ReadProject parses the text and passes the root value to Reader::Run, which
 * takes the fields one after another. Each check returns true to go on, or records the problem in
 * problem_ through fail and returns false, which ends the chain. Apart from a palette's file and
 * the two sides of a given mapSize, fields may be absent and then keep the value Project starts
 * with.
 */
#include "project/ProjectReader.h"

#include "project/JsonValue.h"
#include "view/ZoomLevels.h"

#include <cmath>
#include <functional>
#include <initializer_list>

namespace quil {

namespace {

using Kind = JsonValue::Kind;

// WriteProject writes this number as the literal "1", so the two have to change together.
constexpr int kFormatVersion = 1;

struct ModeName {
    Project::ColourMode mode;
    const char* name;
};

// These spellings are repeated in the message of Reader::mode and in the writer's ModeName; a new
// mode has to be added in all three places.
constexpr ModeName kModeNames[] = {
    {Project::ColourMode::FourBpp, "4bpp"},
    {Project::ColourMode::EightBpp, "8bpp"},
    {Project::ColourMode::EightBppText, "8bpp-text"},
};

// Walks the document; the first problem found ends the reading.
class Reader {
public:
    ProjectRead Run(const JsonValue& root)
    {
        if (root.kind != Kind::Object)
            return failed(root, "", "a project file is one JSON object");
        Project project;
        // The || chain stops at the first check that fails, so problem_ holds that one problem and
        // the partly filled project is dropped. Names are checked before values: an unknown
        // top-level member is reported even when a bad value stands on an earlier line.
        if (!members(root, "", {"version", "tileSet", "map", "palettes", "mode", "mapSize", "screenblockOrder", "view"}) ||
            !version(root) || !optionalText(root, "tileSet", project.tileSet) ||
            !optionalText(root, "map", project.map) || !palettes(root, project.palettes) ||
            !mode(root, project.mode) || !mapSize(root, project.mapSize) ||
            !flag(root, "screenblockOrder", "", project.screenblockOrder) || !view(root, project.view))
            return {std::nullopt, problem_};
        return {std::move(project), {}};
    }

private:
    ProjectRead failed(const JsonValue& at, const std::string& field, const std::string& message)
    {
        fail(at, field, message);
        return {std::nullopt, problem_};
    }
    // Returns false so that a check can record its problem and give up in one return statement.
    bool fail(const JsonValue& at, const std::string& field, const std::string& message)
    {
        problem_ = {at.line, field, message};
        return false;
    }

    // Builds the path shown to the user: "view" and "grid" give "view.grid", while an empty prefix
    // gives the bare name of a top-level field.
    static std::string join(const std::string& prefix, const std::string& name)
    {
        return prefix.empty() ? name : prefix + "." + name;
    }

    bool members(const JsonValue& object, const std::string& prefix, std::initializer_list<std::string_view> known)
    {
        for (const auto& [name, value] : object.members) {
            bool found = false;
            for (std::string_view k : known)
                found = found || k == name;
            if (!found)
                return fail(value, join(prefix, name), "is not a field of a project file");
        }
        return true;
    }

    // Leaves out untouched on failure. A value such as 2.5 differs from its floor and is refused,
    // while 2.0 passes as 2.
    bool wholeNumber(const JsonValue& value, const std::string& field, int low, int high, int& out)
    {
        const std::string range = "must be a whole number from " + std::to_string(low) + " to " + std::to_string(high);
        // The range is tested before the cast below, because converting a floating-point value
        // that does not fit an int is undefined behaviour.
        if (value.kind != Kind::Number || value.number != std::floor(value.number) || value.number < low ||
            value.number > high)
            return fail(value, field, range);
        out = static_cast<int>(value.number);
        return true;
    }

    // A file without a version is read as the current one.
    bool version(const JsonValue& root)
    {
        const JsonValue* value = root.Find("version");
        int number = 0;
        if (!value)
            return true;
        // The wide range is deliberate room for other versions: a 2 passes here and gets the
        // clearer message below, while 0 or 1.5 is refused as no version number.
        if (!wholeNumber(*value, "version", 1, 1000000, number))
            return false;
        if (number != kFormatVersion)
            return fail(*value, "version", "is " + std::to_string(number) + "; this editor reads version " +
                                               std::to_string(kFormatVersion));
        return true;
    }

    bool text(const JsonValue& value, const std::string& field, std::string& out)
    {
        if (value.kind != Kind::String || value.text.empty())
            return fail(value, field, "must be a file name in quotes");
        // A std::string can hold a zero byte, but a C-style file call would take the name as
        // ending there.
        if (value.text.find('\0') != std::string::npos)
            return fail(value, field, "holds a zero character, which no file name has");
        out = value.text;
        return true;
    }

    bool optionalText(const JsonValue& root, const char* name, std::optional<std::string>& out)
    {
        const JsonValue* value = root.Find(name);
        if (!value)
            return true;
        std::string path;
        if (!text(*value, name, path))
            return false;
        out = std::move(path);
        return true;
    }

    bool flag(const JsonValue& object, const char* name, const std::string& prefix, bool& out)
    {
        const JsonValue* value = object.Find(name);
        if (!value)
            return true;
        if (value->kind != Kind::Bool)
            return fail(*value, join(prefix, name), "must be true or false");
        out = value->boolean;
        return true;
    }

    // Keeps three states apart: an absent member leaves out empty, while a given one stores true
    // or false.
    bool optionalFlag(const JsonValue& object, const char* name, const std::string& prefix, std::optional<bool>& out)
    {
        if (!object.Find(name))
            return true;
        bool value = false;
        if (!flag(object, name, prefix, value))
            return false;
        out = value;
        return true;
    }

    // Reads the list in order and checks each bank against the palettes already taken, so of two
    // entries with the same bank the later one is reported.
    bool palettes(const JsonValue& root, std::vector<Project::Palette>& out)
    {
        const JsonValue* list = root.Find("palettes");
        if (!list)
            return true;
        if (list->kind != Kind::Array)
            return fail(*list, "palettes", "must be a list of palettes, each with a file and a bank");
        for (std::size_t i = 0; i < list->items.size(); ++i) {
            const JsonValue& item = list->items[i];
            const std::string field = "palettes[" + std::to_string(i) + "]";
            if (item.kind != Kind::Object)
                return fail(item, field, "must be an object with a file and a bank");
            if (!members(item, field, {"file", "bank"}))
                return false;
            Project::Palette palette;
            const JsonValue* file = item.Find("file");
            const JsonValue* bank = item.Find("bank");
            if (!file)
                return fail(item, field + ".file", "is missing");
            if (!text(*file, field + ".file", palette.file))
                return false;
            // Without a bank the palette keeps the one Project::Palette starts with. That default
            // takes part in the duplicate check too, so two entries that both leave the bank out
            // clash.
            if (bank && !wholeNumber(*bank, field + ".bank", 0, kProjectBanks - 1, palette.bank))
                return false;
            for (const Project::Palette& earlier : out)
                if (earlier.bank == palette.bank)
                    return fail(bank ? *bank : item, field + ".bank",
                                "bank " + std::to_string(palette.bank) + " is given a palette twice");
            out.push_back(std::move(palette));
        }
        return true;
    }

    bool mode(const JsonValue& root, Project::ColourMode& out)
    {
        const JsonValue* value = root.Find("mode");
        if (!value)
            return true;
        // Names must match exactly, case included; a value that is not a string matches no entry
        // and ends in the same message.
        for (const ModeName& entry : kModeNames) {
            if (value->kind == Kind::String && value->text == entry.name) {
                out = entry.mode;
                return true;
            }
        }
        return fail(*value, "mode", "must be \"4bpp\", \"8bpp\" or \"8bpp-text\"");
    }

    bool mapSize(const JsonValue& root, std::optional<Project::MapSize>& out)
    {
        const JsonValue* value = root.Find("mapSize");
        if (!value)
            return true;
        if (value->kind != Kind::Object)
            return fail(*value, "mapSize", "must be an object with a width and a height");
        if (!members(*value, "mapSize", {"width", "height"}))
            return false;
        // Filled on the side and handed over only when both sides are good, so out never holds
        // half a size.
        Project::MapSize size;
        // Pairs each member name with the place its number goes, so width and height pass through
        // the same checks and width is reported first.
        for (const auto& [name, target] : {std::pair{"width", &size.width}, std::pair{"height", &size.height}}) {
            const JsonValue* side = value->Find(name);
            const std::string field = std::string("mapSize.") + name;
            if (!side)
                return fail(*value, field, "is missing");
            if (!wholeNumber(*side, field, kProjectSmallestMap, kProjectLargestMap, *target))
                return false;
        }
        out = size;
        return true;
    }

    bool view(const JsonValue& root, Project::View& out)
    {
        const JsonValue* value = root.Find("view");
        if (!value)
            return true;
        if (value->kind != Kind::Object)
            return fail(*value, "view", "must be an object");
        if (!members(*value, "view", {"zoom", "grid", "paletteColours"}))
            return false;
        if (const JsonValue* zoom = value->Find("zoom")) {
            int level = 0;
            // The range only brings the number into an int; the next check picks out the real
            // levels. A zoom of 5 passes here and is refused there. That message lists the levels
            // by hand and has to follow kZoomLevels.
            if (!wholeNumber(*zoom, "view.zoom", 1, kZoomLevels.back(), level))
                return false;
            if (!IsZoomLevel(level))
                return fail(*zoom, "view.zoom", "must be one of the zoom levels 1, 2, 3, 4, 6 or 8");
            out.zoom = level;
        }
        return optionalFlag(*value, "grid", "view", out.grid) &&
               optionalFlag(*value, "paletteColours", "view", out.paletteColours);
    }

    ProjectProblem problem_;
};

}  // namespace

// Adds the closing full stop itself, so messages are written without one. The field part is left
// out when the problem concerns the file as a whole.
std::string ProjectProblem::Describe() const
{
    std::string where = "Line " + std::to_string(line);
    if (!field.empty())
        where += ", field \"" + field + "\"";
    return where + ": " + message + ".";
}

ProjectRead ReadProject(std::string_view text)
{
    const JsonParse parsed = ParseJson(text);
    // Text that is not valid JSON has no field to name, so only the parser's line and message are
    // passed on.
    if (!parsed.value)
        return {std::nullopt, {parsed.error.line, "", parsed.error.message}};
    return Reader().Run(*parsed.value);
}

}  // namespace quil
