/*
 * Writes a project as JSON text laid out by hand, so that members stand in the order they are
 * added and small objects stay on one line. WriteProject chooses version 1 for a single plain
 * layer and version 2 for a scene. Both collect their members in an ObjectText, which expects
 * values that are already JSON. Several fields at their defaults are left out, and the reader
 * fills them in again.
 */
#include "project/ProjectWriter.h"

#include "project/ProjectLayers.h"

#include <nlohmann/json.hpp>

namespace quil {

namespace {

using Json = nlohmann::json;

// One value as JSON text: strings escaped by the library.
std::string Value(const Json& value) { return value.dump(-1, ' ', false, Json::error_handler_t::replace); }

// The names must match kModeNames in ProjectReader.cpp, which compares them exactly.
const char* ModeName(Project::ColourMode mode)
{
    switch (mode) {
    case Project::ColourMode::EightBpp: return "8bpp";
    case Project::ColourMode::EightBppText: return "8bpp-text";
    case Project::ColourMode::FourBpp: break;
    }
    return "4bpp";
}

// Members of one object, one per line, commas between.
class ObjectText {
public:
    explicit ObjectText(std::string indent) : indent_(std::move(indent)) {}
    // Only the name is escaped here; value goes in as it stands, so strings must pass through
    // Value() first.
    void Add(const std::string& name, const std::string& value)
    {
        text_ += (text_.empty() ? "" : ",\n") + indent_ + "  " + Value(name) + ": " + value;
    }
    // The opening brace gets no indent because it follows a member's name or an indent the list
    // has written.
    std::string Close() const { return text_.empty() ? "{}" : "{\n" + text_ + "\n" + indent_ + "}"; }
    bool Empty() const { return text_.empty(); }

private:
    std::string indent_;
    std::string text_;
};

// Items of a list, one per line.
std::string ListText(const std::vector<std::string>& items, const std::string& indent)
{
    // Only the first line of an item is indented here; an item of several lines must bring the
    // indent of the others itself.
    std::string list = "[";
    for (std::size_t i = 0; i < items.size(); ++i)
        list += std::string(i == 0 ? "\n" : ",\n") + indent + "  " + items[i];
    return list + "\n" + indent + "]";
}

std::string MapSizeText(const Project::MapSize& size)
{
    return "{\"width\": " + std::to_string(size.width) + ", \"height\": " + std::to_string(size.height) + "}";
}

// The files, mode, size and order of a layer, as both versions keep them.
void AddLayerFiles(ObjectText& object, const Project::Layer& layer)
{
    if (layer.tileSet) object.Add("tileSet", Value(*layer.tileSet));
    if (layer.map) object.Add("map", Value(*layer.map));
    object.Add("mode", Value(ModeName(layer.mode)));
}

// Kept apart from AddLayerFiles so that a scene's layer can put its priority, scroll and
// visibility in between.
void AddLayerShape(ObjectText& object, const Project::Layer& layer)
{
    if (layer.mapSize) object.Add("mapSize", MapSizeText(*layer.mapSize));
    if (layer.screenblockOrder) object.Add("screenblockOrder", "true");
}

std::string LayerText(const Project::Layer& layer)
{
    // Four spaces match the two of the list plus the two ListText adds, so the closing brace lines
    // up.
    ObjectText object("    ");
    if (!layer.name.empty()) object.Add("name", Value(layer.name));
    AddLayerFiles(object, layer);
    // Written even when 0, because the reader's default is the BG number: BG2 with priority 0
    // would otherwise come back with 2.
    object.Add("priority", std::to_string(layer.priority));
    // One offset other than 0 writes both, as the reader takes only a pair.
    if (layer.scrollX != 0 || layer.scrollY != 0)
        object.Add("scroll", "[" + std::to_string(layer.scrollX) + ", " + std::to_string(layer.scrollY) + "]");
    if (!layer.visible) object.Add("visible", "false");
    AddLayerShape(object, layer);
    return object.Close();
}

void AddPalettes(ObjectText& root, const std::vector<Project::Palette>& palettes)
{
    if (palettes.empty())
        return;
    std::vector<std::string> items;
    for (const Project::Palette& palette : palettes)
        items.push_back("{\"file\": " + Value(palette.file) + ", \"bank\": " + std::to_string(palette.bank) + "}");
    root.Add("palettes", ListText(items, "  "));
}

void AddView(ObjectText& root, const Project::View& shown)
{
    ObjectText view("  ");
    if (shown.zoom) view.Add("zoom", std::to_string(*shown.zoom));
    if (shown.grid) view.Add("grid", Value(*shown.grid));
    if (shown.paletteColours) view.Add("paletteColours", Value(*shown.paletteColours));
    // A flag set to false is still written; the view is left out only when nothing in it is set.
    if (!view.Empty()) root.Add("view", view.Close());
}

std::string OneLayerText(const Project& project, const Project::Layer& layer)
{
    ObjectText root("");
    root.Add("version", "1");
    if (layer.tileSet) root.Add("tileSet", Value(*layer.tileSet));
    if (layer.map) root.Add("map", Value(*layer.map));
    AddPalettes(root, project.palettes);
    root.Add("mode", Value(ModeName(layer.mode)));
    AddLayerShape(root, layer);
    AddView(root, project.view);
    return root.Close() + "\n";
}

std::string SceneText(const Project& project)
{
    ObjectText root("");
    root.Add("version", "2");
    std::vector<std::string> layers;
    for (const Project::Layer& layer : project.layers)
        layers.push_back(LayerText(layer));
    root.Add("layers", ListText(layers, "  "));
    root.Add("activeLayer", std::to_string(project.activeLayer));
    AddPalettes(root, project.palettes);
    AddView(root, project.view);
    return root.Close() + "\n";
}

}  // namespace

std::string WriteProject(const Project& project)
{
    if (project.layers.empty())
        return OneLayerText(project, LayerOfFields(project));
    // A lone layer with a name or a scroll fails this test and stays a scene, as version 1 has no
    // place for either.
    if (project.layers.size() == 1 && IsPlainLayer(project.layers.front()))
        return OneLayerText(project, project.layers.front());
    return SceneText(project);
}

}  // namespace quil
