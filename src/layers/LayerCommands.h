#pragma once

class QListWidgetItem;

namespace quil {

class EditorWindow;

// cmdAddLayer: a new empty layer of the active layer's size and mode, with
// the lowest free BG number and no tile set, becomes the active one.
void cmdAddLayer_Click(EditorWindow& form);
// cmdRemoveLayer: the active layer goes, once the user let its unsaved map
// go; the last layer stays.
void cmdRemoveLayer_Click(EditorWindow& form);
// cmdLayerUp / cmdLayerDown: the active layer swaps BG numbers with its
// neighbour above or below in the list.
void cmdLayerUp_Click(EditorWindow& form);
void cmdLayerDown_Click(EditorWindow& form);

// lstLayers: the current row is the active layer; a row's check box shows
// or hides its layer.
void lstLayers_CurrentRowChanged(EditorWindow& form, int row);
void lstLayers_ItemChanged(EditorWindow& form, QListWidgetItem* item);

// The active layer's properties, each change one "Layer Properties" step.
void txtLayerName_Change(EditorWindow& form);
void spnLayerPriority_Change(EditorWindow& form);
void spnLayerScrollX_Change(EditorWindow& form);
void spnLayerScrollY_Change(EditorWindow& form);

// View > Show All Layers: the map shown composed with the other layers or
// alone.
void mnuShowAllLayers_Click(EditorWindow& form);
// View > Layers Window: the dock shown or hidden, and the mark remembered.
void mnuLayersWindow_Click(EditorWindow& form);

}  // namespace quil
