#pragma once

namespace quil {

class EditorWindow;

// File > Save All, View > Layers Window and Show All Layers, and the
// layers dock (dckLayers) with its list, buttons and property boxes.
void BuildLayersWindow(EditorWindow& form);

// Connects the layers window's controls and menu items to their handlers.
// Save All is the main window's own (it saves the project too).
void WireLayerHandlers(EditorWindow& form);

// Window load: the dock as the remembered mark says, the list filled.
void LoadLayersWindowSetting(EditorWindow& form);

}  // namespace quil
