#pragma once

#include <vector>

class QAction;
class QWidget;

namespace quil {

class EditorWindow;

// The main window's controls and menu items as lists, for the steps that
// treat them as a whole.

// Every control with an enabled flag (the outlines have none), in no
// particular order.
std::vector<QWidget*> AllControls(const EditorWindow& form);
// Every menu item: the items of the submenus as their menuAction().
std::vector<QAction*> AllMenuItems(const EditorWindow& form);

// The menu items added beyond the window's original menus (the View menu,
// undo, palettes, recent files), so that every item is in one list or the
// other: each feature keeps these usable as it needs, and SetEditorEnabled
// leaves them alone.
std::vector<QAction*> AddedMenuItems(const EditorWindow& form);

// The controls and items that SetEditorEnabled switches: all but the
// always-on ones.
std::vector<QWidget*> SwitchedControls(const EditorWindow& form);
std::vector<QAction*> SwitchedMenuItems(const EditorWindow& form);

// The splitter and its top pane: they only arrange the frames, so they stay
// usable whatever the editor's state.
std::vector<QWidget*> LayoutControls(const EditorWindow& form);

// The brush controls that follow the colour mode: cmbPal, chkFlipH, chkFlipV.
std::vector<QWidget*> BrushModeControls(const EditorWindow& form);

}  // namespace quil
