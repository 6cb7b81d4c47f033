/*
 * Brings the rows, boxes and buttons of the layers window in step with the scene. Data goes one
 * way, from the scene to the window. Signals of the list and boxes are blocked meanwhile, because
 * their handlers would take the new values for edits by the user and record undo steps.
 */
#include "layers/LayerList.h"

#include "scene/Scene.h"
#include "window/EditorWindow.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>

namespace quil {

namespace {

// The rows are changed in place, not made again: this runs inside the
// list's own signal when a check box was clicked.
void ShowRows(EditorWindow& form)
{
    const QSignalBlocker blocker(form.lstLayers);
    // takeItem hands the row over to the caller, so it is deleted here; spare rows go from the
    // end.
    while (form.lstLayers->count() > form.scene.layerCount())
        delete form.lstLayers->takeItem(form.lstLayers->count() - 1);
    while (form.lstLayers->count() < form.scene.layerCount()) {
        // Giving the list as parent appends the row to it.
        auto* row = new QListWidgetItem(form.lstLayers);
        row->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    }
    for (int i = 0; i < form.scene.layerCount(); ++i) {
        const Layer& layer = form.scene.layer(i);
        QListWidgetItem* row = form.lstLayers->item(i);
        row->setText(LayerRowText(layer));
        row->setCheckState(layer.properties.visible ? Qt::Checked : Qt::Unchecked);
    }
    form.lstLayers->setCurrentRow(form.scene.activeIndex());
}

void ShowProperties(EditorWindow& form)
{
    const LayerProperties& properties = form.scene.active().properties;
    {
        const QSignalBlocker blocker(form.txtLayerName);
        // setText moves the cursor to the end, so a text that is already right is left alone.
        if (form.txtLayerName->text() != QString::fromStdString(properties.name))
            form.txtLayerName->setText(QString::fromStdString(properties.name));
    }
    const std::pair<QSpinBox*, int> boxes[] = {
        {form.spnLayerPriority, properties.priority},
        {form.spnLayerScrollX, properties.scrollX},
        {form.spnLayerScrollY, properties.scrollY},
    };
    for (const auto& [box, value] : boxes) {
        const QSignalBlocker blocker(box);
        box->setValue(value);
    }
}

void ShowButtons(EditorWindow& form)
{
    // With three layers and the last one active (index 2), Up is usable and Down is not, as 2 < 2
    // is false.
    const int count = form.scene.layerCount();
    const int active = form.scene.activeIndex();
    form.cmdAddLayer->setEnabled(count < kMostLayers);
    form.cmdRemoveLayer->setEnabled(count > 1);
    form.cmdLayerUp->setEnabled(active > 0);
    form.cmdLayerDown->setEnabled(active < count - 1);
}

}  // namespace

QString LayerRowText(const Layer& layer)
{
    // A layer with bg 2 and the name "Sky" reads "BG2 Sky"; without a name just "BG2", with no
    // trailing space.
    const QString bg = QStringLiteral("BG%1").arg(layer.bg);
    if (layer.properties.name.empty())
        return bg;
    return bg + QLatin1Char(' ') + QString::fromStdString(layer.properties.name);
}

void ShowLayerList(EditorWindow& form)
{
    // Does nothing while the list has not been built.
    if (!form.lstLayers)
        return;
    ShowRows(form);
    ShowProperties(form);
    ShowButtons(form);
}

}  // namespace quil
