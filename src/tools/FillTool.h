#pragma once

#include "tools/Tool.h"

namespace quil {

// Left: fills the connected cells of the clicked cell's entry with the
// brush, inside the selection when the click is in it; Shift+left: every
// cell of that entry in the map. Right: picks, as the pencil does.
class FillTool : public Tool {
public:
    void press(ToolHost& host, const ToolEvent& event) override;
    void move(ToolHost&, const ToolEvent&) override {}
    void release(ToolHost&, const ToolEvent&) override {}
    const char* hint() const override { return "Left: fill, Shift+left: replace everywhere, right: pick"; }
};

}  // namespace quil
