/*
 * Lets the palette window work on the main window through an interface: each call is forwarded to
 * the form, and no state is kept here besides the reference to it. The constructor makes the host
 * a named child of the main window, and PaletteHostOf finds it again by that name.
 */
#include "app/PaletteWindowHostOfMain.h"

#include "tilemap/MapHistory.h"
#include "window/EditorWindow.h"

namespace quil {

// The main window as parent deletes the host, and makes it the direct child that PaletteHostOf
// looks for.
PaletteWindowHostOfMain::PaletteWindowHostOfMain(EditorWindow& form) : QObject(form.mainWindow()), form_(form)
{
    setObjectName(QStringLiteral("PaletteWindowHost"));
}

QMainWindow* PaletteWindowHostOfMain::mainWindow() { return form_.mainWindow(); }

PaletteColours& PaletteWindowHostOfMain::palette() { return *form_.Palette; }

PaletteChanges& PaletteWindowHostOfMain::paletteEdits() { return form_.PaletteEdits; }

QUndoStack& PaletteWindowHostOfMain::history() { return form_.History->Stack(); }

FileFolders& PaletteWindowHostOfMain::folders() { return form_.Folders(); }

QComboBox* PaletteWindowHostOfMain::bankList() { return form_.cmbPal; }

// Returns the form's own pointer by reference, so a caller can also set the field.
QDockWidget*& PaletteWindowHostOfMain::dock() { return form_.dckPalette; }

PaletteGrid*& PaletteWindowHostOfMain::grid() { return form_.picPalette; }

QAction* PaletteWindowHostOfMain::showItem() { return form_.mnuPaletteWindow; }

QAction* PaletteWindowHostOfMain::saveItem() { return form_.mnuSavePalette; }

void PaletteWindowHostOfMain::rememberCheck(QAction* item) { form_.RememberCheck(item); }

void PaletteWindowHostOfMain::restoreCheck(QAction* item) { form_.RestoreCheck(item); }

void PaletteWindowHostOfMain::showPaletteChange(std::uint16_t changedBanks) { form_.ShowPaletteChange(changedBanks); }

void PaletteWindowHostOfMain::askForPalette(int bank) { form_.AskForPalette(bank); }

// Needs a host already constructed for this same window, since the result of the search is
// dereferenced directly.
PaletteWindowHost& PaletteHostOf(const QObject& window)
{
    return *window.findChild<PaletteWindowHostOfMain*>(QStringLiteral("PaletteWindowHost"), Qt::FindDirectChildrenOnly);
}

}  // namespace quil
