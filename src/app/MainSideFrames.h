#pragma once

class QWidget;

namespace quil {

class EditorWindow;

// The frames right of the tile set viewport: block settings, map size and
// save settings, placed in the top pane, which begins 4 pixels into the
// window's surface.
void BuildBlockInfoFrame(EditorWindow& form, QWidget* pane);
void BuildSizeFrame(EditorWindow& form, QWidget* pane);
void BuildSaveFrame(EditorWindow& form, QWidget* pane);

}  // namespace quil
