/*
 * Switches the editor on and off through SetEditorEnabled and reads back the enabled and visible
 * flags of the main window's controls and menu items. The lists of controls and items are first
 * checked against the window itself, because later tests loop over them and would miss whatever
 * had been left out. Where the result depends on the mode, chooseMode runs before the switch,
 * since 8BPP leaves off some controls that 4BPP turns on. Widgets are read in two ways: by their
 * own flag, and by isEnabled, which also depends on their parents.
 */
#include "support/FormTest.h"

#include "app/MainControls.h"
#include "app/SetEditorEnabled.h"
#include "platform/OutlineShape.h"
#include "platform/PictureArea.h"
#include "platform/ScrollBar.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QMenu>

#include <algorithm>

namespace quil {
namespace {

using SetEditorEnabledTest = FormTest;

// Hidden items read as disabled; looking at one shows it for a moment.
bool ownEnabled(QAction* item)
{
    // The old visibility goes back afterwards, so later checks of isVisible still see what the
    // switch left.
    const bool visible = item->isVisible();
    item->setVisible(true);
    const bool enabled = item->isEnabled();
    item->setVisible(visible);
    return enabled;
}

// Sets the two marks as opposites. setChecked does not emit triggered, so code tied to choosing
// the item does not run here.
void chooseMode(frmMain& form, bool fourBpp)
{
    form.mnu4BPP->setChecked(fourBpp);
    form.mnu8BPP->setChecked(!fourBpp);
}

TEST_F(SetEditorEnabledTest, TheListsHoldEveryNamedControlOfTheWindow)
{
    const std::vector<QWidget*> controls = AllControls(*form);
    for (QWidget* widget : form->centralWidget()->findChildren<QWidget*>()) {
        const QString name = widget->objectName();
        // Passes over what the lists need not hold: unnamed widgets, Qt's own helpers, separate
        // windows, outline shapes and the inner parts of unnamed parents. parentWidget() cannot be
        // null, as every widget found lies below the central widget.
        if (name.isEmpty() || name.startsWith(QLatin1String("qt_")) || widget->isWindow() ||
            qobject_cast<OutlineShape*>(widget) || widget->parentWidget()->objectName().isEmpty()) {
            continue;
        }
        EXPECT_NE(std::find(controls.begin(), controls.end(), widget), controls.end())
            << name.toStdString();
    }
    const std::vector<QAction*> items = AllMenuItems(*form);
    const std::vector<QAction*> added = AddedMenuItems(*form);
    for (QAction* item : form->findChildren<QAction*>()) {
        if (item->objectName().startsWith(QLatin1String("mnu"))) {
            const bool listed = std::find(items.begin(), items.end(), item) != items.end();
            const bool addedItem = std::find(added.begin(), added.end(), item) != added.end();
            // Two unequal flags mean the item stands in exactly one of the lists; being in both
            // fails just like being in neither.
            EXPECT_NE(listed, addedItem) << item->objectName().toStdString();
        }
    }
}

TEST_F(SetEditorEnabledTest, EnablingIn4BppTurnsOnEverythingWithTheBrushControls)
{
    chooseMode(*form, true);
    SetEditorEnabled(*form, true);
    for (QWidget* control : AllControls(*form)) {
        EXPECT_TRUE(IsOwnEnabled(*control)) << control->objectName().toStdString();
        // isEnabled is false as soon as a parent is disabled, so this also proves that the frames
        // around the control are on.
        EXPECT_TRUE(control->isEnabled()) << control->objectName().toStdString();
    }
    for (QAction* item : AllMenuItems(*form)) {
        EXPECT_TRUE(ownEnabled(item)) << item->objectName().toStdString();
    }
    EXPECT_TRUE(form->HTSScroll->isHidden()) << "visibility is not touched";
    // Enabling does not show these items, which is why the loop above reads the items through
    // ownEnabled.
    EXPECT_FALSE(form->mnuZoom->menuAction()->isVisible());
    EXPECT_FALSE(form->mnuRepoint->isVisible());
}

TEST_F(SetEditorEnabledTest, EnablingIn8BppLeavesPaletteAndFlipsOff)
{
    chooseMode(*form, false);
    SetEditorEnabled(*form, true);
    // The casts give the list one element type; without them the differing pointer types would not
    // compile.
    for (QWidget* control : {static_cast<QWidget*>(form->cmbPal), static_cast<QWidget*>(form->chkFlipH),
                             static_cast<QWidget*>(form->chkFlipV)}) {
        EXPECT_FALSE(IsOwnEnabled(*control)) << control->objectName().toStdString();
    }
    EXPECT_FALSE(form->mnuChangePals->menuAction()->isEnabled());
    EXPECT_TRUE(form->mnuExtraTools->menuAction()->isEnabled());
    EXPECT_TRUE(form->mnuChangePal[3]->isEnabled());
    EXPECT_TRUE(IsOwnEnabled(*form->frmBlockInfo));
    EXPECT_TRUE(IsOwnEnabled(*form->picTileMap));
}

TEST_F(SetEditorEnabledTest, DisablingTurnsOffAllButTheAlwaysOnItemsAndHidesTheMapItems)
{
    chooseMode(*form, true);
    SetEditorEnabled(*form, true);
    // Shown first, so that finding them hidden at the end proves that disabling did it.
    for (QAction* item : {form->mnuOpenTileMap, form->mnuSaveTileMap, form->mnuSep1}) {
        item->setVisible(true);
    }
    const QPoint outlinePlace = form->shpTileSet->pos();

    SetEditorEnabled(*form, false);
    // SwitchedControls and not AllControls: cmbPal, for one, keeps its own flag when the editor
    // goes off.
    for (QWidget* control : SwitchedControls(*form)) {
        EXPECT_FALSE(IsOwnEnabled(*control)) << control->objectName().toStdString();
    }
    for (QAction* item : SwitchedMenuItems(*form)) {
        EXPECT_FALSE(ownEnabled(item)) << item->objectName().toStdString();
    }
    // With these still on, a tile set can be opened, the mode changed or the program ended while
    // the editor is off.
    for (QAction* item : {form->mnuFile->menuAction(), form->mnuOpenTileSet, form->mnuExit,
                          form->mnuEdit->menuAction(), form->mnuChangeMode->menuAction(),
                          form->mnu4BPP, form->mnu8BPP}) {
        EXPECT_TRUE(item->isEnabled()) << item->objectName().toStdString();
    }
    // The brush controls keep their flag but sit in a disabled frame.
    EXPECT_TRUE(IsOwnEnabled(*form->cmbPal));
    EXPECT_FALSE(form->cmbPal->isEnabled());
    EXPECT_FALSE(form->mnuAbout->isEnabled());
    EXPECT_FALSE(form->mnuHelp->menuAction()->isEnabled());
    for (QAction* item : {form->mnuOpenTileMap, form->mnuSaveTileMap, form->mnuSep1}) {
        EXPECT_FALSE(item->isVisible()) << item->objectName().toStdString();
    }
    // The switch must leave the outline's position and the chosen mode as they were.
    EXPECT_EQ(form->shpTileSet->pos(), outlinePlace);
    EXPECT_TRUE(form->Is4BPP());
}

TEST_F(SetEditorEnabledTest, MapItemsShownAfterEnablingAreUsable)
{
    SetEditorEnabled(*form, false);
    SetEditorEnabled(*form, true);
    // Shown by hand before the check, because a hidden action reads as disabled whatever its own
    // flag says.
    form->mnuOpenTileMap->setVisible(true);
    form->mnuSaveTileMap->setVisible(true);
    EXPECT_TRUE(form->mnuOpenTileMap->isEnabled());
    EXPECT_TRUE(form->mnuSaveTileMap->isEnabled());
    EXPECT_TRUE(form->mnuAbout->isEnabled());
}

}  // namespace
}  // namespace quil
