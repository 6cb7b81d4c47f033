#pragma once

#include "tools/Tool.h"

#include <optional>

namespace quil {

// Left drag: selects the rectangle of cells between press and pointer,
// kept inside the map. Right: picks, as the pencil does.
class SelectTool : public Tool {
public:
    void press(ToolHost& host, const ToolEvent& event) override;
    void move(ToolHost& host, const ToolEvent& event) override;
    void release(ToolHost& host, const ToolEvent& event) override;
    const char* hint() const override { return "Drag: select cells, right: pick"; }

private:
    void extendTo(ToolHost& host, CellPoint cell);

    std::optional<CellPoint> anchor_;
};

}  // namespace quil
