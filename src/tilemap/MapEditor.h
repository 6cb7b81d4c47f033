#pragma once

#include "map/Brush.h"
#include "tools/Tool.h"
#include "tools/ToolHost.h"

#include <QObject>
#include <QString>

#include <array>
#include <memory>
#include <optional>

namespace quil {

class EditorWindow;

// The map's editing tools in the window: forwards the map picture's mouse
// events to the tool in use, keeps the brush, the selection and what a
// paint writes, and shows every edit through the map view, one undo step
// each. The brush is the controls' single entry unless a block was chosen
// (a drag on the tile set or the map, a paste).
class MapEditor : public QObject, public ToolHost {
    Q_OBJECT
public:
    // In the order of the tools_ array.
    enum class ToolKind { Pencil, Select, Fill };

    explicit MapEditor(EditorWindow& form);

    void mouseDown(int button, int shift, double x, double y);
    void mouseMove(int buttons, int shift, double x, double y);
    void mouseUp(int button, int shift, double x, double y);
    void mouseLeft();

    ToolKind toolKind() const { return toolKind_; }
    void setTool(ToolKind kind);
    const Tool& tool() const;

    // The brush becomes this block (a single cell: the controls' brush).
    void useBlockBrush(const Brush& block);
    void useControlsBrush();
    bool hasBlockBrush() const { return block_.has_value(); }
    // Flips the brush as a whole; nothing in a mode without flip bits.
    void flipBrush(bool horizontally);

    void setPaintWhat(PaintWhat what) { paintWhat_ = what; }

    // A left drag over the tile set: the rectangle of tiles it covers becomes
    // the brush, with the palette and flips of the brush controls.
    void tileSetMouseDown(int button, double x, double y);
    void tileSetMouseMove(int buttons, double x, double y);
    void tileSetMouseUp(int button, double x, double y);
    // The tiles of the block brush chosen on the tile set, in tiles.
    std::optional<CellRect> tileSetBlock() const { return tileSetBlock_; }

    void selectAll();
    void clearSelection();
    // After the map's size changed: the selection keeps its part on the map,
    // and is gone (said in the status bar) when nothing of it is left.
    void keepSelectionOnMap();
    void copySelection();
    void cutSelection();
    void deleteSelection();
    // The system clipboard's block of entries becomes the brush, shown under
    // the pointer until a click puts it down.
    void paste();

    std::optional<CellPoint> hoveredCell() const { return hovered_; }

    // ToolHost
    const MapDocument& document() const override;
    Brush brush() const override;
    PaintWhat paintWhat() const override;
    std::string paintStep() const override;
    // Only ever the selection's part on the map, which a resize may cut.
    std::optional<CellRect> selection() const override;
    void select(std::optional<CellRect> area) override;
    void startStroke() override;
    void edit(const std::string& step, const std::function<MapChange(MapDocument&)>& change) override;
    void painted(CellPoint cell) override;
    void pick(CellPoint cell) override;
    void takeBrush(const Brush& brush) override;

signals:
    // The pointer's cell, the brush, the selection or the tool changed: the
    // status bar and the overlays follow.
    void changed();
    // A short note for the status bar ("The clipboard holds no block...").
    void note(const QString& text);

private:
    Tool& currentTool();
    ToolEvent eventAt(int buttons, int shift, double x, double y) const;
    void hover(const ToolEvent& event);
    void recordOutsideStroke(const QString& step, const std::function<MapChange(MapDocument&)>& change);
    bool fitsTileSet(Brush& block);
    std::optional<CellPoint> tileAt(double x, double y) const;
    Brush brushOfTiles(const CellRect& tiles) const;

    EditorWindow& form_;
    ToolKind toolKind_ = ToolKind::Pencil;
    std::array<std::unique_ptr<Tool>, 3> tools_;
    std::optional<Brush> block_;
    bool pastePending_ = false;
    PaintWhat paintWhat_ = PaintWhat::All;
    std::optional<CellRect> selection_;
    std::optional<CellPoint> hovered_;
    std::optional<CellPoint> tileSetDragStart_;
    std::optional<CellRect> tileSetBlock_;
};

}  // namespace quil
