/*
 * Builds a Scene from a parsed project, loading the map, tile set and palette files it names.
 * ReadScene makes one SceneReading and has it read the described layers in BG order, then sets the
 * active layer, then loads the palettes. Bad values and unreadable files don't stop the reading: a
 * default or an empty part takes their place, or a palette is skipped, and a line naming the field
 * goes into one shared list, which ReadScene takes at the end.
 */
#include "scenefiles/SceneFiles.h"

#include "files/RegularFile.h"
#include "palette/PaletteFile.h"
#include "project/ProjectLayers.h"
#include "scenefiles/LayerMapFile.h"
#include "scenefiles/ProjectColourMode.h"

#include <filesystem>
#include <map>
#include <utility>

namespace quil {

namespace {

// A map without a file is as the window makes one: zero entries.
constexpr MapSize kNewMapSize{30, 20};

bool InRange(int value, int highest)
{
    return value >= 0 && value <= highest;
}

// "tileSet" of a project's one layer, "layers[1].tileSet" of a scene's.
std::string FieldOf(const std::string& layer, const std::string& name)
{
    return layer.empty() ? name : layer + "." + name;
}

// Serves one project from start to end, since the tile sets it has read and the problems it has
// met carry over between layers. The reader is held by reference and must outlive it.
class SceneReading {
public:
    SceneReading(const std::string& folder, const TileSetReader& readTileSet)
        : folder_(folder), readTileSet_(readTileSet)
    {
    }

    Layer layer(const Project::Layer& described, int bg, const std::string& field)
    {
        Layer layer;
        layer.bg = bg;
        layer.properties = properties(described, bg, field);
        const ColourMode mode = ColourModeOf(described.mode);
        if (described.tileSet)
            layer.tiles = tileSet(*described.tileSet, mode, FieldOf(field, "tileSet"));
        const std::optional<MapSize> size = mapSize(described, FieldOf(field, "mapSize"));
        // Done before the map file is tried, so a layer with no file, or a refused one, still has
        // a map of the right mode, at the given size or 30 x 20.
        layer.map.reset(mode, size.value_or(kNewMapSize).width, size.value_or(kNewMapSize).height);
        if (described.map) {
            // size goes in still optional: passing the 30 x 20 default would keep the file's
            // length from telling the size.
            MapFileRead read = ReadLayerMapFile(resolved(*described.map), mode, size, described.screenblockOrder);
            if (read.map)
                layer.map = std::move(*read.map);
            else
                note(FieldOf(field, "map"), *described.map, read.problem);
        }
        // A map read from a file was given this order before its bytes were opened; the empty one
        // from reset gets it here.
        layer.map.setScreenblockOrder(described.screenblockOrder);
        return layer;
    }

    void palette(PaletteBanks& banks, const Project::Palette& palette, const std::string& field)
    {
        if (!InRange(palette.bank, kBanks - 1)) {
            note(field + ".bank", "", "must be 0 to 15; the palette is left out.");
            return;
        }
        const std::string path = resolved(palette.file);
        const std::optional<RegularFile> file =
            ExaminePath(path) == PathKind::Regular ? RegularFile::Open(path) : std::nullopt;
        const auto limit = static_cast<std::size_t>(kMaxPaletteFileBytes);
        const std::optional<std::vector<std::uint8_t>> bytes = file ? file->ReadUpTo(limit + 1) : std::nullopt;
        // Reading one byte past the limit is what tells a file that is too large from one of
        // exactly the limit.
        if (!bytes || bytes->size() > limit) {
            note(field + ".file", palette.file, bytes ? "The file is too large to be a palette." : "The file can't be read.");
            return;
        }
        const PaletteRead read = ReadPaletteFile(*bytes, std::filesystem::path(path).filename().string());
        if (read.problem) {
            note(field + ".file", palette.file, Describe(*read.problem));
            return;
        }
        banks.load(read.palette, palette.bank, path);
    }

    // "layers[1].tileSet "box.png": There is no such file."
    void note(const std::string& field, const std::string& file, const std::string& problem)
    {
        problems_.push_back(field + (file.empty() ? "" : " \"" + file + "\"") + ": " + problem);
    }

    std::vector<std::string> takeProblems() { return std::move(problems_); }

private:
    LayerProperties properties(const Project::Layer& described, int bg, const std::string& field)
    {
        LayerProperties properties{described.name, described.priority, described.scrollX, described.scrollY,
                                   described.visible};
        // bg is below kMostLayers when ReadScene gets here, so it is itself a valid priority.
        if (!InRange(properties.priority, kLowestPriority)) {
            note(FieldOf(field, "priority"), "", "must be 0 to 3; the BG number is taken.");
            properties.priority = bg;
        }
        // One bad value resets both: 600 and 20 become 0 and 0.
        if (!InRange(properties.scrollX, kMostScroll) || !InRange(properties.scrollY, kMostScroll)) {
            note(FieldOf(field, "scroll"), "", "must be 0 to 511 each way; 0 is taken.");
            properties.scrollX = 0;
            properties.scrollY = 0;
        }
        return properties;
    }

    std::optional<MapSize> mapSize(const Project::Layer& described, const std::string& field)
    {
        if (!described.mapSize)
            return std::nullopt;
        const auto fits = [](int cells) { return cells >= kProjectSmallestMap && cells <= kProjectLargestMap; };
        if (!fits(described.mapSize->width) || !fits(described.mapSize->height)) {
            note(field, "", "must be 8 to 64 cells each way; the map file's length tells it instead.");
            return std::nullopt;
        }
        return MapSize{described.mapSize->width, described.mapSize->height};
    }

    // Layers naming one file in one mode share its tile set.
    std::shared_ptr<TileSet> tileSet(const std::string& file, ColourMode mode, const std::string& field)
    {
        const std::string path = resolved(file);
        // The first request inserts a null pointer, which the reference then fills. A failed read
        // stores an empty set too, so later layers naming the same file and mode share it, and the
        // problem is noted once, under the first layer's field.
        auto& known = tileSets_[{path, mode}];
        if (!known) {
            TileSetRead read = readTileSet_(path, mode);
            if (!read.tiles)
                note(field, file, read.problem);
            known = read.tiles ? std::move(read.tiles) : std::make_shared<TileSet>();
        }
        return known;
    }

    // An absolute file replaces the folder. The path isn't normalised, so "a.png" and "./a.png"
    // count as two tile sets.
    std::string resolved(const std::string& file) const { return (std::filesystem::path(folder_) / file).string(); }

    std::string folder_;
    const TileSetReader& readTileSet_;
    std::map<std::pair<std::string, ColourMode>, std::shared_ptr<TileSet>> tileSets_;
    std::vector<std::string> problems_;
};

}  // namespace

SceneRead ReadScene(const Project& project, const std::string& folder, const TileSetReader& readTileSet)
{
    SceneReading reading(folder, readTileSet);
    SceneRead read;
    const bool oneLayer = project.layers.empty();
    const std::vector<Project::Layer> layers = oneLayer ? std::vector{LayerOfFields(project)} : project.layers;
    for (std::size_t bg = 0; bg < layers.size(); ++bg) {
        const std::string field = oneLayer ? std::string() : "layers[" + std::to_string(bg) + "]";
        if (static_cast<int>(bg) >= kMostLayers) {
            reading.note(field, "", "a scene has at most four layers; this one is left out.");
            continue;
        }
        Layer layer = reading.layer(layers[bg], static_cast<int>(bg), field);
        // A new scene already holds BG0, and insertLayer refuses a taken number, so the first
        // layer replaces it. Later numbers are free and below four, so the scene has room for
        // them.
        if (bg == 0)
            read.scene.layer(0) = std::move(layer);
        else
            read.scene.insertLayer(std::move(layer));
    }
    // Set once the layers are in, as until then the place may not exist yet.
    read.scene.setActive(project.activeLayer);
    for (std::size_t i = 0; i < project.palettes.size(); ++i)
        reading.palette(read.scene.palette(), project.palettes[i], "palettes[" + std::to_string(i) + "]");
    read.problems = reading.takeProblems();
    return read;
}

}  // namespace quil
