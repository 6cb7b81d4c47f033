/*
 * Turns mouse events on the map and the tile set into tool actions, and keeps the state the tools
 * share: the brush, the selection and the hovered cell. A map event becomes a ToolEvent for the
 * current tool, which is handed the editor itself to act through. The brush is the stored block
 * when there is one, otherwise the single entry the controls make. Edits reach the map document
 * through the window's history, and changes of the editor's own state are announced with the
 * changed signal.
 */
#include "tilemap/MapEditor.h"

#include "window/EditorWindow.h"
#include "map/BrushText.h"
#include "map/MapDocument.h"
#include "platform/Dialogs.h"
#include "platform/PictureArea.h"
#include "tilemap/MapDrawing.h"
#include "tilemap/MapEditing.h"
#include "tilemap/MapGeometry.h"
#include "tilemap/MapHistory.h"
#include "tilemap/MapView.h"
#include "tools/FillTool.h"
#include "tools/PencilTool.h"
#include "tools/SelectTool.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>

#include <algorithm>
#include <cmath>

namespace quil {

namespace {

const QString kDeleteStep = QStringLiteral("Delete");
const QString kCutStep = QStringLiteral("Cut");

bool IsInsidePicture(const PictureArea& picture, int x, int y)
{
    return x >= 0 && x <= picture.pictureWidth() - 1 && y >= 0 && y <= picture.pictureHeight() - 1;
}

// Floors instead of dividing integers: pixel -3 gives cell -1, where -3 / 8 would give 0, a cell
// on the map.
int CellOf(int pixel)
{
    return static_cast<int>(std::floor(pixel / static_cast<double>(kCellPixels)));
}

}  // namespace

// The tools must stand in the order of ToolKind's values, because the kind is used as the index
// into this array.
MapEditor::MapEditor(EditorWindow& form)
    : form_(form),
      tools_{std::make_unique<PencilTool>(), std::make_unique<SelectTool>(), std::make_unique<FillTool>()}
{
}

Tool& MapEditor::currentTool()
{
    return *tools_[static_cast<std::size_t>(toolKind_)];
}

const Tool& MapEditor::tool() const
{
    return *tools_[static_cast<std::size_t>(toolKind_)];
}

void MapEditor::setTool(ToolKind kind)
{
    toolKind_ = kind;
    emit changed();
}

// The handlers take whole pixels; a drag that leaves the picture reports
// negative positions, which must stay negative.
ToolEvent MapEditor::eventAt(int buttons, int shift, double x, double y) const
{
    const int pixelX = static_cast<int>(std::floor(x));
    const int pixelY = static_cast<int>(std::floor(y));
    return {{CellOf(pixelX), CellOf(pixelY)},
            buttons,
            (shift & ShiftKey) != 0,
            IsInsidePicture(*form_.picTileMap, pixelX, pixelY)};
}

// A position off the picture counts as no cell. The signal goes out only when the cell differs, so
// moves within one cell stay silent.
void MapEditor::hover(const ToolEvent& event)
{
    const std::optional<CellPoint> cell = event.inside ? std::optional(event.cell) : std::nullopt;
    if (cell == hovered_)
        return;
    hovered_ = cell;
    emit changed();
}

// Only a press is dropped when it falls outside the picture; moves and releases reach the tool
// from anywhere, so a drag can continue and end off the map.
void MapEditor::mouseDown(int button, int shift, double x, double y)
{
    const ToolEvent event = eventAt(button, shift, x, y);
    if (!event.inside)
        return;
    currentTool().press(*this, event);
    form_.picTileMap->refresh();
}

void MapEditor::mouseMove(int buttons, int shift, double x, double y)
{
    const ToolEvent event = eventAt(buttons, shift, x, y);
    hover(event);
    currentTool().move(*this, event);
    // A drag off the map still paints the cells its line crosses on it.
    if (event.inside || buttons != 0)
        form_.picTileMap->refresh();
}

void MapEditor::mouseUp(int button, int shift, double x, double y)
{
    currentTool().release(*this, eventAt(button, shift, x, y));
}

void MapEditor::mouseLeft()
{
    if (!hovered_)
        return;
    hovered_.reset();
    emit changed();
}

// A one-cell block isn't stored; the brush goes back to the one the controls make.
void MapEditor::useBlockBrush(const Brush& block)
{
    if (block.isSingle()) {
        useControlsBrush();
        return;
    }
    block_ = block;
    pastePending_ = false;
    emit changed();
}

// Does nothing, and sends no signal, when there is no block, pending paste or tile set block to
// drop.
void MapEditor::useControlsBrush()
{
    if (!block_ && !pastePending_ && !tileSetBlock_)
        return;
    block_.reset();
    pastePending_ = false;
    tileSetBlock_.reset();
    emit changed();
}

std::optional<CellPoint> MapEditor::tileAt(double x, double y) const
{
    const PictureArea& tileSet = *form_.picTileSet;
    if (x < 0 || y < 0 || x > tileSet.pictureWidth() - 1 || y > tileSet.pictureHeight() - 1)
        return std::nullopt;
    return CellPoint{static_cast<int>(x) / kCellPixels, static_cast<int>(y) / kCellPixels};
}

Brush MapEditor::brushOfTiles(const CellRect& tiles) const
{
    const bool banks = HasPaletteBits(form_.Map().mode());
    const bool flips = HasFlipBits(form_.Map().mode());
    // The palette sits in the entry's top four bits: 3 becomes 0x3000. Without the max, an empty
    // list's -1 would become 0xF000.
    const auto palette = static_cast<std::uint16_t>(banks ? std::max(0, form_.cmbPal->currentIndex()) << 12 : 0);
    Brush block = Brush::OfTiles(tiles, TilesPerRow(form_), palette);
    if (flips && form_.chkFlipH->isChecked())
        block = block.flippedHorizontally();
    if (flips && form_.chkFlipV->isChecked())
        block = block.flippedVertically();
    return block;
}

// Each press forgets the former drag start. After a press with another button or off the tile set
// there is none, and the moves and release that follow do nothing.
void MapEditor::tileSetMouseDown(int button, double x, double y)
{
    tileSetDragStart_.reset();
    if (button == LeftButton)
        tileSetDragStart_ = tileAt(x, y);
}

void MapEditor::tileSetMouseMove(int buttons, double x, double y)
{
    const std::optional<CellPoint> tile = tileAt(x, y);
    // buttons is the sum of those held, so a drag with a second button down doesn't stretch the
    // block.
    if (buttons != LeftButton || !tileSetDragStart_ || !tile)
        return;
    const CellRect tiles = CellRect::Spanning(*tileSetDragStart_, *tile);
    if (tiles.width * tiles.height > 1) {
        tileSetBlock_ = tiles;
        emit changed();
    }
}

void MapEditor::tileSetMouseUp(int button, double, double)
{
    if (button != LeftButton || !tileSetDragStart_)
        return;
    tileSetDragStart_.reset();
    if (tileSetBlock_) {
        // Built at the release, so the block takes the palette and flips the controls show then;
        // changing the controls later leaves it as it is.
        block_ = brushOfTiles(*tileSetBlock_);
        pastePending_ = false;
        emit changed();
    }
}

// A block is flipped itself and the boxes stay as they are; without one, the flip box is toggled
// and brush() picks that up from the controls.
void MapEditor::flipBrush(bool horizontally)
{
    if (!HasFlipBits(form_.Map().mode()))
        return;
    if (block_) {
        block_ = horizontally ? block_->flippedHorizontally() : block_->flippedVertically();
        emit changed();
        return;
    }
    QCheckBox* box = horizontally ? form_.chkFlipH : form_.chkFlipV;
    box->setChecked(!box->isChecked());
}

const MapDocument& MapEditor::document() const
{
    return form_.Map();
}

Brush MapEditor::brush() const
{
    return block_ ? *block_ : Brush::Single(BrushEntryOfControls(form_));
}

// Modes without palette bits get All, but the stored choice is kept and applies again once the
// map's mode has them.
PaintWhat MapEditor::paintWhat() const
{
    return HasPaletteBits(form_.Map().mode()) ? paintWhat_ : PaintWhat::All;
}

// The pending paste is tested first because a pasted block also sits in block_. painted() clears
// the flag, so further painting with the same block is named "Stamp".
std::string MapEditor::paintStep() const
{
    if (pastePending_)
        return "Paste";
    return block_ ? "Stamp" : "Paint";
}

// The stored area may reach past the map; callers get only the part on it, or nothing when no cell
// is left.
std::optional<CellRect> MapEditor::selection() const
{
    if (!selection_)
        return std::nullopt;
    const CellRect onMap = selection_->intersected(form_.Map().bounds());
    return onMap.isEmpty() ? std::nullopt : std::optional(onMap);
}

// Six columns selected from column 4 shrink to two when the map is narrowed to 6 cells. The note
// is sent only if nothing remains.
void MapEditor::keepSelectionOnMap()
{
    const std::optional<CellRect> onMap = selection();
    if (onMap == selection_)
        return;
    selection_ = onMap;
    emit changed();
    if (!onMap)
        emit note(QStringLiteral("The selection lay outside the TileMap's new size; nothing is selected."));
}

void MapEditor::select(std::optional<CellRect> area)
{
    if (area == selection_)
        return;
    selection_ = area;
    emit changed();
}

void MapEditor::startStroke()
{
    form_.History->StartStroke();
}

// The change is handed over as a callback, so it runs, and is shown, within the history's
// recording.
void MapEditor::edit(const std::string& step, const std::function<MapChange(MapDocument&)>& change)
{
    form_.History->RecordStroke(QString::fromStdString(step),
                                [&] { ShowMapChange(form_, change(form_.Map())); });
}

void MapEditor::painted(CellPoint cell)
{
    MarkMapCell(form_, cell);
    pastePending_ = false;
    // The texts describe a single entry, so a block leaves them alone, as does a cell that has no
    // entry.
    if (!block_ && form_.Map().hasEntry(cell))
        WriteBrushTexts(form_);
}

void MapEditor::pick(CellPoint cell)
{
    // The block has to go first, since brush() would prefer it to the entry picked into the
    // controls.
    useControlsBrush();
    PickMapCell(form_, cell);
}

void MapEditor::takeBrush(const Brush& brush)
{
    useBlockBrush(brush);
}

void MapEditor::selectAll()
{
    select(form_.Map().bounds());
}

void MapEditor::clearSelection()
{
    select(std::nullopt);
}

// Like edit, but through Record instead of RecordStroke: for changes such as Delete and Cut, made
// without a tool's stroke.
void MapEditor::recordOutsideStroke(const QString& step, const std::function<MapChange(MapDocument&)>& change)
{
    form_.History->Record(step, [&] { ShowMapChange(form_, change(form_.Map())); });
}

void MapEditor::copySelection()
{
    const std::optional<CellRect> area = selection();
    if (!area)
        return;
    const Brush block = form_.Map().copy(*area);
    QGuiApplication::clipboard()->setText(
        QString::fromStdString(BrushToText(block, form_.Map().entryBytes() == 2)));
}

void MapEditor::deleteSelection()
{
    if (!selection())
        return;
    const CellRect area = *selection();
    recordOutsideStroke(kDeleteStep, [&](MapDocument& map) { return map.clear(area); });
}

void MapEditor::cutSelection()
{
    if (!selection())
        return;
    // Copied before the clearing, or the clipboard would receive the emptied cells.
    copySelection();
    const CellRect area = *selection();
    recordOutsideStroke(kCutStep, [&](MapDocument& map) { return map.clear(area); });
}

// Tiles the tile set lacks bring the map's own question: Yes makes them
// tile 0, No pastes nothing.
bool MapEditor::fitsTileSet(Brush& block)
{
    const int tileCount = TileCount(form_);
    if (!block.namesMissingTiles(tileCount, form_.Map().mode()))
        return true;
    form_.State.LastAnswer = AskReplaceMissingTiles(form_);
    if (form_.State.LastAnswer != AnswerYes)
        return false;
    block = block.withMissingTilesZeroed(tileCount, form_.Map().mode());
    return true;
}

// Writes nothing to the map: the clipboard's block becomes the brush, for the pencil to place.
// Text that holds no block, or a refused question, leaves the present brush as it was.
void MapEditor::paste()
{
    std::optional<Brush> block = BrushFromText(QGuiApplication::clipboard()->text().toStdString());
    if (!block) {
        emit note(QStringLiteral("The clipboard holds no block of map entries to paste."));
        return;
    }
    if (!fitsTileSet(*block))
        return;
    block_ = *block;
    pastePending_ = true;
    // setTool sends changed itself, so the block and the flag are set before it and listeners
    // already find the pasted brush.
    if (toolKind_ != ToolKind::Pencil)
        setTool(ToolKind::Pencil);
    emit changed();
}

}  // namespace quil
