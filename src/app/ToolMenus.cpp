/*
 * Creates the map tools' actions, places them in the Edit and View menus and on a tool bar, and
 * connects them to the map editor. BuildToolMenus stores the actions on the form and WireToolMenus
 * connects them afterwards, so the two must run in that order, with form.Editor and form.Status
 * created before the wiring. From then on the editor's changed signal drives the display: it
 * refreshes which items are enabled and which tool carries the check mark.
 */
#include "app/ToolMenus.h"

#include "app/MapStatus.h"
#include "app/frmMain.h"
#include "platform/PictureArea.h"
#include "tilemap/MapEditor.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QToolBar>

namespace quil {

namespace {

// The form is the action's parent and deletes it. An empty key, as the paint choices pass, leaves
// the item without a shortcut.
QAction* makeItem(frmMain& form, const char* name, const QString& caption, const QKeySequence& key)
{
    auto* item = new QAction(caption, &form);
    item->setObjectName(QLatin1String(name));
    item->setShortcut(key);
    return item;
}

QAction* makeSeparator(frmMain& form, const char* name)
{
    auto* separator = new QAction(&form);
    separator->setSeparator(true);
    separator->setObjectName(QLatin1String(name));
    return separator;
}

// One checked at a time: the tools, and what a paint writes.
void makeRadioGroup(frmMain& form, std::initializer_list<QAction*> items)
{
    // A QActionGroup is exclusive by default, so checking one item unchecks the others. The list
    // must not be empty, because its first item is checked at the end: mnuToolPencil and
    // mnuPaintAll are the starting choices.
    auto* group = new QActionGroup(&form);
    for (QAction* item : items) {
        item->setCheckable(true);
        group->addAction(item);
    }
    (*items.begin())->setChecked(true);
}

void buildToolItems(frmMain& form)
{
    form.mnuToolPencil = makeItem(form, "mnuToolPencil", QStringLiteral("&Pencil"), QKeySequence(Qt::Key_B));
    form.mnuToolSelect =
        makeItem(form, "mnuToolSelect", QStringLiteral("&Rectangle Select"), QKeySequence(Qt::Key_R));
    form.mnuToolFill = makeItem(form, "mnuToolFill", QStringLiteral("&Fill"), QKeySequence(Qt::Key_F));
    makeRadioGroup(form, {form.mnuToolPencil, form.mnuToolSelect, form.mnuToolFill});
    form.mnuSepTools = makeSeparator(form, "mnuSepTools");
}

void buildClipboardItems(frmMain& form)
{
    form.mnuCut = makeItem(form, "mnuCut", QStringLiteral("Cu&t"), QKeySequence(Qt::SHIFT | Qt::Key_Delete));
    form.mnuCopy = makeItem(form, "mnuCopy", QStringLiteral("&Copy"), QKeySequence(Qt::CTRL | Qt::Key_C));
    form.mnuPaste = makeItem(form, "mnuPaste", QStringLiteral("&Paste"), QKeySequence(Qt::CTRL | Qt::Key_V));
    form.mnuDelete = makeItem(form, "mnuDelete", QStringLiteral("&Delete"), QKeySequence(Qt::Key_Delete));
    form.mnuSelectAll =
        makeItem(form, "mnuSelectAll", QStringLiteral("Select &All"), QKeySequence(Qt::CTRL | Qt::Key_A));
    form.mnuSelectNone = makeItem(form, "mnuSelectNone", QStringLiteral("Select &None"),
                                  QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_A));
    // setShortcuts replaces the key that makeItem set, so Ctrl+Shift+A is listed again; with
    // Escape alone here, it would stop working.
    form.mnuSelectNone->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_A), QKeySequence(Qt::Key_Escape)});
}

void buildBrushItems(frmMain& form)
{
    form.mnuFlipBrushH =
        makeItem(form, "mnuFlipBrushH", QStringLiteral("Flip Brush &Horizontally"), QKeySequence(Qt::Key_X));
    form.mnuFlipBrushV =
        makeItem(form, "mnuFlipBrushV", QStringLiteral("Flip Brush &Vertically"), QKeySequence(Qt::Key_Y));
    form.mnuPaintWhat = new QMenu(QStringLiteral("Paint &Attributes"), &form);
    form.mnuPaintWhat->setObjectName(QStringLiteral("mnuPaintWhat"));
    form.mnuPaintWhat->menuAction()->setObjectName(QStringLiteral("mnuPaintWhat"));
    form.mnuPaintAll = makeItem(form, "mnuPaintAll", QStringLiteral("Tiles and Attributes"), {});
    form.mnuPaintPalette = makeItem(form, "mnuPaintPalette", QStringLiteral("Palette Only"), {});
    form.mnuPaintFlips = makeItem(form, "mnuPaintFlips", QStringLiteral("Flips Only"), {});
    makeRadioGroup(form, {form.mnuPaintAll, form.mnuPaintPalette, form.mnuPaintFlips});
    form.mnuPaintWhat->addActions({form.mnuPaintAll, form.mnuPaintPalette, form.mnuPaintFlips});
    form.mnuSepEditTools = makeSeparator(form, "mnuSepEditTools");
}

void buildToolBar(frmMain& form)
{
    form.tbrTools = new QToolBar(QStringLiteral("Tools"), &form);
    form.tbrTools->setObjectName(QStringLiteral("tbrTools"));
    form.tbrTools->setMovable(false);
    // These are the same actions as on the Edit menu, so a check mark or enabled state set once
    // shows in both places.
    form.tbrTools->addActions({form.mnuToolPencil, form.mnuToolSelect, form.mnuToolFill});
    form.addToolBar(Qt::TopToolBarArea, form.tbrTools);
}

void connectTool(frmMain& form, QAction* item, MapEditor::ToolKind kind)
{
    // triggered comes from the user's choice, not from setChecked, so moving the check mark in
    // code does not set the tool again. The lambda outlives this call, so kind is captured by
    // value.
    QObject::connect(item, &QAction::triggered, &form, [&form, kind] { form.Editor->setTool(kind); });
}

void connectPaintWhat(frmMain& form, QAction* item, PaintWhat what)
{
    QObject::connect(item, &QAction::triggered, &form, [&form, what] { form.Editor->setPaintWhat(what); });
}

// Command is a pointer to a MapEditor method called without arguments. form.Editor is read when
// the item is triggered, not when it is connected.
template <typename Command>
void connectCommand(frmMain& form, QAction* item, Command command)
{
    QObject::connect(item, &QAction::triggered, &form, [&form, command] { (form.Editor->*command)(); });
}

}  // namespace

void BuildToolMenus(frmMain& form)
{
    buildToolItems(form);
    buildClipboardItems(form);
    buildBrushItems(form);
    // Everything is inserted before this same action, so the items appear in the order of the
    // calls: the tools and commands, the Paint Attributes submenu, then the separator right above
    // mnuChangeMode.
    QAction* before = form.mnuChangeMode->menuAction();
    form.mnuEdit->insertActions(before, {form.mnuToolPencil, form.mnuToolSelect, form.mnuToolFill,
                                         form.mnuSepTools, form.mnuCut, form.mnuCopy, form.mnuPaste,
                                         form.mnuDelete, form.mnuSelectAll, form.mnuSelectNone,
                                         form.mnuFlipBrushH, form.mnuFlipBrushV});
    form.mnuEdit->insertMenu(before, form.mnuPaintWhat);
    form.mnuEdit->insertAction(before, form.mnuSepEditTools);

    form.mnuShowTileUses = makeItem(form, "mnuShowTileUses", QStringLiteral("Show Tile &Uses"), {});
    form.mnuShowTileUses->setCheckable(true);
    form.mnuView->addAction(form.mnuShowTileUses);
    buildToolBar(form);
}

void WireToolMenus(frmMain& form)
{
    connectTool(form, form.mnuToolPencil, MapEditor::ToolKind::Pencil);
    connectTool(form, form.mnuToolSelect, MapEditor::ToolKind::Select);
    connectTool(form, form.mnuToolFill, MapEditor::ToolKind::Fill);
    connectPaintWhat(form, form.mnuPaintAll, PaintWhat::All);
    connectPaintWhat(form, form.mnuPaintPalette, PaintWhat::PaletteOnly);
    connectPaintWhat(form, form.mnuPaintFlips, PaintWhat::FlipsOnly);
    connectCommand(form, form.mnuCopy, &MapEditor::copySelection);
    connectCommand(form, form.mnuCut, &MapEditor::cutSelection);
    connectCommand(form, form.mnuPaste, &MapEditor::paste);
    connectCommand(form, form.mnuDelete, &MapEditor::deleteSelection);
    connectCommand(form, form.mnuSelectAll, &MapEditor::selectAll);
    connectCommand(form, form.mnuSelectNone, &MapEditor::clearSelection);
    QObject::connect(form.mnuFlipBrushH, &QAction::triggered, &form, [&form] { form.Editor->flipBrush(true); });
    QObject::connect(form.mnuFlipBrushV, &QAction::triggered, &form, [&form] { form.Editor->flipBrush(false); });
    QObject::connect(form.Editor, &MapEditor::changed, &form, [&form] { UpdateToolCommands(form); });
    QObject::connect(form.Editor, &MapEditor::note, &form, [&form](const QString& text) { form.Status->note(text); });
    for (QAction* zoom : {form.mnuZoomIn, form.mnuZoomOut, form.mnuZoomReset, form.mnuZoomSet[1], form.mnuZoomSet[2]})
        QObject::connect(zoom, &QAction::triggered, &form, [&form] { form.Status->update(); });
    // Slots run in the order they were connected. frmMain calls WireViewHandlers first, so the
    // wheel has already changed the zoom when the status is updated.
    QObject::connect(form.picTileMap, &PictureArea::zoomWheel, &form, [&form] { form.Status->update(); });
    // A tool chosen in code (a paste takes the pencil) moves the check mark.
    QObject::connect(form.Editor, &MapEditor::changed, &form, [&form] {
        // Any kind other than Select or Fill falls through to the pencil.
        QAction* item = form.Editor->toolKind() == MapEditor::ToolKind::Select ? form.mnuToolSelect
                        : form.Editor->toolKind() == MapEditor::ToolKind::Fill ? form.mnuToolFill
                                                                               : form.mnuToolPencil;
        item->setChecked(true);
    });
    // Sets the starting state, without waiting for a first changed signal.
    UpdateToolCommands(form);
}

// Works out the items' state afresh from the map, the selection and the colour mode, so callers
// need not say what changed. form.Status must exist, as it is updated last.
void UpdateToolCommands(frmMain& form)
{
    const bool hasMap = form.picTileMap->isEnabled();
    // A selection counts only with a map: while the map picture is disabled, Copy, Cut and Delete
    // are off even if the editor still holds one.
    const bool hasSelection = hasMap && form.Editor->selection().has_value();
    const ColourMode mode = form.Mode();
    for (QAction* item : {form.mnuToolPencil, form.mnuToolSelect, form.mnuToolFill, form.mnuPaste,
                          form.mnuSelectAll, form.mnuSelectNone})
        item->setEnabled(hasMap);
    for (QAction* item : {form.mnuCopy, form.mnuCut, form.mnuDelete})
        item->setEnabled(hasSelection);
    // With a map open in a mode without flip bits, both flips are off while the tools stay on.
    form.mnuFlipBrushH->setEnabled(hasMap && HasFlipBits(mode));
    form.mnuFlipBrushV->setEnabled(hasMap && HasFlipBits(mode));
    // The enabled state is set on the menu's own action, which closes off the whole submenu; the
    // items inside are not touched.
    form.mnuPaintWhat->menuAction()->setEnabled(hasMap && HasPaletteBits(mode));
    form.Status->update();
}

}  // namespace quil
