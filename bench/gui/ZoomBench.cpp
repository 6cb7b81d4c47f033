// The map viewport at zoom 8 beside the same work at actual size: a repaint
// of what the viewport shows, a paint drag across the map's top row, a
// scroll step and a zoom step, on a shown 64 x 64 map (4096 x 4096 pixels
// on screen at zoom 8). Each event is followed by the repaint it causes.

#include "BenchMaps.h"
#include "app/SetEditorEnabled.h"
#include "app/ViewZoom.h"
#include "app/frmMain.h"
#include "platform/PictureArea.h"
#include "platform/ScrollBar.h"
#include "tilemap/MapDrawing.h"
#include "tilemap/MapGeometry.h"
#include "view/ZoomLevels.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QMouseEvent>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int kMapCells = 64;

std::unique_ptr<quil::frmMain> MakeShownMapWindow(int zoom)
{
    auto form = std::make_unique<quil::frmMain>();
    form->picTileSet->setPicture(quil::bench::PatternedTileSet(256));
    quil::SetEditorEnabled(*form, true);
    form->Map().resize(kMapCells, kMapCells);
    auto& bytes = form->State.TileMapBytes();
    bytes.assign(kMapCells * kMapCells * 2, 0);
    for (std::size_t k = 0; k < bytes.size() / 2; ++k)
        bytes[2 * k] = static_cast<std::uint8_t>(k);
    quil::DrawTileMap(*form, true);
    form->show();
    QApplication::processEvents();
    quil::SetViewZoom(*form, zoom);
    form->mnuShowGrid->setChecked(true);
    form->cmbPal->setCurrentIndex(0);
    return form;
}

int ZoomOf(const benchmark::State& state)
{
    return static_cast<int>(state.range(0));
}

void BM_RepaintMapViewport(benchmark::State& state)
{
    const auto form = MakeShownMapWindow(ZoomOf(state));
    for (auto _ : state)
        form->picTileMap->repaint();
}
BENCHMARK(BM_RepaintMapViewport)->Arg(1)->Arg(8)->Unit(benchmark::kMicrosecond);

// 64 moves with the left button held, one per cell of the top row, each
// painted and shown; at zoom 8 most of the row lies outside the viewport.
void BM_PaintDragAcrossRowShown(benchmark::State& state)
{
    const auto form = MakeShownMapWindow(ZoomOf(state));
    const int span = quil::kCellPixels * ZoomOf(state);
    for (auto _ : state) {
        for (int column = 0; column < kMapCells; ++column) {
            const QPointF at(column * span + 3, 3);
            QMouseEvent move(QEvent::MouseMove, at, form->picTileMap->mapToGlobal(at), Qt::NoButton,
                             Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(form->picTileMap, &move);
            form->picTileMap->repaint();
        }
    }
    if (form->State.TileMapBytes()[2 * (kMapCells - 1)] != 0)
        state.SkipWithError("the drag did not paint the row");
}
BENCHMARK(BM_PaintDragAcrossRowShown)->Arg(1)->Arg(8)->Unit(benchmark::kMicrosecond);

// One step down and one back up, each shown.
void BM_ScrollStepShown(benchmark::State& state)
{
    const auto form = MakeShownMapWindow(ZoomOf(state));
    form->VTMScroll->setValue(-10);
    for (auto _ : state) {
        form->VTMScroll->setValue(-11);
        form->picTMHold->repaint();
        form->VTMScroll->setValue(-10);
        form->picTMHold->repaint();
    }
}
BENCHMARK(BM_ScrollStepShown)->Arg(1)->Arg(8)->Unit(benchmark::kMicrosecond);

// To the level below and back, each shown: 2 -> 1 -> 2 beside 6 -> 8 -> 6.
void BM_ZoomStepShown(benchmark::State& state)
{
    const int zoom = ZoomOf(state);
    const int other = quil::ZoomStepped(zoom, zoom == 1 ? 1 : -1);
    const auto form = MakeShownMapWindow(zoom);
    for (auto _ : state) {
        quil::SetViewZoom(*form, other);
        form->picTMHold->repaint();
        quil::SetViewZoom(*form, zoom);
        form->picTMHold->repaint();
    }
}
BENCHMARK(BM_ZoomStepShown)->Arg(1)->Arg(8)->Unit(benchmark::kMicrosecond);

}  // namespace
