/*
 * Takes and gives back what an undo step holds. Capturing first hands the document the picture's
 * pixels for the rows where entries run out, then takes the snapshot that carries them. Applying
 * goes the other way: document, picture size, kept pixels, redraw. The file path and the
 * compression are captured and applied apart from the map.
 */
#include "tilemap/MapState.h"

#include "window/EditorWindow.h"
#include "platform/PictureArea.h"
#include "tilemap/MapDrawing.h"
#include "tilemap/MapFileStatus.h"
#include "tilemap/MapGeometry.h"

#include <cstring>

namespace quil {

namespace {

using PixelWords = std::vector<std::uint32_t>;

// Copies the pixel rows from cell row firstRow to the bottom, packed without padding. The picture
// must have 32 bits a pixel and reach down to that row.
PixelWords RowsOf(const QImage& picture, int firstRow)
{
    const int top = firstRow * kCellPixels;
    const auto width = static_cast<std::size_t>(picture.width());
    PixelWords pixels(width * static_cast<std::size_t>(picture.height() - top));
    for (int y = top; y < picture.height(); ++y)
        std::memcpy(pixels.data() + static_cast<std::size_t>(y - top) * width, picture.constScanLine(y),
                    width * sizeof(std::uint32_t));
    return pixels;
}

void PutRowsBack(QImage& picture, int firstRow, const PixelWords& pixels)
{
    const int top = firstRow * kCellPixels;
    const auto width = static_cast<std::size_t>(picture.width());
    // Rows are counted at the picture's present width, 320 pixels at width 64 being 5 rows, and
    // copying stops at the picture's bottom if that comes first. The 1 avoids a division by zero
    // for an empty picture.
    const int rows = std::min(picture.height() - top, static_cast<int>(pixels.size() / std::max<std::size_t>(width, 1)));
    for (int y = 0; y < rows; ++y)
        std::memcpy(picture.scanLine(top + y), pixels.data() + static_cast<std::size_t>(y) * width,
                    width * sizeof(std::uint32_t));
}

}  // namespace

MapSnapshot CaptureMapState(EditorWindow& form, const MapSnapshot& previous)
{
    const int firstRow = form.Map().firstRowWithoutEntry();
    // No row lacks an entry, so pixels kept for an earlier state are dropped.
    if (firstRow >= form.Map().height()) {
        form.Map().keepPixelsWithoutEntries(nullptr);
    } else {
        PixelWords pixels = RowsOf(form.picTileMap->image(), firstRow);
        if (previous.pixelsWithoutEntries && *previous.pixelsWithoutEntries == pixels)
            form.Map().keepPixelsWithoutEntries(previous.pixelsWithoutEntries);
        else
            form.Map().keepPixelsWithoutEntries(std::make_shared<const PixelWords>(std::move(pixels)));
    }
    return form.Map().snapshot();
}

void ApplyMapState(EditorWindow& form, const MapSnapshot& state)
{
    form.Map().restore(state);
    // The picture needs the restored size before the rows go back, as their place is counted in
    // it.
    FitMapPicture(form);
    if (state.pixelsWithoutEntries)
        PutRowsBack(form.picTileMap->image(), form.Map().firstRowWithoutEntry(), *state.pixelsWithoutEntries);
    DrawTileMap(form, EntryBytesOf(form.Mode()) == 2);
}

MapFileState CaptureMapFile(const EditorWindow& form)
{
    return {form.MapFile->Path(), form.MapCompression};
}

void ApplyMapFile(EditorWindow& form, const MapFileState& state)
{
    form.MapCompression = state.compression;
    // An empty path stands for a map without a file, so the present one is dropped rather than
    // kept.
    if (state.path.isEmpty())
        form.MapFile->Forget();
    else
        form.MapFile->SetFile(state.path);
}

}  // namespace quil
