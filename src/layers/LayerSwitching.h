#pragma once

namespace quil {

class EditorWindow;

// The window's part of the active layer (its files and tile set as shown)
// kept in its slot, so that another layer can be shown in its place.
void KeepActiveLayer(EditorWindow& form);

// Shows the active layer from its slot: its tile set in picTileSet, its
// mode in the Mode menu and captions, its map, its file in the status bar.
void ShowActiveLayer(EditorWindow& form);

// The layer at this place becomes the active one and is shown.
void ActivateLayer(EditorWindow& form, int index);

// The place of the layer of this id; -1 when the scene has none.
int IndexOfLayer(const EditorWindow& form, int layerId);

}  // namespace quil
