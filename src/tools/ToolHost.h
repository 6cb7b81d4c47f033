#pragma once

#include "map/Brush.h"
#include "map/CellRect.h"
#include "map/ColourMode.h"
#include "map/MapChange.h"

#include <functional>
#include <optional>
#include <string>

namespace quil {

class MapDocument;

// What a tool works on and tells: the map, the brush, the selection, and
// the view that shows what the tool did. The window is one; tests have their
// own.
class ToolHost {
public:
    virtual ~ToolHost() = default;

    virtual const MapDocument& document() const = 0;
    // The brush as the user has set it at this moment.
    virtual Brush brush() const = 0;
    virtual PaintWhat paintWhat() const = 0;
    // The name of a paint step with the current brush ("Paint", "Stamp", ...).
    virtual std::string paintStep() const = 0;

    virtual std::optional<CellRect> selection() const = 0;
    virtual void select(std::optional<CellRect> area) = 0;

    // A press starts a stroke: the edits of one stroke under one name make
    // one undo step.
    virtual void startStroke() = 0;
    virtual void edit(const std::string& step, const std::function<MapChange(MapDocument&)>& change) = 0;

    // The brush was put down with its top-left cell here.
    virtual void painted(CellPoint cell) = 0;
    // The cell's entry becomes the brush.
    virtual void pick(CellPoint cell) = 0;
    // A block of the map becomes the brush.
    virtual void takeBrush(const Brush& brush) = 0;
};

}  // namespace quil
