#pragma once

#include <QPointF>

namespace quil {

class PictureArea;
class EditorWindow;

// The View menu: zoom in, out and back to actual size (centred on what each
// viewport shows), Ctrl+wheel over either picture (centred on the pointer), the
// grid over both pictures and the console screen's outline over the map.
// A command the user gives is remembered in the settings.
void WireViewHandlers(EditorWindow& form);

// Reads the remembered zoom, grid and outline and shows the pictures so;
// a zoom that is not one of the levels counts as actual size.
void LoadViewSettings(EditorWindow& form);

void mnuZoomIn_Click(EditorWindow& form);
void mnuZoomOut_Click(EditorWindow& form);
void mnuZoomReset_Click(EditorWindow& form);
void picture_ZoomWheel(EditorWindow& form, const PictureArea& picture, int notches, QPointF at);

// Run on every change of the check mark, from the user or from code.
void mnuShowGrid_Toggled(EditorWindow& form);
void mnuShowScreen_Toggled(EditorWindow& form);

}  // namespace quil
