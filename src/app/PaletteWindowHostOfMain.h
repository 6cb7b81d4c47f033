#pragma once

#include "palettewindow/PaletteWindowHost.h"

#include <QObject>

namespace quil {

class EditorWindow;

// The palette window's view of the main window: each operation is the
// window's own control, model or step of that name.
class PaletteWindowHostOfMain : public QObject, public PaletteWindowHost {
    Q_OBJECT
public:
    explicit PaletteWindowHostOfMain(EditorWindow& form);

    QMainWindow* mainWindow() override;
    PaletteColours& palette() override;
    PaletteChanges& paletteEdits() override;
    QUndoStack& history() override;
    FileFolders& folders() override;
    QComboBox* bankList() override;
    QDockWidget*& dock() override;
    PaletteGrid*& grid() override;
    QAction* showItem() override;
    QAction* saveItem() override;
    void rememberCheck(QAction* item) override;
    void restoreCheck(QAction* item) override;
    void showPaletteChange(std::uint16_t changedBanks) override;
    void askForPalette(int bank) override;

private:
    EditorWindow& form_;
};

// The main window's palette window host (it owns one).
PaletteWindowHost& PaletteHostOf(const QObject& window);

}  // namespace quil
