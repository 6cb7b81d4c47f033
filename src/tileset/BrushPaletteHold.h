#pragma once

namespace quil {

class EditorWindow;

// While one lives, the tile set and the brush preview do not follow every
// change of the brush's palette in palette colours; the last one holding
// shows the brush's palette once. A map pass moves the palette list once
// per entry, and only its last palette is the brush's.
class BrushPaletteHold {
public:
    explicit BrushPaletteHold(EditorWindow& form);
    ~BrushPaletteHold();
    BrushPaletteHold(const BrushPaletteHold&) = delete;
    BrushPaletteHold& operator=(const BrushPaletteHold&) = delete;

private:
    EditorWindow& form_;
};

}  // namespace quil
