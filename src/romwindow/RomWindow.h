#pragma once

#include "rom/RomBlock.h"
#include "rom/RomImage.h"
#include "rom/RomItem.h"
#include "romwindow/RomItemHost.h"

#include <QString>
#include <QWidget>

#include <optional>
#include <span>
#include <vector>

class QAction;
class QCheckBox;
class QComboBox;
class QDockWidget;
class QLabel;
class QMainWindow;
class QMenu;
class QPushButton;
class QTableWidget;

namespace quil {

class TextBox;

// File › Open ROM and the dock dckRom: the compressed blocks found in a
// ROM image, opened as the map, tile set or palette, and a map or tile set
// so opened written back into the image it came from.
class RomWindow : public QWidget {
    Q_OBJECT
public:
    // The dock on the main window, mnuOpenRom in the File menu before
    // `before`, mnuRomWindow at the end of the View menu.
    RomWindow(QMainWindow& main, QMenu& fileMenu, QAction* before, QMenu& viewMenu, RomItemHost& host);

    void OpenRomFile(const QString& path);

    QAction* mnuOpenRom = nullptr;
    QAction* mnuRomWindow = nullptr;
    QDockWidget* dckRom = nullptr;
    QLabel* lblRomInfo = nullptr;
    QTableWidget* lstRomBlocks = nullptr;
    QCheckBox* chkRomUnreferenced = nullptr;
    TextBox* txtRomOffset = nullptr;
    TextBox* txtRomLength = nullptr;
    QPushButton* cmdRomOpenMap = nullptr;
    QPushButton* cmdRomOpenTileSet = nullptr;
    QPushButton* cmdRomOpenPalette = nullptr;
    QComboBox* cmbRomFreeByte = nullptr;
    TextBox* txtRomFreeStart = nullptr;

private:
    enum class ItemUse { Map, TileSet, Palette };

    void buildControls();
    void buildMenus(QMenu& fileMenu, QAction* before, QMenu& viewMenu);
    void mnuOpenRom_Click();
    void mnuRomWindow_Click();
    void lstRomBlocks_SelectionChanged();
    void chkRomUnreferenced_Click();
    void openItem(ItemUse use);
    void showRom(RomImage image, const QString& path);
    void showBlocks();
    bool takeItem(ItemUse use, const RomItemRead& read);
    // The writer of data opened from origin, which each write moves on.
    ItemWriter writerOf(const RomItemOrigin& origin);
    // Writes data back where origin says, which then follows them: their
    // name then, or nothing when nothing was written. The outcome is said in
    // the status bar, a failure in a message.
    std::optional<QString> writeItemBack(RomItemOrigin& origin, std::span<const std::uint8_t> data);
    void refuse(const QString& text);

    QMainWindow& main_;
    RomItemHost& host_;
    std::optional<RomImage> rom_;
    QString romPath_;
    std::vector<RomBlock> blocks_;
};

}  // namespace quil
