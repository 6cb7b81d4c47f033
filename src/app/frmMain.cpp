#include "app/frmMain.h"

#include "app/AppTitle.h"
#include "app/DesktopMenus.h"
#include "app/EndProgram.h"
#include "app/ExitQuestion.h"
#include "app/MainLayout.h"
#include "app/LiveReload.h"
#include "app/MainMenus.h"
#include "app/MapStatus.h"
#include "app/ToolMenus.h"
#include "app/MapFileStatus.h"
#include "app/ProjectCommands.h"
#include "app/ShellHandlers.h"
#include "app/TileEditing.h"
#include "app/ViewCommands.h"
#include "app/WindowGeometryMemory.h"
#include "app/frmAbout.h"
#include "convertgui/ConvertMenus.h"
#include "palettewindow/PaletteWiring.h"
#include "rompointer/frmRepoint.h"
#include "tilemap/MapEditor.h"
#include "tilemap/MapHistory.h"
#include "tileset/PaletteColours.h"
#include "tileset/PaletteView.h"
#include "tilemap/TileMapWiring.h"
#include "tileset/TileSetWiring.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>

namespace quil {

frmMain::frmMain(QWidget* parent)
    : QMainWindow(parent),
      History(std::make_unique<MapHistory>(*this)),
      Palette(std::make_unique<PaletteColours>()),
      Editor(std::make_unique<MapEditor>(*this))
{
    setObjectName(QStringLiteral("frmMain"));
    BuildMainMenus(*this);
    BuildToolMenus(*this);
    Status = std::make_unique<MapStatus>(*this);
    // The status bar is part of the window's opening size.
    MapFile = new MapFileStatus(*this);
    BuildMainLayout(*this);
    WireTileSetHandlers(*this);
    WireTileMapHandlers(*this);
    WireShellHandlers(*this);
    WireDesktopHandlers(*this);
    WireViewHandlers(*this);
    WireToolMenus(*this);
    WirePaletteHandlers(*this);
    WireProjectCommands(*this);
    new LiveReload(*this);
    WireConvertHandlers(*this);
    WireTileEditing(*this);
    load();
}

frmMain::~frmMain()
{
    delete About;
}

ColourMode frmMain::Mode() const
{
    if (mnu4BPP->isChecked())
        return ColourMode::FourBpp;
    return mnu8BPPText->isChecked() ? ColourMode::EightBppText : ColourMode::EightBpp;
}

bool frmMain::Is4BPP() const { return mnu4BPP->isChecked(); }

void frmMain::load()
{
    Repoint = new frmRepoint(this);
    Repoint->cmbSelect->setCurrentIndex(0);

    setWindowTitle(Caption4BPP);
    State.BaseCaption = windowTitle();
    State.SkipClearConfirm = true;
    LoadPaletteColoursSetting(*this);
    LoadViewSettings(*this);
    new WindowGeometryMemory(*this);
}

void frmMain::closeEvent(QCloseEvent* event)
{
    // A disabled window (the About window is open) cannot be closed.
    if (!isEnabled()) {
        event->ignore();
        return;
    }
    if (!MayEndProgram(*this)) {
        event->ignore();
        return;
    }
    event->accept();
    EndProgram();
}

}  // namespace quil
