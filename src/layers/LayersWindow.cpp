/*
 * Builds the layers dock and its menu items, connects them to their handlers and restores whether
 * the dock is shown. BuildLayersWindow must run first, because the other two functions use the
 * widget pointers it stores in the form. The controls are filled from the scene at the end, by
 * ShowLayerList, not while they are built. Widgets and menu items belong to their Qt parents, so
 * nothing here deletes them.
 */
#include "layers/LayersWindow.h"

#include "layers/LayerCommands.h"
#include "layers/LayerList.h"
#include "window/EditorWindow.h"
#include "window/HandlerWiring.h"

#include <QAction>
#include <QDockWidget>
#include <QFormLayout>
#include <QGridLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace quil {

namespace {

// With before null, insertAction appends the item at the end of the menu, as the two View items
// need.
QAction* MakeItem(QMenu* menu, QAction* before, const char* name, const QString& caption)
{
    auto* item = new QAction(caption, menu);
    item->setObjectName(QLatin1String(name));
    menu->insertAction(before, item);
    return item;
}

void BuildMenuItems(EditorWindow& form)
{
    form.mnuSaveAll = MakeItem(form.mnuFile, form.mnuSep1, "mnuSaveAll", QStringLiteral("Save A&ll"));
    form.mnuSaveAll->setShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_S));
    form.mnuSepLayers = form.mnuView->addSeparator();
    form.mnuSepLayers->setObjectName(QStringLiteral("mnuSepLayers"));
    form.mnuLayersWindow = MakeItem(form.mnuView, nullptr, "mnuLayersWindow", QStringLiteral("&Layers Window"));
    form.mnuLayersWindow->setCheckable(true);
    // The mnemonic is Y, because L already belongs to the item above in the same menu.
    form.mnuShowAllLayers = MakeItem(form.mnuView, nullptr, "mnuShowAllLayers", QStringLiteral("Show All La&yers"));
    form.mnuShowAllLayers->setCheckable(true);
    // Checked before the handlers are connected, so no redraw runs while the window is being
    // built.
    form.mnuShowAllLayers->setChecked(true);
}

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    return button;
}

QSpinBox* MakeSpinBox(QWidget* parent, const char* name, int most)
{
    auto* box = new QSpinBox(parent);
    box->setObjectName(QLatin1String(name));
    // The box holds values from 0 to most, so its handler passes on no number outside that range.
    box->setRange(0, most);
    return box;
}

void BuildDock(EditorWindow& form)
{
    form.dckLayers = new QDockWidget(QStringLiteral("Layers"), form.mainWindow());
    form.dckLayers->setObjectName(QStringLiteral("dckLayers"));
    // The menu item is the one way to show and hide it, so its mark stays true.
    form.dckLayers->setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    auto* panel = new QWidget(form.dckLayers);
    auto* layout = new QVBoxLayout(panel);

    form.lstLayers = new QListWidget(panel);
    form.lstLayers->setObjectName(QStringLiteral("lstLayers"));
    layout->addWidget(form.lstLayers);

    // Made without a parent; addLayout below gives it to the panel's layout.
    auto* buttons = new QGridLayout;
    form.cmdAddLayer = MakeButton(panel, "cmdAddLayer", QStringLiteral("Add Layer"));
    form.cmdRemoveLayer = MakeButton(panel, "cmdRemoveLayer", QStringLiteral("Remove Layer"));
    form.cmdLayerUp = MakeButton(panel, "cmdLayerUp", QStringLiteral("Up"));
    form.cmdLayerDown = MakeButton(panel, "cmdLayerDown", QStringLiteral("Down"));
    // Row 0 holds Add and Remove, row 1 holds Up and Down.
    buttons->addWidget(form.cmdAddLayer, 0, 0);
    buttons->addWidget(form.cmdRemoveLayer, 0, 1);
    buttons->addWidget(form.cmdLayerUp, 1, 0);
    buttons->addWidget(form.cmdLayerDown, 1, 1);
    layout->addLayout(buttons);

    auto* properties = new QFormLayout;
    form.txtLayerName = new QLineEdit(panel);
    form.txtLayerName->setObjectName(QStringLiteral("txtLayerName"));
    // The largest number is the lowest priority, so it is the upper end of the range.
    form.spnLayerPriority = MakeSpinBox(panel, "spnLayerPriority", kLowestPriority);
    form.spnLayerScrollX = MakeSpinBox(panel, "spnLayerScrollX", kMostScroll);
    form.spnLayerScrollY = MakeSpinBox(panel, "spnLayerScrollY", kMostScroll);
    properties->addRow(QStringLiteral("Name"), form.txtLayerName);
    properties->addRow(QStringLiteral("Priority"), form.spnLayerPriority);
    properties->addRow(QStringLiteral("Scroll X"), form.spnLayerScrollX);
    properties->addRow(QStringLiteral("Scroll Y"), form.spnLayerScrollY);
    layout->addLayout(properties);
    // Takes up the spare height below the boxes, so the rows are not spread apart in a tall dock.
    layout->addStretch();

    form.dckLayers->setWidget(panel);
    form.mainWindow()->addDockWidget(Qt::RightDockWidgetArea, form.dckLayers);
    // Stays hidden until LoadLayersWindowSetting applies the remembered mark.
    form.dckLayers->hide();
}

}  // namespace

void BuildLayersWindow(EditorWindow& form)
{
    // The items are placed relative to mnuSep1 and at the end of the View menu, so both menus must
    // exist by now.
    BuildMenuItems(form);
    BuildDock(form);
}

void WireLayerHandlers(EditorWindow& form)
{
    Run(form, form.cmdAddLayer, &QPushButton::clicked, cmdAddLayer_Click);
    Run(form, form.cmdRemoveLayer, &QPushButton::clicked, cmdRemoveLayer_Click);
    Run(form, form.cmdLayerUp, &QPushButton::clicked, cmdLayerUp_Click);
    Run(form, form.cmdLayerDown, &QPushButton::clicked, cmdLayerDown_Click);
    // editingFinished comes on Enter or when the box loses focus, so a typed name is one step and
    // not one per key.
    Run(form, form.txtLayerName, &QLineEdit::editingFinished, txtLayerName_Change);
    Run(form, form.spnLayerPriority, &QSpinBox::valueChanged, spnLayerPriority_Change);
    Run(form, form.spnLayerScrollX, &QSpinBox::valueChanged, spnLayerScrollX_Change);
    Run(form, form.spnLayerScrollY, &QSpinBox::valueChanged, spnLayerScrollY_Change);
    Run(form, form.mnuShowAllLayers, &QAction::toggled, mnuShowAllLayers_Click);
    // triggered comes only from a use of the item, not from setChecked, while toggled above
    // reports every change of the mark. Restoring the mark therefore does not run this handler and
    // save it again.
    Run(form, form.mnuLayersWindow, &QAction::triggered, mnuLayersWindow_Click);
    // These two handlers need the signal's argument, so they are connected through lambdas. The
    // main window is the context object, which ends the connections when it is destroyed.
    QObject::connect(form.lstLayers, &QListWidget::currentRowChanged, form.mainWindow(),
                     [&form](int row) { lstLayers_CurrentRowChanged(form, row); });
    QObject::connect(form.lstLayers, &QListWidget::itemChanged, form.mainWindow(),
                     [&form](QListWidgetItem* item) { lstLayers_ItemChanged(form, item); });
}

void LoadLayersWindowSetting(EditorWindow& form)
{
    form.RestoreCheck(form.mnuLayersWindow);
    // Restoring the mark alone does not move the dock, so its visibility is set here.
    form.dckLayers->setVisible(form.mnuLayersWindow->isChecked());
    // Gives the list its first rows; it blocks the signals of the list and boxes, so filling them
    // records no undo step.
    ShowLayerList(form);
}

}  // namespace quil
