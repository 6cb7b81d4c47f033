/*
 * Stands in for the real host so that tests can drive a tool and then read what it did from the
 * public fields. A tool's change goes through edit, which runs it on the real map and notes the
 * step name only if the map reports a change. The other callbacks just count or append in call
 * order.
 */
#pragma once

#include "map/MapDocument.h"
#include "tools/ToolHost.h"

#include <string>
#include <vector>

namespace quil {

// A host without a window: a 16 x 12 4BPP map, a brush the test sets, and a
// record of every step, paint, pick and taken brush.
class FakeToolHost : public ToolHost {
public:
    FakeToolHost() { map.reset(ColourMode::FourBpp, 16, 12); }

    const MapDocument& document() const override { return map; }
    Brush brush() const override { return currentBrush; }
    PaintWhat paintWhat() const override { return what; }
    std::string paintStep() const override { return currentBrush.isSingle() ? "Paint" : "Stamp"; }
    std::optional<CellRect> selection() const override { return selected; }
    void select(std::optional<CellRect> area) override { selected = area; }
    void startStroke() override { ++strokes; }
    void edit(const std::string& step, const std::function<MapChange(MapDocument&)>& change) override
    {
        // The change runs first, as only its result tells whether there is a step to record.
        const MapChange made = change(map);
        if (made.changed())
            steps.push_back(step);
    }
    void painted(CellPoint cell) override { paintedAt.push_back(cell); }
    void pick(CellPoint cell) override { picked.push_back(cell); }
    void takeBrush(const Brush& brush) override { taken.push_back(brush); }

    MapDocument map;
    // Entry 5 differs from the 0 of a fresh map, so painted cells can be counted.
    Brush currentBrush = Brush::Single(5);
    PaintWhat what = PaintWhat::All;
    std::optional<CellRect> selected;
    int strokes = 0;
    std::vector<std::string> steps;
    std::vector<CellPoint> paintedAt;
    std::vector<CellPoint> picked;
    std::vector<Brush> taken;
};

}  // namespace quil
