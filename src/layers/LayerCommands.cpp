/*
 * Handles the buttons, list and boxes of the layers window. A handler that changes layers goes
 * through RecordLayerStep, which takes the arrangement before, runs the change, shows the result,
 * takes the arrangement after and pushes both as one undo step. Changes to the scene's list of
 * layers are matched in form.Layers, because the two are read by the same index. Choosing a row,
 * showing all layers and showing the dock change no arrangement and make no undo step.
 */
#include "layers/LayerCommands.h"

#include "layers/LayerArrangement.h"
#include "layers/LayerList.h"
#include "layers/LayerMaking.h"
#include "layers/LayerStepCommand.h"
#include "layers/LayerSwitching.h"
#include "platform/Dialogs.h"
#include "tilemap/ComposedMap.h"
#include "tilemap/MapHistory.h"
#include "window/EditorWindow.h"

#include <QAction>
#include <QDockWidget>
#include <QLineEdit>
#include <QListWidget>
#include <QSpinBox>

#include <functional>

namespace quil {

namespace {

const QString kAddStep = QStringLiteral("Add Layer");
const QString kRemoveStep = QStringLiteral("Remove Layer");
const QString kMoveStep = QStringLiteral("Move Layer");
const QString kPropertiesStep = QStringLiteral("Layer Properties");

// The property a step of the layers window changes, so that steps of one
// box merge.
enum class PropertyBox { Name, Priority, ScrollX, ScrollY };

int MergeKey(const EditorWindow& form, PropertyBox box)
{
    // There are four boxes, so each layer id has four keys of its own: ScrollX (2) of layer 3
    // gives 14, and layer 4 starts at 16.
    return form.ActiveLayerId() * 4 + static_cast<int>(box);
}

// Runs the change as one undo step of the layers; `show` then brings the
// window in step with it, before the arrangement after it is taken.
void RecordLayerStep(EditorWindow& form, const QString& step, const std::function<bool()>& change,
                     const std::function<void()>& show, int mergeKey = LayerStepCommand::kNoMerging)
{
    LayerArrangement before = CurrentArrangement(form);
    // A change that answers false must have altered nothing, since no step is pushed to undo it.
    if (!change())
        return;
    // Must come before the second CurrentArrangement, which writes the window's files and tile set
    // into the active slot. After an add or remove, the slot of the new active layer would
    // otherwise receive those of the layer shown before.
    show();
    LayerArrangement after = CurrentArrangement(form);
    // The stack owns the command and calls its redo at once, which the command skips the first
    // time.
    form.History->Stack().push(new LayerStepCommand(form, step, std::move(before), std::move(after), mergeKey));
}

// Enough for a move or a property change, where the same layer stays in the window; adding and
// removing need ShowActiveLayer.
void ShowComposition(EditorWindow& form)
{
    RedrawLayers(form);
    ShowLayerList(form);
}

void MoveActiveLayer(EditorWindow& form, int step)
{
    RecordLayerStep(
        form, kMoveStep,
        [&form, step] {
            const int from = form.scene.activeIndex();
            if (!form.scene.moveLayer(from, step))
                return false;
            // The slots swap only after the scene has moved the layer, so a refused move leaves
            // both lists as they were.
            std::swap(form.Layers[static_cast<std::size_t>(from)], form.Layers[static_cast<std::size_t>(from + step)]);
            return true;
        },
        [&form] { ShowComposition(form); });
}

void ChangeActiveProperties(EditorWindow& form, PropertyBox box, const std::function<void(LayerProperties&)>& set)
{
    RecordLayerStep(
        form, kPropertiesStep,
        [&form, &set] {
            LayerProperties& properties = form.scene.active().properties;
            const LayerProperties before = properties;
            set(properties);
            // Setting the value a layer already has makes no step, as when the name box is left
            // without an edit.
            return !(properties == before);
        },
        [&form] { ShowComposition(form); }, MergeKey(form, box));
}

// The question is asked only when the map has unsaved changes; any answer but Yes keeps the layer.
bool MayRemoveActiveLayer(EditorWindow& form)
{
    if (!form.History->IsChanged())
        return true;
    form.State.LastAnswer =
        MsgBox(form.mainWindow(),
               QStringLiteral("The TileMap of this layer has changes that were not saved.\n"
                              "Do you want to remove the layer anyway?"),
               MsgIcon::Exclamation, MsgButtons::YesNo, QStringLiteral("Warning!"));
    return form.State.LastAnswer == AnswerYes;
}

}  // namespace

void cmdAddLayer_Click(EditorWindow& form)
{
    RecordLayerStep(
        form, kAddStep,
        [&form] { return AddEmptyLayer(form); },
        [&form] { ShowActiveLayer(form); });
}

void cmdRemoveLayer_Click(EditorWindow& form)
{
    // The count is tested first, so the user is not asked about a last layer that stays anyway.
    if (form.scene.layerCount() <= 1 || !MayRemoveActiveLayer(form))
        return;
    RecordLayerStep(
        form, kRemoveStep,
        [&form] {
            const int active = form.scene.activeIndex();
            if (!form.scene.removeLayer(active))
                return false;
            // The index was read before the removal, so it still names the slot of the layer that
            // went.
            form.Layers.erase(form.Layers.begin() + active);
            return true;
        },
        [&form] { ShowActiveLayer(form); });
}

void cmdLayerUp_Click(EditorWindow& form)
{
    MoveActiveLayer(form, -1);
}

void cmdLayerDown_Click(EditorWindow& form)
{
    MoveActiveLayer(form, 1);
}

void lstLayers_CurrentRowChanged(EditorWindow& form, int row)
{
    // The list gives row -1 when it has no current row; ActivateLayer ignores that, as well as the
    // row already active.
    ActivateLayer(form, row);
}

void lstLayers_ItemChanged(EditorWindow& form, QListWidgetItem* item)
{
    // The clicked row need not be the active layer, so the layer is found by its row; an item not
    // in the list gives -1.
    const int row = form.lstLayers->row(item);
    if (row < 0 || row >= form.scene.layerCount())
        return;
    const bool visible = item->checkState() == Qt::Checked;
    RecordLayerStep(
        form, kPropertiesStep,
        [&form, row, visible] {
            bool& shown = form.scene.layer(row).properties.visible;
            // itemChanged also reports changes other than the check mark, and those end here
            // without a step.
            if (shown == visible)
                return false;
            shown = visible;
            // No merge key is passed on, so each click on a check box is undone by itself.
            return true;
        },
        [&form] { ShowComposition(form); });
}

void txtLayerName_Change(EditorWindow& form)
{
    const std::string name = form.txtLayerName->text().toStdString();
    // The lambda may hold a reference to the local name because it runs before this call returns.
    ChangeActiveProperties(form, PropertyBox::Name, [&name](LayerProperties& p) { p.name = name; });
}

void spnLayerPriority_Change(EditorWindow& form)
{
    const int value = form.spnLayerPriority->value();
    // Spinning from 0 to 3 reports each value, and the shared merge key lets the stack join them
    // into one step.
    ChangeActiveProperties(form, PropertyBox::Priority, [value](LayerProperties& p) { p.priority = value; });
}

void spnLayerScrollX_Change(EditorWindow& form)
{
    const int value = form.spnLayerScrollX->value();
    ChangeActiveProperties(form, PropertyBox::ScrollX, [value](LayerProperties& p) { p.scrollX = value; });
}

void spnLayerScrollY_Change(EditorWindow& form)
{
    const int value = form.spnLayerScrollY->value();
    ChangeActiveProperties(form, PropertyBox::ScrollY, [value](LayerProperties& p) { p.scrollY = value; });
}

void mnuShowAllLayers_Click(EditorWindow& form)
{
    RedrawLayers(form);
}

void mnuLayersWindow_Click(EditorWindow& form)
{
    form.RememberCheck(form.mnuLayersWindow);
    form.dckLayers->setVisible(form.mnuLayersWindow->isChecked());
}

}  // namespace quil
