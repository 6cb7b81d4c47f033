// Full redraw and clear of the largest map and a paint drag across one of
// its rows, each beside a memcpy of the same number of pixel bytes for
// scale; the redraw and the clear also report their time in such memcpys,
// measured in the same run.

#include "BenchMaps.h"
#include "window/EditorState.h"
#include "app/SetEditorEnabled.h"
#include "app/frmMain.h"
#include "platform/PictureArea.h"
#include "tilemap/MapDrawing.h"
#include "tilemap/MapGeometry.h"
#include "tileset/ColorMode.h"

#include <QApplication>
#include <QComboBox>
#include <QMouseEvent>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <memory>
#include <vector>

namespace {

constexpr int kMapCells = 64;
constexpr int kTileSetPixels = 256;  // 1024 tiles
constexpr std::size_t kPixelBytes = 4;

// A window with a patterned 1024-tile set and a 64 x 64 map whose entries
// use every tile, palette and flip, so every copy path is taken.
std::unique_ptr<quil::frmMain> MakeLargeMapWindow()
{
    auto form = std::make_unique<quil::frmMain>();
    form->picTileSet->setPicture(quil::bench::PatternedTileSet(kTileSetPixels));
    quil::SetEditorEnabled(*form, true);
    quil::bench::SetEveryLookMap(*form, kMapCells);
    return form;
}

// The time of one pass, measured from `start`, as a number of memcpys of
// the map's pixel bytes.
void ReportMemcpys(benchmark::State& state, const QImage& map, std::chrono::steady_clock::time_point start)
{
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    const auto bytes = static_cast<std::size_t>(map.sizeInBytes());
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes));
    state.counters["memcpys"] = took.count() / static_cast<double>(state.iterations()) / quil::bench::MemcpySeconds(bytes);
}

void BM_DrawTileMap64x64(benchmark::State& state)
{
    const auto form = MakeLargeMapWindow();
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        quil::DrawTileMap(*form, true);
        benchmark::DoNotOptimize(form->picTileMap->image().constBits());
    }
    ReportMemcpys(state, form->picTileMap->image(), start);
}
BENCHMARK(BM_DrawTileMap64x64)->Unit(benchmark::kMicrosecond);

// Clear Map without its question: every cell becomes tile 0.
void BM_ClearTileMap64x64(benchmark::State& state)
{
    const auto form = MakeLargeMapWindow();
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        form->State.SkipClearConfirm = true;
        quil::ClearTileMap(form->TileSets(), false);
        benchmark::DoNotOptimize(form->picTileMap->image().constBits());
    }
    if (form->State.TileMapBytes() != std::vector<std::uint8_t>(kMapCells * kMapCells * 2))
        state.SkipWithError("the clear left entries behind");
    ReportMemcpys(state, form->picTileMap->image(), start);
}
BENCHMARK(BM_ClearTileMap64x64)->Unit(benchmark::kMicrosecond);

// 64 mouse moves with the left button held, one per cell of the top row,
// delivered to the map picture as real mouse events.
void BM_PaintDragAcrossRow(benchmark::State& state)
{
    const auto form = MakeLargeMapWindow();
    form->cmbPal->setCurrentIndex(0);
    for (auto _ : state) {
        for (int column = 0; column < kMapCells; ++column) {
            const QPointF at(column * quil::kCellPixels + 3, 3);
            QMouseEvent move(QEvent::MouseMove, at, form->picTileMap->mapToGlobal(at), Qt::NoButton,
                             Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(form->picTileMap, &move);
        }
        benchmark::DoNotOptimize(form->State.TileMapBytes().data());
    }
    // The brush is tile 0 with palette 0 and no flip: the whole top row must be painted.
    const auto& bytes = form->State.TileMapBytes();
    if (std::any_of(bytes.begin(), bytes.begin() + 2 * kMapCells, [](std::uint8_t b) { return b != 0; }))
        state.SkipWithError("the drag did not paint the row");
    state.SetBytesProcessed(state.iterations() * kMapCells * quil::kCellPixels * quil::kCellPixels * kPixelBytes);
}
BENCHMARK(BM_PaintDragAcrossRow)->Unit(benchmark::kMicrosecond);

void BM_MemcpyPixelBytes(benchmark::State& state)
{
    const auto size = static_cast<std::size_t>(state.range(0));
    std::vector<char> from(size, 1);
    std::vector<char> to(size);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), size);
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(size));
}
// The pixel bytes of the full map and of the 64 painted cells.
BENCHMARK(BM_MemcpyPixelBytes)
    ->Arg(kMapCells * kMapCells * 64 * kPixelBytes)
    ->Arg(kMapCells * 64 * kPixelBytes)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
