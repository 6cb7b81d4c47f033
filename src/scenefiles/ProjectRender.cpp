/*
 * Renders a project file to PNG bytes and parses the two texts that choose the picture, its size
 * and its layers. RenderProject reads the file, builds the scene relative to the file's folder,
 * applies the layer choice, then composes and encodes. An unreadable project or an absent layer
 * stops it with a failure; files the scene had to leave out travel beside the picture as problems.
 */
#include "scenefiles/ProjectRender.h"

#include "convert/PngWriter.h"
#include "files/RegularFile.h"
#include "project/LinedJson.h"
#include "project/ProjectReader.h"
#include "scene/SceneComposition.h"
#include "scenefiles/SceneFiles.h"

#include <algorithm>
#include <charconv>
#include <filesystem>

namespace quil {

namespace {

// A whole number of decimal digits only, from low to high.
std::optional<int> NumberNamed(std::string_view text, int low, int high)
{
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars takes a minus sign, so "-0" would pass as 0 without the test of the first
    // character; empty text is ruled out before front() is called. "12a" fails because end stops
    // at the a.
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || text.front() == '-' ||
        value < low || value > high)
        return std::nullopt;
    return value;
}

ProjectRender Failed(std::string failure)
{
    return {{}, std::move(failure), {}, {}};
}

// The listed layers shown, every other one hidden; the first BG number the
// scene lacks, if any.
std::optional<int> ShowOnly(Scene& scene, const std::vector<int>& bgs)
{
    // Every number is looked up before any layer changes, so a failure leaves the scene as it was.
    for (const int bg : bgs)
        if (scene.layerOfBg(bg) == nullptr)
            return bg;
    for (int i = 0; i < scene.layerCount(); ++i) {
        Layer& layer = scene.layer(i);
        layer.properties.visible = std::find(bgs.begin(), bgs.end(), layer.bg) != bgs.end();
    }
    return std::nullopt;
}

}  // namespace

std::optional<ScreenSize> ScreenSizeNamed(std::string_view text)
{
    const std::size_t by = text.find('x');
    if (by == std::string_view::npos)
        return std::nullopt;
    const std::optional<int> width = NumberNamed(text.substr(0, by), 1, kLargestRenderSide);
    // In "240x160x2" this part is "160x2", which NumberNamed refuses because parsing stops at the
    // x.
    const std::optional<int> height = NumberNamed(text.substr(by + 1), 1, kLargestRenderSide);
    if (!width || !height)
        return std::nullopt;
    return ScreenSize{*width, *height};
}

std::optional<std::vector<int>> LayerListNamed(std::string_view text)
{
    std::vector<int> bgs;
    while (true) {
        const std::size_t comma = text.find(',');
        // Without a comma substr takes all that is left. "0,2" gives 0, then 2; "0," leaves empty
        // text, which is refused.
        const std::optional<int> bg = NumberNamed(text.substr(0, comma), 0, kMostLayers - 1);
        if (!bg || std::find(bgs.begin(), bgs.end(), *bg) != bgs.end())
            return std::nullopt;
        bgs.push_back(*bg);
        if (comma == std::string_view::npos)
            return bgs;
        text.remove_prefix(comma + 1);
    }
}

ProjectRender RenderProject(const std::string& projectPath, ScreenSize size,
                            const std::optional<std::vector<int>>& layers)
{
    const std::optional<RegularFile> file =
        ExaminePath(projectPath) == PathKind::Regular ? RegularFile::Open(projectPath) : std::nullopt;
    // One byte over the limit is asked for, so an oversized file doesn't look like one of exactly
    // kMaxJsonBytes.
    const std::optional<std::vector<std::uint8_t>> bytes = file ? file->ReadUpTo(kMaxJsonBytes + 1) : std::nullopt;
    if (!bytes)
        return Failed("\"" + projectPath + "\" can't be read.");
    const ProjectRead project =
        ReadProject(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
    if (!project.project)
        return Failed("\"" + projectPath + "\": " + project.problem.Describe());

    std::vector<std::string> warnings;
    for (const ProjectProblem& warning : project.warnings)
        warnings.push_back("\"" + projectPath + "\": " + warning.Describe());
    SceneRead read = ReadScene(*project.project, std::filesystem::path(projectPath).parent_path().string());
    if (layers) {
        // The scene is already read here, so its problems and the warnings go along with the
        // failure.
        if (const std::optional<int> missing = ShowOnly(read.scene, *layers))
            return {{}, "The project has no BG" + std::to_string(*missing) + " layer.", std::move(read.problems),
                    std::move(warnings)};
    }
    const std::vector<std::uint32_t> pixels = ComposeScene(read.scene, {0, 0, size.width, size.height});
    return {EncodePicturePng(size.width, size.height, pixels), {}, std::move(read.problems), std::move(warnings)};
}

}  // namespace quil
