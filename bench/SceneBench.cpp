// The composition of a scene of 64 x 64-cell 4BPP layers: the whole
// 512 x 512-pixel area and one cell's 8 x 8 pixels (what a paint stroke's
// move redraws), with one layer shown and with four; done once, and with a
// composer kept from one call to the next as the window keeps one. FourLayersVsOne
// composes both scenes in turn within one run and reports four layers'
// best time over one layer's (the goals: at most 4 for the whole area, at
// most 2 for a cell).
#include <benchmark/benchmark.h>

#include "BestTime.h"
#include "SceneSamples.h"
#include "scene/SceneComposer.h"
#include "scene/SceneComposition.h"

#include <functional>
#include <vector>

namespace {

constexpr int kCells = 64;
const quil::ScreenRect kWholeArea{0, 0, kCells * 8, kCells * 8};
const quil::ScreenRect kOneCell{200, 136, 8, 8};

// BG0 to BG3 at priorities 0 to 3, each its own tile set of 512 tiles with
// a third of its pixels transparent, entries in every bank.
quil::Scene LayeredScene(int layers)
{
    quil::Scene scene;
    for (int bg = 0; bg < layers; ++bg) {
        quil::Layer layer;
        layer.bg = bg;
        layer.properties.priority = bg;
        layer.tiles = quil::test::IndexedTiles(32, 16, 16, 40u + static_cast<std::uint32_t>(bg));
        layer.map.replace(quil::test::RandomMapBytes(quil::ColourMode::FourBpp, kCells, kCells, 512,
                                                     90u + static_cast<std::uint32_t>(bg)),
                          kCells, kCells);
        if (bg == 0)
            scene.layer(0) = std::move(layer);
        else
            scene.insertLayer(std::move(layer));
    }
    return scene;
}

const quil::Scene& SceneOf(int layers)
{
    static const quil::Scene one = LayeredScene(1);
    static const quil::Scene four = LayeredScene(4);
    return layers == 1 ? one : four;
}

const quil::ScreenRect& AreaOf(int whole)
{
    return whole ? kWholeArea : kOneCell;
}

void Compose(benchmark::State& state)
{
    const quil::Scene& scene = SceneOf(static_cast<int>(state.range(0)));
    const quil::ScreenRect& area = AreaOf(static_cast<int>(state.range(1)));
    for (auto _ : state)
        benchmark::DoNotOptimize(quil::ComposeScene(scene, area).data());
    state.SetItemsProcessed(state.iterations() * area.width * area.height);
}
BENCHMARK(Compose)->ArgNames({"layers", "whole"})->Args({1, 1})->Args({4, 1})->Args({1, 0})->Args({4, 0})
    ->Unit(benchmark::kMicrosecond);

void ComposeKept(benchmark::State& state)
{
    const quil::Scene& scene = SceneOf(static_cast<int>(state.range(0)));
    const quil::ScreenRect& area = AreaOf(static_cast<int>(state.range(1)));
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(area.width) * static_cast<std::size_t>(area.height));
    quil::SceneComposer composer;
    for (auto _ : state) {
        composer.compose(scene, area, {pixels.data(), area.width, area.height, area.width});
        benchmark::DoNotOptimize(pixels.data());
    }
    state.SetItemsProcessed(state.iterations() * area.width * area.height);
}
BENCHMARK(ComposeKept)->ArgNames({"layers", "whole"})->Args({1, 1})->Args({4, 1})->Args({1, 0})->Args({4, 0})
    ->Unit(benchmark::kMicrosecond);

// Each run composes the area a number of times with each scene, in turn, so
// that a busy machine slows both alike; the best of each is kept.
void FourLayersVsOne(benchmark::State& state)
{
    const quil::ScreenRect& area = AreaOf(static_cast<int>(state.range(0)));
    const int repeats = state.range(0) ? 1 : 200;
    double oneBest = 1e9;
    double fourBest = 1e9;
    const auto composeWith = [&](int layers) {
        return [&, layers] {
            for (int i = 0; i < repeats; ++i)
                benchmark::DoNotOptimize(quil::ComposeScene(SceneOf(layers), area).data());
            return true;
        };
    };
    bool fourFirst = false;
    for (auto _ : state) {
        const std::function<bool()> one = [&] { return quil::bench::TimedBest(oneBest, composeWith(1)); };
        const std::function<bool()> four = [&] { return quil::bench::TimedBest(fourBest, composeWith(4)); };
        (fourFirst ? four : one)();
        (fourFirst ? one : four)();
        fourFirst = !fourFirst;
    }
    state.counters["one_layer_us"] = oneBest * 1e6 / repeats;
    state.counters["four_layers_us"] = fourBest * 1e6 / repeats;
    state.counters["vs_one_layer"] = fourBest / oneBest;
}
BENCHMARK(FourLayersVsOne)->ArgNames({"whole"})->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace
