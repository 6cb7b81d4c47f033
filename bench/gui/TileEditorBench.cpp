// The tile editor on a shown 64 x 64 map over a 4-bit indexed tile set of
// 1024 tile places: one pixel painted into a tile every cell uses, shown in
// the tile set and the map; and a tile inserted before tile 10 of 1023,
// every entry renumbered and everything redrawn. Each with its undo step and
// the repaint of both pictures.

#include "BenchMaps.h"
#include "tileeditor/TileEditing.h"
#include "convert/PngWriter.h"
#include "platform/Dialogs.h"
#include "tileeditor/TileEditorDock.h"
#include "tilemap/MapHistory.h"
#include "tileset/TileSetLoading.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QUndoStack>

#include <memory>

namespace {

// Drives the editor as a user would, with mouse events and menu actions sent to its widgets, and
// times the work from the event to the finished pixels. Each benchmark builds one Window, prepares
// map and selection before its loop, and pauses the clock for steps that only set up or check a
// pass. Every pass has to find something to change, so one benchmark alternates two colours and
// the other undoes its insert. Both then check the result and report an error if the edit did not
// take place.
constexpr int kMapCells = 64;
constexpr int kSide = 256;  // 32 x 32 tiles

// Questions get Yes, so that no box waits for a hand.
class YesDialogs : public quil::Dialogs {
public:
    int messageBox(QWidget*, const quil::MessageRequest&) override { return quil::AnswerYes; }
    quil::FileDialogResult fileDialog(const quil::FileDialogRequest&) override { return {}; }
    std::optional<QColor> colourDialog(const quil::ColourDialogRequest&) override { return std::nullopt; }
};

struct Window {
    QTemporaryDir folder;
    YesDialogs dialogs;
    std::unique_ptr<quil::frmMain> form;

    Window()
    {
        quil::installDialogs(&dialogs);
        std::vector<std::uint8_t> indices(kSide * kSide);
        // Adding the row number shifts each row by one; 256 * 7 is a multiple of 16, so without it
        // all rows would be equal. Pixel 256, the first of row 1, gets (1792 + 1) % 16 = 1.
        for (std::size_t i = 0; i < indices.size(); ++i) indices[i] = static_cast<std::uint8_t>((i * 7 + i / kSide) % 16);
        std::vector<std::uint32_t> colours;
        for (std::uint32_t i = 0; i < 16; ++i) colours.push_back(i * 0x0f0e0d);
        const std::vector<std::uint8_t> png = quil::EncodeIndexedPng(kSide, kSide, indices, colours, 4);
        const QString path = folder.filePath(QStringLiteral("tiles.png"));
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(reinterpret_cast<const char*>(png.data()), static_cast<qint64>(png.size()));
        // Closing flushes the buffered bytes, so the loader finds the whole file.
        file.close();
        form = std::make_unique<quil::frmMain>();
        quil::LoadTileSetFile(form->TileSets(), path);
        form->findChild<QAction*>(QStringLiteral("mnuTileEditor"))->setChecked(true);
        form->show();
        QApplication::processEvents();
    }
    // The form goes while the dialogs are still installed, so a question asked on closing would
    // still be answered; the pointer is cleared before the dialogs object itself dies.
    ~Window()
    {
        form.reset();
        quil::installDialogs(nullptr);
    }

    void trigger(const char* item) { form->findChild<QAction*>(QLatin1String(item))->trigger(); }
    // Tiles are 8 pixels wide, 32 to a row, and the 2 extra pixels land inside the tile: tile 1023
    // is clicked at (250, 250).
    void selectTile(int tile)
    {
        Send(form->picTileSet, QEvent::MouseButtonPress, {tile % 32 * 8.0 + 2, tile / 32 * 8.0 + 2}, Qt::LeftButton);
        Send(form->picTileSet, QEvent::MouseButtonRelease, {tile % 32 * 8.0 + 2, tile / 32 * 8.0 + 2}, Qt::LeftButton);
    }
    // repaint() paints before it returns; update() would leave the painting to the event loop,
    // outside the timed part.
    void showBoth()
    {
        form->picTileSet->repaint();
        form->picTileMap->repaint();
    }
    static void Send(QWidget* widget, QEvent::Type type, QPointF at, Qt::MouseButton button)
    {
        // The held buttons of a release no longer include the button let go, as Qt reports it.
        // sendEvent() returns after the handler has run, so its work counts in the timing.
        QMouseEvent event(type, at, widget->mapToGlobal(at), button,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button), Qt::NoModifier);
        QApplication::sendEvent(widget, &event);
    }
};

void BM_TileEditorPixelOnEveryCell(benchmark::State& state)
{
    Window window;
    quil::frmMain& form = *window.form;
    form.Map().resize(kMapCells, kMapCells);
    for (int y = 0; y < kMapCells; ++y)
        for (int x = 0; x < kMapCells; ++x)
            form.Map().paint({x, y}, quil::Brush::Single(static_cast<std::uint16_t>(5 | (x % 4) << 10)));
    quil::DrawTileMap(form, true);
    window.selectTile(5);
    QWidget* canvas = form.findChild<QWidget*>(QStringLiteral("picTileEditor"));
    QWidget* colours = form.findChild<QWidget*>(QStringLiteral("picTileColours"));
    int colour = 1;
    for (auto _ : state) {
        state.PauseTiming();
        // The first pass picks colour 2, at x = 2 * 16 + 4 = 36 in the row of colours.
        colour = colour == 1 ? 2 : 1;
        Window::Send(colours, QEvent::MouseButtonPress, {colour * 16.0 + 4, 4}, Qt::LeftButton);
        state.ResumeTiming();
        Window::Send(canvas, QEvent::MouseButtonPress, {3 * 16.0 + 4, 3 * 16.0 + 4}, Qt::LeftButton);
        Window::Send(canvas, QEvent::MouseButtonRelease, {3 * 16.0 + 4, 3 * 16.0 + 4}, Qt::LeftButton);
        window.showBoth();
    }
    const quil::TileSet& tiles = quil::TileEditingOf(form).document().edited();
    // Tile 5 starts at x = 40 of the set, so its pixel (3, 3) is read at (43, 3).
    if (tiles.indices().at(5 * 8 + 3, 3) != colour) state.SkipWithError("the pixel was not painted");
}
BENCHMARK(BM_TileEditorPixelOnEveryCell)->Unit(benchmark::kMicrosecond);

void BM_TileInsertRenumbers1024Tiles(benchmark::State& state)
{
    Window window;
    quil::frmMain& form = *window.form;
    // Deleting the last tile leaves 1023, so the insert has a free place to shift the others into.
    window.selectTile(1023);
    window.trigger("mnuTileDelete");
    quil::bench::SetEveryLookMap(form, kMapCells);
    quil::DrawTileMap(form, true);
    // A copy, since the map's own bytes change with every insert.
    const std::vector<std::uint8_t> before = form.Map().bytes();
    for (auto _ : state) {
        state.PauseTiming();
        window.selectTile(10);
        state.ResumeTiming();
        window.trigger("mnuTileInsert");
        window.showBoth();
        state.PauseTiming();
        if (form.Map().bytes() == before) state.SkipWithError("nothing was renumbered");
        // Takes the set back to 1023 tiles for the next pass; its cost stays out of the timing.
        form.History->Stack().undo();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_TileInsertRenumbers1024Tiles)->Unit(benchmark::kMicrosecond);

}  // namespace
