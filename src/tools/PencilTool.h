#pragma once

#include "tools/Tool.h"

#include <optional>

namespace quil {

// Left: puts the brush down at every cell the pointer passes, on the
// straight line between two reported positions. Right: picks the cell into
// the brush; a right drag over several cells takes them as the brush.
class PencilTool : public Tool {
public:
    void press(ToolHost& host, const ToolEvent& event) override;
    void move(ToolHost& host, const ToolEvent& event) override;
    void release(ToolHost& host, const ToolEvent& event) override;
    const char* hint() const override { return "Left: paint, right: pick"; }

private:
    void paintAt(ToolHost& host, CellPoint cell);

    std::optional<CellPoint> lastPainted_;
    std::optional<CellPoint> pickStart_;
    CellPoint pickEnd_;
};

}  // namespace quil
