#pragma once

#include "tileset/TileSetHost.h"

#include <QObject>

namespace quil {

class EditorWindow;

// The tile set's view of the main window: each operation is the window's
// own model, control, menu item or step of that name.
class TileSetHostOfMain : public QObject, public TileSetHost {
    Q_OBJECT
public:
    explicit TileSetHostOfMain(EditorWindow& form);

    QMainWindow* mainWindow() override;
    EditorModel& model() override;
    WindowControls& controls() override;
    MenuItems& items() override;
    FileFolders& folders() override;
    ColourMode mode() const override;
    void rememberCheck(QAction* item) override;
    void restoreCheck(QAction* item) override;
    void setEditorEnabled(bool enabled) override;
    void setBrushModeControls(ColourMode mode) override;
    void updateToolCommands() override;
    void updateConvertCommands() override;
    bool mayLetTileSetGo(const QString& reason) override;
    void loadPalette(const PaletteBanks& banks) override;
    void updatePaletteWindow() override;
    bool saveMapNow() override;
    void fitMapPicture() override;
    bool showsPaletteColours() const override;
    void drawMapInPaletteColours() override;
    void drawMapBanksInPaletteColours(std::uint16_t banks) override;
    void drawMapInTileSetColours() override;
    void showComposedMap() override;

private:
    EditorWindow& form_;
};

}  // namespace quil
