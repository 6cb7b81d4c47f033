/*
 * Connects the tile map's controls to their handlers and settles which of them are recorded for
 * undo. Handlers passed to RunRecorded or RunRecordedIndexed run inside a named History step,
 * while those passed to Run, and the mouse events forwarded to form.Editor, get no step here. The
 * controls must exist before the wiring runs, since their pointers are read at that moment.
 */
#include "tilemap/TileMapWiring.h"

#include "window/HandlerWiring.h"
#include "platform/PictureArea.h"
#include "platform/ScrollBar.h"
#include "platform/TextBox.h"
#include "tilemap/MapDrawing.h"
#include "tilemap/MapEditor.h"
#include "tilemap/MapOverlays.h"
#include "tilemap/MapExport.h"
#include "tilemap/MapLoading.h"
#include "tilemap/MapPresets.h"
#include "tilemap/MapResizing.h"
#include "tilemap/MapSaving.h"
#include "tilemap/MapShifting.h"
#include "tilemap/MapStepNames.h"
#include "tilemap/PaletteChanging.h"
#include "tilemap/RecordedWiring.h"
#include "tilemap/SizeEntry.h"

#include <QAction>
#include <QPushButton>

namespace quil {

namespace {

void WireMapPicture(EditorWindow& form)
{
    // The lambdas read form.Editor when an event arrives, not while wiring, so the editor must
    // exist by the first mouse event. The main window as context ends the connections when it is
    // destroyed.
    QObject::connect(form.picTileMap, &PictureArea::mouseDown, form.mainWindow(),
                     [&form](int button, int shift, double x, double y) {
                         form.Editor->mouseDown(button, shift, x, y);
                     });
    QObject::connect(form.picTileMap, &PictureArea::mouseMove, form.mainWindow(),
                     [&form](int button, int shift, double x, double y) {
                         form.Editor->mouseMove(button, shift, x, y);
                     });
    QObject::connect(form.picTileMap, &PictureArea::mouseUp, form.mainWindow(),
                     [&form](int button, int shift, double x, double y) {
                         form.Editor->mouseUp(button, shift, x, y);
                     });
    QObject::connect(form.picTileMap, &PictureArea::mouseLeft, form.mainWindow(), [&form] { form.Editor->mouseLeft(); });
    Run(form, form.HTMScroll, &ScrollBar::changed, HTMScroll_Change);
    Run(form, form.VTMScroll, &ScrollBar::changed, VTMScroll_Change);
    new MapOverlays(form);
}

void WireSizeControls(EditorWindow& form)
{
    // Each button shares its handler and step name with a menu item, so both ways of resizing are
    // undone under the same name.
    RunRecorded(form, form.cmdWMore, &QPushButton::clicked, cmdWMore_Click, kResizeStep);
    RunRecorded(form, form.cmdWLess, &QPushButton::clicked, cmdWLess_Click, kResizeStep);
    RunRecorded(form, form.cmdHMore, &QPushButton::clicked, cmdHMore_Click, kResizeStep);
    RunRecorded(form, form.cmdHLess, &QPushButton::clicked, cmdHLess_Click, kResizeStep);
    RunRecorded(form, form.mnuWMore, &QAction::triggered, cmdWMore_Click, kResizeStep);
    RunRecorded(form, form.mnuWLess, &QAction::triggered, cmdWLess_Click, kResizeStep);
    RunRecorded(form, form.mnuHMore, &QAction::triggered, cmdHMore_Click, kResizeStep);
    RunRecorded(form, form.mnuHLess, &QAction::triggered, cmdHLess_Click, kResizeStep);

    // Not recorded, because the click changes only the check mark and the size boxes, not the map.
    Run(form, form.mnuEnterSize, &QAction::triggered, mnuEnterSize_Click);
    // An assigned callback rather than a connection, as the filter hands back a key code; a later
    // assignment would replace it.
    form.txtTMW->keyPress = txtTMSize_KeyPress;
    form.txtTMH->keyPress = txtTMSize_KeyPress;
    // Typing only caps the text. The size is applied on lost focus, so entering 64 is recorded
    // once and not once for each digit.
    Run(form, form.txtTMW, &TextBox::changed, txtTMW_Change);
    Run(form, form.txtTMH, &TextBox::changed, txtTMH_Change);
    RunRecorded(form, form.txtTMW, &TextBox::lostFocus, txtTMW_LostFocus, kResizeStep);
    RunRecorded(form, form.txtTMH, &TextBox::lostFocus, txtTMH_LostFocus, kResizeStep);

    // The position in the array is what the handler receives, so reordering the items changes what
    // each one does.
    for (int index = 0; index < static_cast<int>(form.mnuPreset.size()); ++index)
        RunRecordedIndexed(form, form.mnuPreset[index], &QAction::triggered, mnuPreset_Click, index, kPresetStep);
    // One index serves both arrays, so mnuShift needs at least as many items as cmdShiftTM, in the
    // same order: button 2 and item 2 both call cmdShiftTM_Click with 2.
    for (int index = 0; index < static_cast<int>(form.cmdShiftTM.size()); ++index) {
        RunRecordedIndexed(form, form.cmdShiftTM[index], &QPushButton::clicked, cmdShiftTM_Click, index,
                           kShiftStep);
        RunRecordedIndexed(form, form.mnuShift[index], &QAction::triggered, cmdShiftTM_Click, index, kShiftStep);
    }
}

void WireFileCommands(EditorWindow& form)
{
    // Opening is a recorded step, unlike saving and exporting below.
    RunRecorded(form, form.mnuOpenTileMap, &QAction::triggered, mnuOpenTileMap_Click, kOpenStep);
    Run(form, form.mnuSaveTileMap, &QAction::triggered, mnuSaveTileMap_Click);
    Run(form, form.mnuSaveTileMapAs, &QAction::triggered, mnuSaveTileMapAs_Click);
    Run(form, form.mnuExportMap, &QAction::triggered, mnuExportMap_Click);
    form.txtExtraBytes->keyPress = txtExtraBytes_KeyPress;
    Run(form, form.txtExtraBytes, &TextBox::changed, txtExtraBytes_Change);
    Run(form, form.txtExtraBytes, &TextBox::lostFocus, txtExtraBytes_LostFocus);
    for (int index = 0; index < static_cast<int>(form.mnuChangePal.size()); ++index)
        RunRecordedIndexed(form, form.mnuChangePal[index], &QAction::triggered, mnuChangePal_Click, index,
                           kChangePalettesStep);
}

}  // namespace

// Call it once for a window: a second call would connect everything again and run each handler
// twice per event.
void WireTileMapHandlers(EditorWindow& form)
{
    WireMapPicture(form);
    WireSizeControls(form);
    WireFileCommands(form);
}

}  // namespace quil
