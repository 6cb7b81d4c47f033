/*
 * Swaps the one set of window controls and file details between layers. Each layer has a slot in
 * form.Layers at the same index as in the scene. KeepActiveLayer copies the window's state into
 * the active slot and ShowActiveLayer copies a slot back to the window. To switch, keep first,
 * then change the active index, then show; in another order one layer's files would end up in
 * another's slot.
 */
#include "layers/LayerSwitching.h"

#include "layers/LayerList.h"
#include "platform/PictureArea.h"
#include "tilemap/ComposedMap.h"
#include "tilemap/MapDrawing.h"
#include "tilemap/MapEditor.h"
#include "tilemap/MapFileStatus.h"
#include "tileset/PaletteView.h"
#include "tileset/TileSetLoading.h"
#include "tileset/TileSetScrolling.h"
#include "tileset/TileSetShowing.h"
#include "window/EditorWindow.h"
#include "window/ModeTable.h"

#include <QAction>

namespace quil {

namespace {

LayerSlot& ActiveSlot(EditorWindow& form)
{
    return form.Layers[static_cast<std::size_t>(form.scene.activeIndex())];
}

void ShowMode(EditorWindow& form, ColourMode mode)
{
    // Each mark is set from its own comparison, so the marks of the other modes are cleared.
    form.mnu4BPP->setChecked(mode == ColourMode::FourBpp);
    form.mnu8BPP->setChecked(mode == ColourMode::EightBpp);
    form.mnu8BPPText->setChecked(mode == ColourMode::EightBppText);
    form.State.BaseCaption = ModeRowOf(mode).caption;
    form.mainWindow()->setWindowTitle(form.State.BaseCaption);
    form.SetBrushModeControls(mode);
    form.UpdateToolCommands();
}

// A layer without a tile set: nothing to pick or paint with.
void ShowNoTileSet(EditorWindow& form)
{
    ForgetTileSetColours(form.TileSets());
    form.State.TileSetPath.clear();
    form.picTileSet->setEmptyPicture();
    form.picTileSet->setPictureSize(128, 128);
    FitTileSetScrollBars(form);
    form.SetEditorEnabled(false);
    ShowPaletteView(form.TileSets());
}

}  // namespace

void KeepActiveLayer(EditorWindow& form)
{
    LayerSlot& slot = ActiveSlot(form);
    slot.tileSet = CurrentTileSet(form);
    slot.tileMapPath = form.State.TileMapPath;
    slot.tileMapSaved = form.State.TileMapSaved;
    slot.mapFile = form.MapFile->Path();
    slot.mapCompression = form.MapCompression;
    KeepSceneTileSet(form);
}

void ShowActiveLayer(EditorWindow& form)
{
    // A copy, so the values still to be read stay the same whatever the calls below do to
    // form.Layers.
    const LayerSlot slot = ActiveSlot(form);
    form.Editor->clearSelection();
    // The mode items forget the map's file: the file is named after them.
    ShowMode(form, form.Map().mode());
    FitMapPicture(form);
    // Set after ShowMode, which would otherwise clear the path just put back.
    form.State.TileMapPath = slot.tileMapPath;
    form.State.TileMapSaved = slot.tileMapSaved;
    form.MapCompression = slot.mapCompression;
    // An empty path stands for a layer without a tile set; the editor is then disabled, and
    // enabled again for a layer that has one.
    if (slot.tileSet.path.isEmpty()) {
        ShowNoTileSet(form);
    } else {
        PutTileSet(form.TileSets(), slot.tileSet);
        form.SetEditorEnabled(true);
        ShowMapCommands(form.TileSets());
    }
    if (slot.mapFile.isEmpty())
        form.MapFile->Forget();
    else
        form.MapFile->SetFile(slot.mapFile);
    RedrawLayers(form);
    ShowLayerList(form);
}

void ActivateLayer(EditorWindow& form, int index)
{
    // Showing the active layer again from its slot would lose window changes not yet kept, so that
    // index is ignored too.
    if (index < 0 || index >= form.scene.layerCount() || index == form.scene.activeIndex())
        return;
    KeepActiveLayer(form);
    form.scene.setActive(index);
    ShowActiveLayer(form);
}

// A layer's index changes when layers are moved or removed while its id stays, so callers that
// hold an id look the place up here.
int IndexOfLayer(const EditorWindow& form, int layerId)
{
    for (std::size_t i = 0; i < form.Layers.size(); ++i)
        if (form.Layers[i].id == layerId)
            return static_cast<int>(i);
    return -1;
}

}  // namespace quil
