#pragma once

#include "map/CellRect.h"

namespace quil {

class ToolHost;

// A mouse event on the map in cells. buttons: for a press or release the
// button (1 left, 2 right, 4 middle), for a move the sum of those held.
// inside: the position lies on the map (a drag that leaves it still reports
// positions, with cells outside).
struct ToolEvent {
    CellPoint cell;
    int buttons = 0;
    bool shift = false;
    bool inside = true;
};

// One way of editing the map with the mouse.
class Tool {
public:
    static constexpr int kLeft = 1;
    static constexpr int kRight = 2;

    virtual ~Tool() = default;
    virtual void press(ToolHost& host, const ToolEvent& event) = 0;
    virtual void move(ToolHost& host, const ToolEvent& event) = 0;
    virtual void release(ToolHost& host, const ToolEvent& event) = 0;
    // What the buttons do, for the status bar.
    virtual const char* hint() const = 0;
};

}  // namespace quil
