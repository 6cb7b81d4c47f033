#pragma once

#include "convert/CompressionKind.h"
#include "palette/PaletteChanges.h"
#include "scene/Scene.h"
#include "scene/SceneComposer.h"
#include "window/EditorState.h"
#include "window/LayerSlot.h"
#include "window/PaletteColours.h"

#include <memory>

namespace quil {

class MapEditor;
class MapFileStatus;
class MapHistory;

// What the window edits: the scene, whose active layer's map the controls
// and EditorState show, with the history, tools and colours around it. The
// main window owns the history, the editor and the file status; the model
// only names them.
struct EditorModel {
    Scene scene;
    // The scene's composition as picTileMap shows it, its tiles kept
    // coloured from one redraw to the next.
    SceneComposer Composer;

    // The window's part of each layer, in the scene's order.
    std::vector<LayerSlot> Layers{LayerSlot{}};
    int lastLayerId = 0;

    // The active layer's map.
    MapDocument& Map() { return scene.active().map; }
    const MapDocument& Map() const { return scene.active().map; }
    int ActiveLayerId() const { return Layers[static_cast<std::size_t>(scene.activeIndex())].id; }

    EditorState State{[this]() -> std::vector<std::uint8_t>& { return Map().mutableBytes(); }};
    // The map's undo history with its QUndoStack; the window is its document.
    MapHistory* History = nullptr;
    // The colour indices and palettes the palette colours view draws from.
    std::unique_ptr<PaletteColours> Palette = std::make_unique<PaletteColours>();
    // The map's tools, brush and selection.
    MapEditor* Editor = nullptr;
    // Whether the palette has edits that were not saved.
    PaletteChanges PaletteEdits;
    // The map's own file, named in the status bar with its unsaved changes.
    MapFileStatus* MapFile = nullptr;
    // The console format the map's file was compressed in; saving keeps it.
    CompressionKind MapCompression = CompressionKind::None;
};

}  // namespace quil
