/*
 * Builds the text of a project file from a Project. WriteProject adds the members to a root
 * ObjectText in a fixed order, which makes equal projects give equal text, and nests a second
 * ObjectText for the view. Version and mode are written every time; the other members appear only
 * when they hold something.
 */
#include "project/ProjectWriter.h"

#include <cstdio>

namespace quil {

namespace {

// A JSON string: quotes, backslashes and control characters escaped, every
// other byte (UTF-8 included) as it is.
std::string Quoted(const std::string& text)
{
    std::string out = "\"";
    for (const char c : text) {
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
                out += escaped;
            } else {
                out += c;
            }
        }
    }
    return out + "\"";
}

const char* ModeName(Project::ColourMode mode)
{
    switch (mode) {
    case Project::ColourMode::EightBpp: return "8bpp";
    case Project::ColourMode::EightBppText: return "8bpp-text";
    case Project::ColourMode::FourBpp: break;
    }
    return "4bpp";
}

const char* Flag(bool value) { return value ? "true" : "false"; }

// Members of one object, one per line, commas between.
class ObjectText {
public:
    explicit ObjectText(std::string indent) : indent_(std::move(indent)) {}
    // The value must already be JSON text, since only the name is quoted here. An empty text_
    // marks the first member, which gets no comma before it.
    void Add(const std::string& name, const std::string& value)
    {
        text_ += (text_.empty() ? "" : ",\n") + indent_ + "  " + Quoted(name) + ": " + value;
    }
    std::string Close() const { return text_.empty() ? "{}" : "{\n" + text_ + "\n" + indent_ + "}"; }
    bool Empty() const { return text_.empty(); }

private:
    std::string indent_;
    std::string text_;
};

}  // namespace

std::string WriteProject(const Project& project)
{
    ObjectText root("");
    root.Add("version", "1");
    if (project.tileSet) root.Add("tileSet", Quoted(*project.tileSet));
    if (project.map) root.Add("map", Quoted(*project.map));
    if (!project.palettes.empty()) {
        std::string list = "[";
        for (std::size_t i = 0; i < project.palettes.size(); ++i) {
            const Project::Palette& palette = project.palettes[i];
            list += std::string(i == 0 ? "\n" : ",\n") + "    {\"file\": " + Quoted(palette.file) +
                    ", \"bank\": " + std::to_string(palette.bank) + "}";
        }
        root.Add("palettes", list + "\n  ]");
    }
    root.Add("mode", Quoted(ModeName(project.mode)));
    if (project.mapSize) {
        root.Add("mapSize", "{\"width\": " + std::to_string(project.mapSize->width) +
                                ", \"height\": " + std::to_string(project.mapSize->height) + "}");
    }
    if (project.screenblockOrder) root.Add("screenblockOrder", Flag(true));
    // The indent is that of the line the object stands on: its members come out four spaces in and
    // its closing brace two.
    ObjectText view("  ");
    // The view's settings are optional values, so a grid set to false is still written and differs
    // from one never set.
    if (project.view.zoom) view.Add("zoom", std::to_string(*project.view.zoom));
    if (project.view.grid) view.Add("grid", Flag(*project.view.grid));
    if (project.view.paletteColours) view.Add("paletteColours", Flag(*project.view.paletteColours));
    if (!view.Empty()) root.Add("view", view.Close());
    return root.Close() + "\n";
}

}  // namespace quil
