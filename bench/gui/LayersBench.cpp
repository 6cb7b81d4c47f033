// A paint drag and a full redraw on a 64 x 64 active layer, alone and with
// three more 64 x 64 layers shown and composed with it. Each composed
// benchmark also reports its time as a multiple of the same pass with one
// layer, measured in the same run ("times_one_layer"). One layer is drawn
// from the tile set's cells as the window always did; the palette colours
// view and one layer through the composition are shown beside it.

#include "BenchMaps.h"
#include "app/SetEditorEnabled.h"
#include "app/frmMain.h"
#include "layers/LayerMaking.h"
#include "platform/PictureArea.h"
#include "tilemap/MapDrawing.h"
#include "tilemap/MapGeometry.h"
#include "tileset/TilePicking.h"
#include "window/PaletteColours.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QMouseEvent>

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <memory>

namespace {

constexpr int kMapCells = 64;
constexpr int kTileSetPixels = 256;  // 1024 tiles
constexpr int kLayers = 4;

// The pattern as colour indices: every pixel's index differs from its
// neighbours', index 0 (transparent) among them.
quil::IndexedImage IndexedPattern()
{
    quil::IndexedImage image{kTileSetPixels, kTileSetPixels, {}, {}};
    image.indices.resize(static_cast<std::size_t>(kTileSetPixels) * kTileSetPixels);
    for (int y = 0; y < kTileSetPixels; ++y)
        for (int x = 0; x < kTileSetPixels; ++x)
            image.indices[static_cast<std::size_t>(y) * kTileSetPixels + static_cast<std::size_t>(x)] =
                static_cast<std::uint8_t>((x * 7 + y * 3) & 0xff);
    for (int i = 0; i < quil::kPaletteColours; ++i)
        image.colourTable.colours[static_cast<std::size_t>(i)] = qRgb(i, 255 - i, (i * 5) & 0xff);
    return image;
}

// The active layer on an indexed 1024-tile set and a map using every tile,
// palette and flip; with `layers` > 1 the others have the same tile set and
// a map of their own, all shown.
std::unique_ptr<quil::frmMain> MakeWindow(int layers)
{
    auto form = std::make_unique<quil::frmMain>();
    const QImage picture = quil::bench::PatternedTileSet(kTileSetPixels);
    form->State.TileSetPath = QStringLiteral("pattern.png");
    form->picTileSet->setPicture(picture);
    form->Palette->setTileSet(IndexedPattern(), picture);
    quil::SetEditorEnabled(*form, true);
    quil::bench::SetEveryLookMap(*form, kMapCells);
    for (int added = 1; added < layers; ++added) {
        quil::AddEmptyLayer(*form);
        quil::bench::SetEveryLookMap(*form, kMapCells);
        form->scene.active().tiles = form->scene.layer(0).tiles;
        form->scene.active().properties.scrollX = added * 8;
    }
    form->scene.setActive(0);
    form->mnuShowAllLayers->setChecked(layers > 1);
    quil::DrawTileMap(*form, true);
    // Shown, so that a move's repaint is part of it.
    form->resize(1200, 900);
    form->show();
    QApplication::processEvents();
    return form;
}

// 64 mouse moves with the left button held, one per cell of the top row,
// delivered to the map picture as real mouse events, and with `repaint`
// each repainted before the next. Each drag paints with another tile than
// the last, so that every move changes its cell.
void Drag(quil::frmMain& form, bool repaint)
{
    static int tile = 0;
    tile = (tile + 1) % 2;
    quil::picTileSet_MouseDown(form.TileSets(), 1, 0, tile * quil::kCellPixels, 0);
    for (int column = 0; column < kMapCells; ++column) {
        const QPointF at(column * quil::kCellPixels + 3, 3);
        QMouseEvent move(QEvent::MouseMove, at, form.picTileMap->mapToGlobal(at), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(form.picTileMap, &move);
        if (repaint)
            QApplication::processEvents();
    }
}

void PaintDrag(quil::frmMain& form)
{
    Drag(form, false);
}

void PaintDragRepainted(quil::frmMain& form)
{
    Drag(form, true);
}

void FullRedraw(quil::frmMain& form)
{
    quil::DrawTileMap(form, true);
}

double BestSeconds(quil::frmMain& form, const std::function<void(quil::frmMain&)>& pass)
{
    double best = 1e9;
    for (int round = 0; round < 20; ++round) {
        const auto start = std::chrono::steady_clock::now();
        pass(form);
        best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    return best;
}

void Run(benchmark::State& state, int layers, void (*pass)(quil::frmMain&))
{
    const auto form = MakeWindow(layers);
    for (auto _ : state) {
        pass(*form);
        benchmark::DoNotOptimize(form->picTileMap->image().constBits());
    }
    if (layers > 1) {
        const auto alone = MakeWindow(1);
        state.counters["times_one_layer"] = BestSeconds(*form, pass) / BestSeconds(*alone, pass);
    }
}

void BM_PaintDragOneLayer(benchmark::State& state) { Run(state, 1, PaintDrag); }
void BM_PaintDragFourLayersShown(benchmark::State& state) { Run(state, kLayers, PaintDrag); }
void BM_PaintDragRepaintedOneLayer(benchmark::State& state) { Run(state, 1, PaintDragRepainted); }
void BM_PaintDragRepaintedFourLayersShown(benchmark::State& state) { Run(state, kLayers, PaintDragRepainted); }
void BM_FullRedrawOneLayer(benchmark::State& state) { Run(state, 1, FullRedraw); }
void BM_FullRedrawFourLayersComposed(benchmark::State& state) { Run(state, kLayers, FullRedraw); }
void BM_FullRedrawOneLayerPaletteColours(benchmark::State& state)
{
    const auto form = MakeWindow(1);
    form->mnuPaletteColours->trigger();
    for (auto _ : state) {
        FullRedraw(*form);
        benchmark::DoNotOptimize(form->picTileMap->image().constBits());
    }
}
BENCHMARK(BM_FullRedrawOneLayerPaletteColours)->Unit(benchmark::kMicrosecond);

// The active layer alone through the composition: three layers hidden.
void BM_FullRedrawOneOfFourLayersShown(benchmark::State& state)
{
    const auto form = MakeWindow(kLayers);
    for (int i = 1; i < kLayers; ++i)
        form->scene.layer(i).properties.visible = false;
    for (auto _ : state) {
        FullRedraw(*form);
        benchmark::DoNotOptimize(form->picTileMap->image().constBits());
    }
}
BENCHMARK(BM_FullRedrawOneOfFourLayersShown)->Unit(benchmark::kMicrosecond);


BENCHMARK(BM_PaintDragOneLayer)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PaintDragFourLayersShown)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PaintDragRepaintedOneLayer)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PaintDragRepaintedFourLayersShown)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FullRedrawOneLayer)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FullRedrawFourLayersComposed)->Unit(benchmark::kMicrosecond);

}  // namespace
