/*
 * Builds the menu bar and fills in the form's menu pointers, giving each item its object name,
 * caption, shortcuts and opening state. The builders append as they go, so the order of the calls
 * is the order on screen. The Edit menu is made first and then shared by the builders of its
 * parts, and the undo items come from the form's history, which must exist by then. Items that
 * need a map start hidden or disabled, often by way of the submenu that holds them.
 */
#include "app/MainMenus.h"

#include "app/ControlMaking.h"
#include "app/DesktopMenus.h"
#include "app/frmMain.h"
#include "app/ConvertHostOfMain.h"
#include "convertgui/ConvertMenus.h"
#include "tilemap/MapHistory.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace quil {

namespace {

// Matched to mnuPreset by position, and the loop that reads it runs to the size of mnuPreset:
// there must be at least as many captions as slots.
constexpr const char* PresetCaptions[] = {
    "FR/LG World Map",   "FR/LG Title Screen",   "R/S World Map",
    "R/S Title Screen",  "Emerald World Map",    "Emerald Title Screen",
};

// The position is the index in mnuShift: 0 is up, 1 down, 2 right and 3 left. Changing the order
// here changes which caption an index carries.
constexpr const char* ShiftCaptions[] = {"Up", "Down", "Right", "Left"};

// The menu belongs to the parent but is not yet shown anywhere: the caller still has to add it to
// the bar or to another menu. The name goes to both the menu and its action, so a search by object
// name finds either one.
QMenu* addMenu(QWidget* parent, const char* name, const QString& caption)
{
    auto* menu = new QMenu(caption, parent);
    menu->setObjectName(QLatin1String(name));
    menu->menuAction()->setObjectName(QLatin1String(name));
    return menu;
}

// The menu creates the item, owns it and appends it at its end. An empty key sequence, the
// default, leaves the item without a shortcut.
QAction* addItem(QMenu* menu, const QString& name, const QString& caption,
                 const QKeySequence& shortcut = {})
{
    QAction* item = menu->addAction(caption);
    item->setObjectName(name);
    item->setShortcut(shortcut);
    return item;
}

// Separators are named and handed back like items, so that they can be hidden with the group they
// divide, as happens to mnuSep1.
QAction* addSeparator(QMenu* menu, const char* name)
{
    QAction* separator = menu->addSeparator();
    separator->setObjectName(QLatin1String(name));
    return separator;
}

// A menu check mark that only code moves: choosing the item runs its handler
// with the mark as it was.
void makeCheckItem(QAction* item, bool checked)
{
    item->setCheckable(true);
    item->setChecked(checked);
    // Qt flips the mark before it sends triggered, and this puts it back. Choosing 8BPP while it
    // is unmarked arrives as true, and the mark is set to false again. Slots run in the order they
    // were connected, so handlers connected later see the old mark. setChecked does not send
    // triggered, so this does not call itself.
    QObject::connect(item, &QAction::triggered, item,
                     [item](bool nowChecked) { item->setChecked(!nowChecked); });
}

void buildFileMenu(frmMain& form, QMenuBar* bar)
{
    form.mnuFile = addMenu(&form, "mnuFile", QStringLiteral("&File"));
    bar->addMenu(form.mnuFile);
    form.mnuOpenTileMap = addItem(form.mnuFile, QStringLiteral("mnuOpenTileMap"),
                                  QStringLiteral("&Open TileMap"), QKeySequence(Qt::CTRL | Qt::Key_O));
    form.mnuSaveTileMap = addItem(form.mnuFile, QStringLiteral("mnuSaveTileMap"),
                                  QStringLiteral("&Save TileMap"), QKeySequence(Qt::CTRL | Qt::Key_S));
    form.mnuSaveTileMapAs = addItem(form.mnuFile, QStringLiteral("mnuSaveTileMapAs"),
                                    QStringLiteral("Save TileMap &As..."),
                                    QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    form.mnuSep1 = addSeparator(form.mnuFile, "mnuSep1");
    form.mnuOpenTileSet = addItem(form.mnuFile, QStringLiteral("mnuOpenTileSet"),
                                  QStringLiteral("Open Tile&Set"));
    form.mnuOpenPalette = addItem(form.mnuFile, QStringLiteral("mnuOpenPalette"),
                                  QStringLiteral("Open &Palette..."));
    form.mnuSavePalette = addItem(form.mnuFile, QStringLiteral("mnuSavePalette"),
                                  QStringLiteral("Sa&ve Palette As..."));
    form.mnuExportMap = addItem(form.mnuFile, QStringLiteral("mnuExportMap"),
                                QStringLiteral("&Export Map as PNG..."));
    // Disabled but left visible, unlike the map items below, which are hidden as well.
    form.mnuExportMap->setEnabled(false);
    form.mnuSepProject = addSeparator(form.mnuFile, "mnuSepProject");
    form.mnuOpenProject = addItem(form.mnuFile, QStringLiteral("mnuOpenProject"), QStringLiteral("Open Pro&ject..."));
    form.mnuSaveProject = addItem(form.mnuFile, QStringLiteral("mnuSaveProject"),
                                  QStringLiteral("Save P&roject As..."));
    form.mnuSep2 = addSeparator(form.mnuFile, "mnuSep2");
    form.mnuExit = addItem(form.mnuFile, QStringLiteral("mnuExit"), QStringLiteral("Exit"),
                           QKeySequence(Qt::CTRL | Qt::Key_X));
    // The separator goes with the three map items; otherwise the menu would open with a line above
    // Open TileSet.
    for (QAction* item : {form.mnuOpenTileMap, form.mnuSaveTileMap, form.mnuSaveTileMapAs, form.mnuSep1}) {
        item->setVisible(false);
    }
    // Disabled as well as hidden, so that showing an item does not by itself make it usable.
    // Whoever brings it back must set both.
    form.mnuOpenTileMap->setEnabled(false);
    form.mnuSaveTileMap->setEnabled(false);
    form.mnuSaveTileMapAs->setEnabled(false);
    // Save As is there whenever Save is.
    QObject::connect(form.mnuSaveTileMap, &QAction::changed, form.mnuSaveTileMapAs, [&form] {
        // Runs on every change of Save, a new caption included, and copies both flags. A state
        // given to Save As directly lasts only until Save next changes. Setting Save As sends its
        // own signal, not that of Save, so there is no loop.
        form.mnuSaveTileMapAs->setVisible(form.mnuSaveTileMap->isVisible());
        form.mnuSaveTileMapAs->setEnabled(form.mnuSaveTileMap->isEnabled());
    });
}

// The undo stack's own items: their captions name the step, and each is
// disabled while there is nothing to undo or redo.
// The named keys first (the first one is shown in the menu), then the
// platform's own keys for the same command.
QList<QKeySequence> keysWithStandard(std::initializer_list<QKeySequence> named,
                                     QKeySequence::StandardKey standard)
{
    QList<QKeySequence> keys(named);
    for (const QKeySequence& key : QKeySequence::keyBindings(standard)) {
        // Skips keys already named, so none is listed twice. If the platform's keys for Redo were
        // Ctrl+Y and Alt+Shift+Backspace, the named Ctrl+Y and Ctrl+Shift+Z would stay in front
        // and only Alt+Shift+Backspace would be added.
        if (!keys.contains(key)) {
            keys << key;
        }
    }
    return keys;
}

// Needs both form.mnuEdit and form.History. The stack makes these actions and keeps them in step
// with itself, so no code here has to update them.
void buildUndoItems(frmMain& form)
{
    QUndoStack& stack = form.History->Stack();
    // The caption is a prefix: the stack puts the text of the next step after it. The menu given
    // here is only the owner, and the item appears in it through addAction below.
    form.mnuUndo = stack.createUndoAction(form.mnuEdit, QStringLiteral("&Undo"));
    form.mnuUndo->setObjectName(QStringLiteral("mnuUndo"));
    form.mnuUndo->setShortcuts(QKeySequence::Undo);
    form.mnuRedo = stack.createRedoAction(form.mnuEdit, QStringLiteral("&Redo"));
    form.mnuRedo->setObjectName(QStringLiteral("mnuRedo"));
    form.mnuRedo->setShortcuts(keysWithStandard(
        {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)}, QKeySequence::Redo));
    form.mnuEdit->addAction(form.mnuUndo);
    form.mnuEdit->addAction(form.mnuRedo);
    form.mnuSepUndo = addSeparator(form.mnuEdit, "mnuSepUndo");
}

void buildModeMenu(frmMain& form)
{
    form.mnuChangeMode = addMenu(form.mnuEdit, "mnuChangeMode", QStringLiteral("&Mode"));
    form.mnuEdit->addMenu(form.mnuChangeMode);
    form.mnu4BPP = addItem(form.mnuChangeMode, QStringLiteral("mnu4BPP"), QStringLiteral("4BPP"));
    form.mnu8BPP = addItem(form.mnuChangeMode, QStringLiteral("mnu8BPP"), QStringLiteral("8BPP"));
    form.mnu8BPPText =
        addItem(form.mnuChangeMode, QStringLiteral("mnu8BPPText"), QStringLiteral("8BPP Text (2-Byte Entries)"));
    // The three modes are not in an action group, so Qt does not keep them exclusive. Code that
    // changes the mode has to set one mark and clear the other two.
    makeCheckItem(form.mnu4BPP, true);
    makeCheckItem(form.mnu8BPP, false);
    makeCheckItem(form.mnu8BPPText, false);
}

void buildSizeMenu(frmMain& form)
{
    form.mnuChangeSize = addMenu(form.mnuEdit, "mnuChangeSize", QStringLiteral("TileMap &Size"));
    form.mnuEdit->addMenu(form.mnuChangeSize);
    QMenu* menu = form.mnuChangeSize;
    form.mnuHMore = addItem(menu, QStringLiteral("mnuHMore"), QStringLiteral("Increase Height"));
    form.mnuHLess = addItem(menu, QStringLiteral("mnuHLess"), QStringLiteral("Decrease Height"));
    form.mnuSep3 = addSeparator(menu, "mnuSep3");
    form.mnuWMore = addItem(menu, QStringLiteral("mnuWMore"), QStringLiteral("Increase Width"));
    form.mnuWLess = addItem(menu, QStringLiteral("mnuWLess"), QStringLiteral("Decrease Width"));
    form.mnuSep4 = addSeparator(menu, "mnuSep4");
    form.mnuEnterSize = addItem(menu, QStringLiteral("mnuEnterSize"), QStringLiteral("&Enter Size"));
    // The mark follows the state set by code, not the click, so a handler can refuse or delay the
    // change without leaving a wrong mark.
    makeCheckItem(form.mnuEnterSize, false);

    form.mnuPresetSizes = addMenu(menu, "mnuPresetSizes", QStringLiteral("&Preset Sizes"));
    menu->addMenu(form.mnuPresetSizes);
    for (std::size_t i = 0; i < form.mnuPreset.size(); ++i) {
        form.mnuPreset[i] = addItem(form.mnuPresetSizes, IndexedName("mnuPreset", static_cast<int>(i)),
                                    QLatin1String(PresetCaptions[i]));
    }
    // Disabling the submenu's action is enough to close off everything in it. The items keep their
    // own enabled flags, which count again once the submenu is switched on.
    form.mnuChangeSize->menuAction()->setEnabled(false);
}

void buildShiftMenu(frmMain& form)
{
    form.mnuShiftOptions = addMenu(form.mnuEdit, "mnuShiftOptions", QStringLiteral("&Shift TileMap"));
    form.mnuEdit->addMenu(form.mnuShiftOptions);
    for (std::size_t i = 0; i < form.mnuShift.size(); ++i) {
        form.mnuShift[i] = addItem(form.mnuShiftOptions, IndexedName("mnuShift", static_cast<int>(i)),
                                   QLatin1String(ShiftCaptions[i]));
    }
    // As with the size menu, one flag on the submenu holds back all the directions.
    form.mnuShiftOptions->menuAction()->setEnabled(false);
}

void buildZoomMenu(frmMain& form)
{
    form.mnuZoom = addMenu(form.mnuEdit, "mnuZoom", QStringLiteral("&Zoom"));
    form.mnuEdit->addMenu(form.mnuZoom);
    // The index is the zoom factor itself, so slot 0 stays unfilled. Code that walks mnuZoomSet
    // must start at 1, as AllMenuItems does.
    form.mnuZoomSet[1] = addItem(form.mnuZoom, IndexedName("mnuZoomSet", 1), QStringLiteral("x1"));
    form.mnuZoomSet[2] = addItem(form.mnuZoom, IndexedName("mnuZoomSet", 2), QStringLiteral("x2"));
    makeCheckItem(form.mnuZoomSet[1], true);
    makeCheckItem(form.mnuZoomSet[2], false);
    // The whole submenu starts both hidden and disabled, and needs both flags set before it can be
    // used. The zoom items of the View menu are separate actions and are not affected.
    form.mnuZoom->menuAction()->setVisible(false);
    form.mnuZoom->menuAction()->setEnabled(false);
}

void buildExtraMenu(frmMain& form)
{
    form.mnuExtraTools = addMenu(form.mnuEdit, "mnuExtraTools", QStringLiteral("E&xtra"));
    form.mnuEdit->addMenu(form.mnuExtraTools);
    // Nested two deep: Edit holds Extra, and Extra holds this menu. Disabling Extra below
    // therefore puts the palette items out of reach as well.
    form.mnuChangePals = addMenu(form.mnuExtraTools, "mnuChangePals",
                                 QStringLiteral("Change All Palettes"));
    form.mnuExtraTools->addMenu(form.mnuChangePals);
    for (std::size_t i = 0; i < form.mnuChangePal.size(); ++i) {
        form.mnuChangePal[i] = addItem(form.mnuChangePals, IndexedName("mnuChangePal", static_cast<int>(i)),
                                       PaletteCaption("Palette &", static_cast<int>(i)));
    }
    form.mnuRepoint = addItem(form.mnuExtraTools, QStringLiteral("mnuRepoint"),
                              QStringLiteral("Repointer..."));
    // Hidden by its own flag, so enabling the Extra menu does not bring it into view.
    form.mnuRepoint->setVisible(false);
    form.mnuExtraTools->menuAction()->setEnabled(false);
}

void buildViewMenu(frmMain& form, QMenuBar* bar)
{
    form.mnuView = addMenu(&form, "mnuView", QStringLiteral("&View"));
    bar->addMenu(form.mnuView);
    QMenu* menu = form.mnuView;
    form.mnuZoomIn = addItem(menu, QStringLiteral("mnuZoomIn"), QStringLiteral("Zoom &In"));
    // Ctrl+= is the "+" key without Shift on many keyboards.
    form.mnuZoomIn->setShortcuts(keysWithStandard(
        {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)}, QKeySequence::ZoomIn));
    form.mnuZoomOut = addItem(menu, QStringLiteral("mnuZoomOut"), QStringLiteral("Zoom &Out"));
    form.mnuZoomOut->setShortcuts(keysWithStandard({QKeySequence(Qt::CTRL | Qt::Key_Minus)}, QKeySequence::ZoomOut));
    form.mnuZoomReset = addItem(menu, QStringLiteral("mnuZoomReset"), QStringLiteral("&Actual Size"),
                                QKeySequence(Qt::CTRL | Qt::Key_0));
    form.mnuViewSep1 = addSeparator(menu, "mnuViewSep1");
    form.mnuShowGrid = addItem(menu, QStringLiteral("mnuShowGrid"), QStringLiteral("Show &Grid"),
                               QKeySequence(Qt::CTRL | Qt::Key_G));
    // A plain check item, without makeCheckItem: Qt moves the mark when the item is chosen, and a
    // handler of triggered or toggled receives the new state.
    form.mnuShowGrid->setCheckable(true);
    form.mnuShowScreen = addItem(menu, QStringLiteral("mnuShowScreen"), QStringLiteral("Show &Screen Outline"));
    form.mnuShowScreen->setCheckable(true);
    // The palette item's tool tip says why it cannot be used.
    menu->setToolTipsVisible(true);
    form.mnuSepPalette = addSeparator(menu, "mnuSepPalette");
    form.mnuPaletteColours = addItem(menu, QStringLiteral("mnuPaletteColours"),
                                     QStringLiteral("&Palette Colours"));
    // Unlike the grid and outline items, this one keeps its mark when chosen; code has to move it
    // once the change has really been made.
    makeCheckItem(form.mnuPaletteColours, false);
    form.mnuPaletteWindow = addItem(menu, QStringLiteral("mnuPaletteWindow"), QStringLiteral("Palette &Window"));
    form.mnuPaletteWindow->setCheckable(true);
}

void buildHelpMenu(frmMain& form, QMenuBar* bar)
{
    form.mnuHelp = addMenu(&form, "mnuHelp", QStringLiteral("&Help"));
    bar->addMenu(form.mnuHelp);
    form.mnuAbout = addItem(form.mnuHelp, QStringLiteral("mnuAbout"), QStringLiteral("About"));
}

}  // namespace

void BuildMainMenus(frmMain& form)
{
    QMenuBar* bar = form.menuBar();
    buildFileMenu(form, bar);
    // Made here and not in a builder because the six calls after the next line all add to it. It
    // joins the bar between File and View, which fixes its place.
    form.mnuEdit = addMenu(&form, "mnuEdit", QStringLiteral("&Edit"));
    bar->addMenu(form.mnuEdit);
    // Must come first among the Edit builders, so that undo and redo stand at the top with their
    // separator below them.
    buildUndoItems(form);
    buildModeMenu(form);
    buildSizeMenu(form);
    buildShiftMenu(form);
    buildZoomMenu(form);
    buildExtraMenu(form);
    buildViewMenu(form, bar);
    buildHelpMenu(form, bar);
    // These two run last, when the pointers to the menus above are set and the menus already hold
    // their items.
    BuildDesktopMenus(form);
    BuildConvertMenus(ConvertHostOf(form));
}

}  // namespace quil
