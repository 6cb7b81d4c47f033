#include "tilemap/MapState.h"

#include "app/frmMain.h"
#include "platform/PictureArea.h"
#include "tilemap/MapDrawing.h"
#include "tilemap/MapGeometry.h"
#include "tilemap/bytes/MapFileFormat.h"

#include <QComboBox>
#include <QPainter>

namespace quil {

namespace {

// The 4BPP redraw moves the palette list and the brush texts through every
// entry; a step leaves the brush alone, so they are put back afterwards.
struct BrushTexts {
    int palette;
    QString paletteBits;
    QString flipBits;
};

BrushTexts BrushOf(const frmMain& form)
{
    return {form.cmbPal->currentIndex(), form.State.BrushPaletteBits, form.State.BrushFlipBits};
}

void PutBack(frmMain& form, const BrushTexts& brush)
{
    form.cmbPal->setCurrentIndex(brush.palette);
    form.State.BrushPaletteBits = brush.paletteBits;
    form.State.BrushFlipBits = brush.flipBits;
}

int FirstRowWithoutEntry(const frmMain& form, const MapSnapshot& map)
{
    return FirstRowWithoutEntry(map, EntryByteCount(form.Is4BPP()));
}

}  // namespace

MapState CaptureMapState(const frmMain& form, const MapState& previous)
{
    MapState state{{form.State.TileMapBytes, MapWidthCells(form), MapHeightCells(form)}, {}};
    const int firstRow = FirstRowWithoutEntry(form, state.map);
    if (firstRow < state.map.height) {
        const QImage& picture = form.picTileMap->image();
        state.rowsWithoutEntries =
            picture.copy(0, firstRow * kCellPixels, picture.width(), picture.height() - firstRow * kCellPixels);
        if (state.rowsWithoutEntries == previous.rowsWithoutEntries)
            state.rowsWithoutEntries = previous.rowsWithoutEntries;
    }
    return state;
}

void ApplyMapState(frmMain& form, const MapState& state)
{
    form.State.TileMapBytes = state.map.bytes;
    form.picTileMap->setPictureSize(state.map.width * kCellPixels, state.map.height * kCellPixels);
    if (!state.rowsWithoutEntries.isNull()) {
        QPainter painter(&form.picTileMap->image());
        painter.drawImage(0, FirstRowWithoutEntry(form, state.map) * kCellPixels, state.rowsWithoutEntries);
    }
    const BrushTexts brush = BrushOf(form);
    DrawTileMap(form, form.Is4BPP());
    PutBack(form, brush);
}

}  // namespace quil
