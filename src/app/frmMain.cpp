/*
 * Builds the main window, wires its parts together and forwards the steps that features ask of it.
 * The constructor creates the editor, hosts, menus and controls, connects their handlers and calls
 * load last, since settings read there take effect through those handlers. Many of the other
 * methods pass straight on to a free function; where both share a name, the quil:: prefix is
 * needed, because the plain name would find the method itself. Closing the window ends the program
 * if MayEndProgram agrees.
 */
#include "app/frmMain.h"

#include "window/AppTitle.h"
#include "app/DesktopMenus.h"
#include "app/FileHistory.h"
#include "app/EndProgram.h"
#include "app/ExitQuestion.h"
#include "app/MainLayout.h"
#include "app/LiveReload.h"
#include "app/MainMenus.h"
#include "app/MapStatus.h"
#include "app/ToolMenus.h"
#include "tilemap/MapFileStatus.h"
#include "app/ProjectCommands.h"
#include "app/RomWiring.h"
#include "app/ShellHandlers.h"
#include "tileeditor/TileEditing.h"
#include "app/ViewCommands.h"
#include "app/WindowGeometryMemory.h"
#include "app/frmAbout.h"
#include "app/ConvertHostOfMain.h"
#include "convertgui/ConvertMenus.h"
#include "app/PaletteWindowHostOfMain.h"
#include "app/TileSetHostOfMain.h"
#include "palettewindow/PaletteChange.h"
#include "palettewindow/PaletteStatus.h"
#include "palettewindow/PaletteStepNames.h"
#include "palettewindow/PaletteWindow.h"
#include "palettewindow/PaletteWiring.h"
#include "rompointer/frmRepoint.h"
#include "tilemap/MapEditor.h"
#include "tilemap/MapHistory.h"
#include "tileset/PaletteView.h"
#include "tilemap/TileMapWiring.h"
#include "tileset/TileSetWiring.h"
#include "app/OpenQuestion.h"
#include "app/RememberedMarks.h"
#include "app/SaveAll.h"
#include "layers/LayerSwitching.h"
#include "layers/LayersWindow.h"
#include "app/SetEditorEnabled.h"
#include "app/SharedDockPlace.h"
#include "platform/PictureArea.h"
#include "tileset/ColorMode.h"
#include "tileset/PaletteLoading.h"
#include "tileset/TilePicking.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>

namespace quil {

frmMain::frmMain(QWidget* parent)
    : QMainWindow(parent),
      history_(std::make_unique<MapHistory>(*this))
{
    // History and Editor are plain pointers for the features to use; history_ and editor_ own the
    // objects.
    History = history_.get();
    editor_ = std::make_unique<MapEditor>(*this);
    Editor = editor_.get();
    setObjectName(QStringLiteral("frmMain"));
    tileSets_ = new TileSetHostOfMain(*this);
    // The pointer is not kept here. Later calls reach the host through ConvertHostOf, so it must
    // exist before the convert handlers are wired.
    new ConvertHostOfMain(*this);
    BuildMainMenus(*this);
    // Inserts into mnuEdit and mnuView, so it needs the main menus built.
    BuildToolMenus(*this);
    BuildLayersWindow(*this);
    // Needed before WireToolMenus, which ends by updating the status.
    Status = std::make_unique<MapStatus>(*this);
    // The status bar is part of the window's opening size.
    MapFile = new MapFileStatus(*this);
    BuildMainLayout(*this);
    WireTileSetHandlers(*tileSets_);
    WireTileMapHandlers(*this);
    WireShellHandlers(*this);
    WireDesktopHandlers(*this);
    WireViewHandlers(*this);
    WireToolMenus(*this);
    // load reaches this host through PaletteHostOf, so it has to be created first.
    WirePaletteHandlers(*new PaletteWindowHostOfMain(*this));
    WireProjectCommands(*this);
    new LiveReload(*this);
    WireConvertHandlers(ConvertHostOf(*this));
    BuildRomWindow(*this);
    WireLayerHandlers(*this);
    QObject::connect(mnuSaveAll, &QAction::triggered, this, [this] { mnuSaveAll_Click(*this); });
    WireTileEditing(*this);
    // Only an opened tile set is passed on to the tile editing; other kinds of file are ignored
    // here.
    QObject::connect(&HistoryOf(*this), &FileHistory::opened, this, [this](FileKind kind, const QString&) {
        if (kind == FileKind::TileSet) TileEditingOf(*this).takeFromWindow();
    });
    load();
}

frmMain::~frmMain()
{
    // frmAbout holds a reference to this window and must not outlive it. The QPointer is null once
    // the About window has deleted itself, and deleting null does nothing.
    delete About;
}

FileFolders& frmMain::Folders() { return HistoryOf(*this); }

void frmMain::RememberCheck(QAction* item) { RememberMark(*this, *item); }

void frmMain::RestoreCheck(QAction* item) { RestoreMark(*this, *item); }

void frmMain::SetEditorEnabled(bool enabled) { quil::SetEditorEnabled(*this, enabled); }

void frmMain::SetBrushModeControls(ColourMode mode) { quil::SetBrushModeControls(*this, mode); }

void frmMain::UpdateToolCommands() { quil::UpdateToolCommands(*this); }

void frmMain::UpdateConvertCommands() { quil::UpdateConvertCommands(ConvertHostOf(*this)); }

bool frmMain::MayOpenAnotherMap() { return quil::MayOpenAnotherMap(*this); }

bool frmMain::MayLetTileSetGo(const QString& reason) { return quil::MayLetTileSetGo(*this, reason); }

void frmMain::ClearTileMap(ColourMode mode) { quil::ClearTileMap(*tileSets_, mode); }

// Runs the tile set's own mouse handler as for a left button press, so a pick from code and a
// click take the same path.
void frmMain::PickTileSetBlock(int x, int y) { picTileSet_MouseDown(*tileSets_, LeftButton, 0, x, y); }

void frmMain::ShowPaletteChange(std::uint16_t changedBanks) { quil::ShowPaletteChange(*tileSets_, changedBanks); }

void frmMain::AskForPalette(int bank) { quil::AskForPalette(*tileSets_, bank); }

void frmMain::LoadPalette(const PaletteBanks& banks)
{
    ChangePalette(PaletteHostOf(*this), kLoadPaletteStep, banks, PaletteStep::Load);
}

void frmMain::UpdatePaletteWindow()
{
    ShowPaletteStatus(PaletteHostOf(*this));
    ShowPaletteWindow(PaletteHostOf(*this));
}

void frmMain::UpdateStatusBar()
{
    // Building the window zooms before the status bar exists.
    if (Status)
        Status->update();
}

// ActivateLayer takes a position, so the id is first turned into an index.
void frmMain::ShowLayerOf(int layerId) { ActivateLayer(*this, IndexOfLayer(*this, layerId)); }

TileSetHost& frmMain::TileSets() { return *tileSets_; }

void frmMain::load()
{
    Repoint = new frmRepoint(this, HistoryOf(*this));
    Repoint->cmbSelect->setCurrentIndex(0);

    setWindowTitle(Caption4BPP);
    // Copied from the title, so the title has to be set first.
    State.BaseCaption = windowTitle();
    State.SkipClearConfirm = true;
    LoadPaletteColoursSetting(*tileSets_);
    ShowPaletteStatus(PaletteHostOf(*this));
    LoadPaletteWindowSetting(PaletteHostOf(*this));
    LoadViewSettings(*this);
    LoadLayersWindowSetting(*this);
    new SharedDockPlace(*this);
    new WindowGeometryMemory(*this);
}

void frmMain::closeEvent(QCloseEvent* event)
{
    // A disabled window (the About window is open) cannot be closed.
    if (!isEnabled()) {
        // Returning here also means that the user is not asked about unsaved changes.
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
