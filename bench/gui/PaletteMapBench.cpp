// Full redraw of the largest map with the palette colours view on, beside
// the same redraw with the view off, on a 1024-tile indexed tile set; and
// one colour edited, with everything that shows it redrawn.

#include "BenchMaps.h"
#include "app/SetEditorEnabled.h"
#include "app/PaletteWindowHostOfMain.h"
#include "app/frmMain.h"
#include "palette/IndexedImage.h"
#include "platform/PictureArea.h"
#include "tilemap/MapDrawing.h"
#include "tilemap/MapGeometry.h"
#include "tilemap/PaletteMapDrawing.h"
#include "window/PaletteColours.h"
#include "tileset/PaletteView.h"
#include "palettewindow/PaletteChange.h"
#include "palettewindow/PaletteStepNames.h"

#include <QAction>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int kMapCells = 64;
constexpr int kTileSetPixels = 256;

quil::IndexedImage IndexedTileSet()
{
    quil::IndexedImage tiles;
    tiles.width = kTileSetPixels;
    tiles.height = kTileSetPixels;
    tiles.indices.resize(static_cast<std::size_t>(kTileSetPixels) * kTileSetPixels);
    for (std::size_t i = 0; i < tiles.indices.size(); ++i) tiles.indices[i] = static_cast<std::uint8_t>(i * 7 + i / 256);
    for (int slot = 0; slot < quil::kPaletteColours; ++slot)
        tiles.colourTable.colours[static_cast<std::size_t>(slot)] = 0xff000000u | (slot * 0x010305u);
    tiles.colourTable.count = quil::kPaletteColours;
    return tiles;
}

// A window with the indexed tile set loaded and a 64 x 64 map whose entries
// use every tile, palette and flip.
std::unique_ptr<quil::frmMain> MakeWindow(bool paletteColours)
{
    auto form = std::make_unique<quil::frmMain>();
    const quil::IndexedImage tiles = IndexedTileSet();
    QImage picture(kTileSetPixels, kTileSetPixels, QImage::Format_RGB32);
    for (int y = 0; y < kTileSetPixels; ++y)
        for (int x = 0; x < kTileSetPixels; ++x) picture.setPixel(x, y, tiles.colourTable[tiles.at(x, y)]);
    form->picTileSet->setPicture(picture);
    form->Palette->setTileSet(tiles, picture);
    form->State.TileSetPath = QStringLiteral("bench.png");
    quil::SetEditorEnabled(*form, true);
    form->mnuPaletteColours->setChecked(paletteColours);
    quil::ShowPaletteView(form->TileSets());
    quil::bench::SetEveryLookMap(*form, kMapCells);
    return form;
}

void Redraw(benchmark::State& state, bool paletteColours)
{
    const auto form = MakeWindow(paletteColours);
    if (quil::ShowsPaletteColours(*form) != paletteColours) state.SkipWithError("the view is not as asked");
    for (auto _ : state) {
        quil::DrawTileMap(*form, true);
        benchmark::DoNotOptimize(form->picTileMap->image().constBits());
    }
    state.SetBytesProcessed(state.iterations() * form->picTileMap->image().sizeInBytes());
}

void BM_RedrawOwnColours64x64(benchmark::State& state) { Redraw(state, false); }
BENCHMARK(BM_RedrawOwnColours64x64)->Unit(benchmark::kMicrosecond);

void BM_RedrawPaletteColours64x64(benchmark::State& state) { Redraw(state, true); }
BENCHMARK(BM_RedrawPaletteColours64x64)->Unit(benchmark::kMicrosecond);

// The palette colouring alone, without the pass that keeps the brush and
// the tile range question.
void BM_PaletteColouringPass64x64(benchmark::State& state)
{
    const auto form = MakeWindow(true);
    for (auto _ : state) {
        quil::DrawMapInPaletteColours(*form);
        benchmark::DoNotOptimize(form->picTileMap->image().constBits());
    }
    state.SetBytesProcessed(state.iterations() * form->picTileMap->image().sizeInBytes());
}
BENCHMARK(BM_PaletteColouringPass64x64)->Unit(benchmark::kMicrosecond);

// One colour of bank 7 edited as the palette window's double-click does,
// through the undo step, on a map whose cells go through every bank: the
// map, the tile set, the swatches and the palette window follow. Compare
// with BM_RedrawOwnColours64x64, a plain full redraw.
void BM_EditColourPaletteColours64x64(benchmark::State& state)
{
    const auto form = MakeWindow(true);
    constexpr int kSlot = 7 * quil::kBankColours + 5;
    std::uint32_t colour = 0xff000000u;
    for (auto _ : state) {
        quil::PaletteBanks banks = form->Palette->banks();
        colour ^= 0x00f80000u;
        banks.setColour(kSlot, colour, form->Palette->tileSetColours());
        quil::ChangePalette(quil::PaletteHostOf(*form), quil::kEditColourStep, banks, quil::PaletteStep::Edit);
        benchmark::DoNotOptimize(form->picTileMap->image().constBits());
    }
    if (form->Palette->palette()[kSlot] != colour) state.SkipWithError("the colour was not edited");
    state.SetBytesProcessed(state.iterations() * form->picTileMap->image().sizeInBytes());
}
BENCHMARK(BM_EditColourPaletteColours64x64)->Unit(benchmark::kMicrosecond);

}  // namespace
