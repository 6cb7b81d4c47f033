#pragma once

#include <cstdint>

class QAction;
class QComboBox;
class QDockWidget;
class QMainWindow;
class QUndoStack;

namespace quil {

class FileFolders;
class PaletteChanges;
class PaletteColours;
class PaletteGrid;

// What the palette window reaches of the window around it: the palette it
// shows and edits, the history its steps join, the few controls it reads or
// makes, and the steps the window carries out for it.
class PaletteWindowHost {
public:
    PaletteWindowHost() = default;
    PaletteWindowHost(const PaletteWindowHost&) = delete;
    PaletteWindowHost& operator=(const PaletteWindowHost&) = delete;
    virtual ~PaletteWindowHost() = default;

    // The parent of the dock, the dialogs and the row menu, and the context
    // of the connections; its status bar holds the palette label.
    virtual QMainWindow* mainWindow() = 0;

    // The banks and the colours they show, whether they have unsaved edits,
    // and the one history the palette's steps go on.
    virtual PaletteColours& palette() = 0;
    virtual PaletteChanges& paletteEdits() = 0;
    virtual QUndoStack& history() = 0;
    // The folders of the file dialogs.
    virtual FileFolders& folders() = 0;

    // cmbPal names the banks and selects the brush's bank.
    virtual QComboBox* bankList() = 0;
    // The dock dckPalette and its grid picPalette, made by the palette
    // window and kept by the window under their names.
    virtual QDockWidget*& dock() = 0;
    virtual PaletteGrid*& grid() = 0;
    virtual QAction* showItem() = 0;  // mnuPaletteWindow
    virtual QAction* saveItem() = 0;  // mnuSavePalette

    // A checkable menu item's mark remembered, or read back as remembered.
    virtual void rememberCheck(QAction* item) = 0;
    virtual void restoreCheck(QAction* item) = 0;
    // Shows the palette's changed colours (bit b for bank b) everywhere.
    virtual void showPaletteChange(std::uint16_t changedBanks) = 0;
    // Asks for a palette file to load into a bank.
    virtual void askForPalette(int bank) = 0;
};

}  // namespace quil
