// The map tools on a shown 64 x 64 map, each beside a full redraw: a fill
// of the whole map, a paste of 64 x 64 cells and one move of a stamp drag,
// each an edit with its undo step and the repaint of only the cells it
// changed. Also the repaint that follows a full redraw, in memcpys of the
// map's pixels.

#include "BenchMaps.h"
#include "app/SetEditorEnabled.h"
#include "map/BrushText.h"
#include "tilemap/MapEditor.h"
#include "tilemap/MapView.h"

#include <QApplication>
#include <QClipboard>
#include <QMouseEvent>

#include <memory>

namespace {

constexpr int kMapCells = 64;

std::unique_ptr<quil::frmMain> MakeShownMapWindow()
{
    auto form = std::make_unique<quil::frmMain>();
    form->picTileSet->setPicture(quil::bench::PatternedTileSet(256));
    quil::SetEditorEnabled(*form, true);
    quil::bench::SetEveryLookMap(*form, kMapCells);
    quil::DrawTileMap(*form, true);
    form->show();
    QApplication::processEvents();
    return form;
}

void SendMouse(quil::frmMain& form, QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons held,
               Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QMouseEvent event(type, at, form.picTileMap->mapToGlobal(at), button, held, modifiers);
    QApplication::sendEvent(form.picTileMap, &event);
}

void Click(quil::frmMain& form, QPointF at, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    SendMouse(form, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton, modifiers);
    SendMouse(form, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton, modifiers);
}

void BM_FullRedrawShown64x64(benchmark::State& state)
{
    const auto form = MakeShownMapWindow();
    for (auto _ : state) {
        quil::DrawTileMap(*form, true);
        form->picTileMap->repaint();
    }
}
BENCHMARK(BM_FullRedrawShown64x64)->Unit(benchmark::kMicrosecond);

// Only the repaint after each full redraw is timed.
void BM_RepaintAfterFullRedraw64x64(benchmark::State& state)
{
    const auto form = MakeShownMapWindow();
    double repaintSeconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        quil::DrawTileMap(*form, true);
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        form->picTileMap->repaint();
        repaintSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    const auto bytes = static_cast<std::size_t>(form->picTileMap->image().sizeInBytes());
    state.counters["memcpys"] =
        repaintSeconds / static_cast<double>(state.iterations()) / quil::bench::MemcpySeconds(bytes);
}
BENCHMARK(BM_RepaintAfterFullRedraw64x64)->Unit(benchmark::kMicrosecond);

// The map holds one entry everywhere and two tiles take turns, so every
// click fills all 4096 cells.
void BM_FillWholeMap64x64(benchmark::State& state)
{
    const auto form = MakeShownMapWindow();
    quil::ShowMapChange(*form, form->Map().clear(form->Map().bounds()));
    form->Editor->setTool(quil::MapEditor::ToolKind::Fill);
    std::uint16_t tile = 2;
    for (auto _ : state) {
        form->Editor->useBlockBrush(quil::Brush(2, 1, {tile, tile}));
        Click(*form, {3, 3});
        form->picTileMap->repaint();
        tile = tile == 2 ? 3 : 2;
    }
    if (form->Map().entryAt({63, 63}) != (tile == 2 ? 3 : 2))
        state.SkipWithError("the fill did not reach the last cell");
}
BENCHMARK(BM_FillWholeMap64x64)->Unit(benchmark::kMicrosecond);

void BM_Paste64x64(benchmark::State& state)
{
    const auto form = MakeShownMapWindow();
    std::uint16_t tile = 1;
    for (auto _ : state) {
        state.PauseTiming();
        const quil::Brush block(kMapCells, kMapCells, std::vector<std::uint16_t>(kMapCells * kMapCells, tile));
        QGuiApplication::clipboard()->setText(QString::fromStdString(quil::BrushToText(block, true)));
        form->Editor->paste();
        state.ResumeTiming();
        Click(*form, {0, 0});
        form->picTileMap->repaint();
        tile = tile == 1 ? 2 : 1;
    }
}
BENCHMARK(BM_Paste64x64)->Unit(benchmark::kMicrosecond);

// One move of a drag with a 4 x 4 stamp, from one cell to the next.
void BM_StampDragMove(benchmark::State& state)
{
    const auto form = MakeShownMapWindow();
    std::vector<std::uint16_t> entries(16);
    for (std::size_t i = 0; i < entries.size(); ++i)
        entries[i] = static_cast<std::uint16_t>(i + 1);
    form->Editor->useBlockBrush(quil::Brush(4, 4, entries));
    SendMouse(*form, QEvent::MouseButtonPress, {3, 3}, Qt::LeftButton, Qt::LeftButton);
    int column = 0;
    for (auto _ : state) {
        column = (column + 1) % (kMapCells - 4);
        SendMouse(*form, QEvent::MouseMove, {column * 8.0 + 3, 3}, Qt::NoButton, Qt::LeftButton);
        form->picTileMap->repaint();
    }
    SendMouse(*form, QEvent::MouseButtonRelease, {column * 8.0 + 3, 3}, Qt::LeftButton, Qt::NoButton);
}
BENCHMARK(BM_StampDragMove)->Unit(benchmark::kMicrosecond);

}  // namespace
