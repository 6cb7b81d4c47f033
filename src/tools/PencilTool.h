#pragma once

#include "tools/Tool.h"

#include <optional>

namespace quil {

// Left: puts the brush down at every cell of the map the pointer passes, on
// the straight line between two reported positions (on the map or off it). Right: picks the cell into
// the brush; a right drag over several cells takes them as the brush.
class PencilTool : public Tool {
public:
    void press(ToolHost& host, const ToolEvent& event) override;
    void move(ToolHost& host, const ToolEvent& event) override;
    void release(ToolHost& host, const ToolEvent& event) override;
    const char* hint() const override { return "Left: paint, right: pick"; }

private:
    void paintAt(ToolHost& host, CellPoint cell);
    void strokeTo(ToolHost& host, const ToolEvent& event);

    // Where the stroke's pointer was last reported, on the map or off it.
    std::optional<CellPoint> lastPosition_;
    std::optional<CellPoint> pickStart_;
    CellPoint pickEnd_;
};

}  // namespace quil
