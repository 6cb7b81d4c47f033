/*
 * Builds the picture a map export writes and saves it as PNG. MapExportImage first tries an 8-bit
 * picture of palette indexes and keeps it only if its colours equal the picture on screen;
 * otherwise a copy of that picture is used. The menu handler asks for a path, takes this image and
 * hands a writer to SaveAtomically, showing the error text if that fails.
 */
#include "tilemap/MapExport.h"

#include "window/clsCommonDialog.h"
#include "window/EditorWindow.h"
#include "palette/MapColouring.h"
#include "platform/AtomicSave.h"
#include "platform/Dialogs.h"
#include "platform/PictureArea.h"
#include "tilemap/MapGeometry.h"
#include "tilemap/PaletteMapDrawing.h"
#include "window/PaletteColours.h"
#include "window/PaletteColoursShown.h"

#include <QImageWriter>

#include <cstring>

namespace quil {

namespace {

const QString ExportTitle = QStringLiteral("Export Map as PNG...");
const QString ExportFilter = QStringLiteral("Portable Network Graphics (*.png)|*.png");
// Ask before replacing a file, folder must exist, hide read-only.
constexpr std::int32_t ExportFlags = 0x2 | 0x800 | 0x4;

QImage IndexedMapImage(EditorWindow& form)
{
    const MapShape shape = MapShapeOf(form);
    const std::vector<std::uint8_t> paletteSlots = MapPaletteSlots(form.Palette->tileSet(), form.Map().bytes(), shape);
    QImage image(shape.widthCells * kCellPixels, shape.heightCells * kCellPixels, QImage::Format_Indexed8);
    const auto width = static_cast<std::size_t>(image.width());
    for (int y = 0; y < image.height(); ++y) {
        // The slots lie one byte a pixel with no gaps between rows, so at 256 pixels wide row 2
        // starts at byte 512; scanLine finds the target row, whose stride QImage sets itself.
        std::memcpy(image.scanLine(y), paletteSlots.data() + static_cast<std::size_t>(y) * width, width);
    }
    const ConsolePalette& palette = form.Palette->palette();
    image.setColorTable(QList<QRgb>(palette.colours.begin(), palette.colours.end()));
    return image;
}

}  // namespace

QImage MapExportImage(EditorWindow& form)
{
    const QImage& shown = form.picTileMap->image();
    if (!ShowsPaletteColours(form)) return shown.copy();
    // A bank that follows a tile set of many colours may show colours its
    // 16 slots do not hold; the map is then written as shown.
    const QImage indexed = IndexedMapImage(form);
    // Converting looks each index up in the colour table, so colours are compared in the same
    // format, and a single differing pixel selects the copy.
    return indexed.convertToFormat(shown.format()) == shown ? indexed : shown.copy();
}

void mnuExportMap_Click(EditorWindow& form)
{
    const QString path = clsCommonDialog().ShowSave(form.mainWindow(), ExportTitle, QString(), QString(), ExportFilter, ExportFlags);
    if (path.isEmpty()) return;
    QString error;
    const QImage image = MapExportImage(form);
    const auto writePng = [&image](QIODevice& file, QString& why) {
        QImageWriter writer(&file, "png");
        if (writer.write(image))
            return true;
        // The text has to be taken here, as the writer is gone once the lambda returns.
        why = writer.errorString();
        return false;
    };
    if (!SaveAtomically(path, writePng, error)) {
        MsgBox(form.mainWindow(),
               QStringLiteral("The map couldn't be exported to this file.\n") + error +
                   QStringLiteral("\nAny file already there was left as it was."),
               MsgIcon::Stop, MsgButtons::OK, QStringLiteral("ERROR"));
    }
}

}  // namespace quil
