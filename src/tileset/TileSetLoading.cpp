/*
 * Replaces the open tile set with one from a file or from raw tile data and starts a new map on
 * it. The menu command and the entry for a given path first ask whether the old tile set and map
 * may go, then share one load; raw data is decoded before that question. The load puts the path
 * into the shared state, drops the old history, map file and colours, then reads raw tiles or a
 * picture. Success clears the map and enables the editor, while a refused file clears the path
 * again and disables it.
 */
#include "tileset/TileSetLoading.h"

#include "window/AppTitle.h"
#include "window/FileFolders.h"
#include "tilemap/MapFileStatus.h"
#include "convert/ImportModes.h"
#include "window/clsCommonDialog.h"
#include "tileset/TileSetHost.h"
#include "window/EditorModel.h"
#include "window/MenuItems.h"
#include "window/WindowControls.h"
#include "files/RegularFile.h"
#include "platform/Dialogs.h"
#include "platform/PictureArea.h"
#include "tilemap/MapHistory.h"
#include "tileset/ColorMode.h"
#include "tileset/HeaderProbe.h"
#include "tileset/PaletteView.h"
#include "tileset/RawTileSet.h"
#include "tileset/TileSetLimits.h"
#include "tileset/TileSetPicture.h"
#include "tileset/TileSetScrolling.h"

#include <QAction>
#include <QFile>
#include <QMainWindow>

#include <optional>

namespace quil {

namespace {

constexpr std::int32_t OpenFlags = 0x1804;  // hide read-only, path and file must exist
const QString OpenTitle = QStringLiteral("Open a TileSet Image...");
const QString OpenFilter = QStringLiteral(
    "All Supported Files (*.bmp, *.png, *.gif, *.dib)|*.bmp;*.png;*.gif;*.dib|"
    "Bitmap Images (*.bmp, *.dib)|*.bmp;*.dib|"
    "Portable Network Graphics (*.png)|*.png|"
    "Graphics Interchange Format Images (*.gif)|*.gif|"
    "Console Tile Data (*.4bpp, *.8bpp, *.lz, *.rl)|*.4bpp;*.8bpp;*.lz;*.rl");

// Offers to save the map that the new tile set will clear. False when the
// user chose to stop.
bool OfferToSaveMap(TileSetHost& host)
{
    EditorState& state = host.model().State;
    state.LastAnswer = MsgBox(host.mainWindow(),
                              QStringLiteral("Loading a (new) TileSet will clear the TileMap.\n"
                                             "Do you want to save the TileMap before loading a new TileSet?"),
                              MsgIcon::Information, MsgButtons::YesNoCancel, QStringLiteral("INFO"));
    if (state.LastAnswer == AnswerCancel) {
        return false;
    }
    // No goes on without saving; only Yes reaches the save below.
    if (state.LastAnswer != AnswerYes) {
        return true;
    }
    if (host.saveMapNow()) {
        return true;
    }
    // Reached when the user said Yes but saveMapNow gave false. This answer replaces the first one
    // in LastAnswer, and anything but Yes stops the load.
    state.LastAnswer = MsgBox(host.mainWindow(),
                              QStringLiteral("You said you wanted to save your TileMap, but you didn't!\n"
                                             "Do you still want to continue loading the TileSet?"),
                              MsgIcon::Exclamation, MsgButtons::YesNo, QStringLiteral("WARNING"));
    return state.LastAnswer == AnswerYes;
}

// Back to no tile set, with the caption as it was before loading.
void AbandonLoad(TileSetHost& host)
{
    // The path was set before the file was read, so it has to be cleared here: MayReplaceTileSet
    // takes an empty path to mean that no map needs saving.
    host.setEditorEnabled(false);
    host.model().State.TileSetPath.clear();
    host.mainWindow()->setWindowTitle(host.model().State.BaseCaption);
}

void RefuseSize(TileSetHost& host, const QString& reason)
{
    // The state and caption are put back before the message box opens, so the window no longer
    // shows the loading caption behind it.
    AbandonLoad(host);
    MsgBox(host.mainWindow(), reason, MsgIcon::Information, MsgButtons::OK, QStringLiteral("INFO"));
}

void RefuseInvalidPicture(TileSetHost& host)
{
    // A half-drawn picture must not pass for a tile set.
    host.controls().picTileSet->setEmptyPicture();
    AbandonLoad(host);
    MsgBox(host.mainWindow(), QStringLiteral("Invalid picture!"), MsgIcon::Stop, MsgButtons::OK, AppShortName);
}

void RefuseRawTiles(TileSetHost& host, const RawTilesRefusal& refusal)
{
    const QString text = QString::fromStdString(refusal.message);
    // Data that reads well but does not fit is refused like a picture of the wrong size, with the
    // plain reason; any other kind gets the invalid data heading and the stop icon.
    if (refusal.kind == RawTilesRefusal::Kind::DoesNotFit) {
        RefuseSize(host, text);
        return;
    }
    AbandonLoad(host);
    MsgBox(host.mainWindow(), QStringLiteral("Invalid tile data!\n") + text, MsgIcon::Stop, MsgButtons::OK, AppShortName);
}


// The picture file shown in picTileSet, or false after saying why not.
bool LoadChosenImage(TileSetHost& host)
{
    EditorState& state = host.model().State;
    const std::string path = QFile::encodeName(state.TileSetPath).toStdString();

    // A pipe, device or folder is refused before any reader opens it.
    const bool regular = ExaminePath(path) == PathKind::Regular;
    // Each step runs only if the one before gave a value, so a single test of size covers all
    // three refusals, and kind is sure to hold a value wherever size does.
    const std::optional<TileSetKind> kind = regular ? KindOfTileSet(path) : std::nullopt;
    const std::optional<TileSetSize> size = kind ? ProbeHeader(path, *kind) : std::nullopt;
    if (!size) {
        RefuseInvalidPicture(host);
        return false;
    }
    state.TileSetWidth = size->width;
    state.TileSetHeight = size->height;
    if (const std::optional<QString> refusal =
            SizeRefusal(state.TileSetWidth, state.TileSetHeight, host.mode())) {
        RefuseSize(host, *refusal);
        return false;
    }
    // The size checked above came from the header alone, so it is passed on for the decoder to
    // compare with the real one.
    if (!LoadTileSetPicture({*host.controls().picTileSet, *host.model().Palette}, state.TileSetPath, *kind, *size)) {
        RefuseInvalidPicture(host);
        return false;
    }
    return true;
}

// Tile data are known by their name alone: their bytes can be anything,
// a picture's signature too.
bool LoadChosenFile(TileSetHost& host)
{
    if (!HasRawTileName(host.model().State.TileSetPath)) return LoadChosenImage(host);
    if (const std::optional<RawTilesRefusal> refusal = LoadRawTileSet(host, host.model().State.TileSetPath)) {
        RefuseRawTiles(host, *refusal);
        return false;
    }
    return true;
}

// The tile set shown: a new map on it, the editor enabled.
void StartMapOnTileSet(TileSetHost& host)
{
    EditorState& state = host.model().State;
    // The bars take their range from the picture's size, so they are fitted only once the new
    // picture is in place.
    FitTileSetScrollBars(host.controls());
    // Set before ClearTileMap runs, because what becomes of the old map is settled by now.
    state.SkipClearConfirm = true;
    ClearTileMap(host, host.mode());
    host.setEditorEnabled(true);
    ShowMapCommands(host);
    host.mainWindow()->setWindowTitle(state.BaseCaption);
}

void LoadChosenTileSet(TileSetHost& host)
{
    // A refused file has already had its path cleared and its message shown, so it returns here
    // and is not noted as opened.
    if (!LoadChosenFile(host)) return;
    StartMapOnTileSet(host);
    host.folders().NoteOpened(FileKind::TileSet, host.model().State.TileSetPath);
}

// The map may be replaced: no tile set yet, nothing to lose, or the user
// let the offer to save go on.
bool MayReplaceTileSet(TileSetHost& host)
{
    // The tile set's own edits are asked about first. The map's question comes last and is skipped
    // when no tile set is open or the history has no change, since the tests stop at the first one
    // that holds.
    if (!host.mayLetTileSetGo(QStringLiteral("Do you want to save the TileSet before opening another?"))) return false;
    return host.model().State.TileSetPath.isEmpty() || !host.model().History->IsChanged() || OfferToSaveMap(host);
}

}  // namespace

void ShowMapCommands(TileSetHost& host)
{
    host.items().mnuOpenTileMap->setVisible(true);
    host.items().mnuSaveTileMap->setVisible(true);
    host.items().mnuSep1->setVisible(true);
}

void LoadTileSetFile(TileSetHost& host, const QString& path)
{
    // Noted before the load, so the folder is remembered even when the file is refused.
    host.folders().NoteFolder(FileKind::TileSet, path);
    // The user has let the map go: whatever the load gives, a new map starts.
    host.model().History->Restart();
    host.model().MapFile->Forget();
    // The loading steps read the path from the state rather than from a parameter, so it must be
    // set before LoadChosenTileSet.
    host.model().State.TileSetPath = path;
    host.controls().picTileSet->setEmptyPicture();
    ForgetTileSetColours(host);
    host.mainWindow()->setWindowTitle(host.model().State.BaseCaption + LoadingSuffix);
    LoadChosenTileSet(host);
    // Runs after a refusal too, so the palette view also follows the change to no tile set.
    ShowPaletteView(host);
}

void mnuOpenTileSet_Click(TileSetHost& host)
{
    // Asked before the file dialog. Cancelling the dialog afterwards returns before anything is
    // cleared, so the old tile set and map stay.
    if (!MayReplaceTileSet(host)) {
        return;
    }
    const QString path = clsCommonDialog().ShowOpen(
        host.mainWindow(), OpenTitle, host.folders().StartFolder(FileKind::TileSet), OpenFilter, OpenFlags);
    if (path.isEmpty()) {
        return;
    }
    LoadTileSetFile(host, path);
}

bool OpenTileSetData(TileSetHost& host, std::span<const std::uint8_t> tiles, const QString& name)
{
    // Every mode other than FourBpp reads the data as 8 bits per pixel.
    const RawTileDepth depth = (host.mode() == ColourMode::FourBpp) ? RawTileDepth::FourBpp : RawTileDepth::EightBpp;
    RawTilesRead read = ReadRawTiles(tiles, depth, TileModeOf(host.mode()));
    if (!read.ok()) {
        MsgBox(host.mainWindow(), QStringLiteral("Invalid tile data!\n") + QString::fromStdString(read.refusal->message),
               MsgIcon::Stop, MsgButtons::OK, AppShortName);
        return false;
    }
    if (!MayReplaceTileSet(host)) return false;
    host.model().History->Restart();
    host.model().MapFile->Forget();
    host.model().State.TileSetPath = name;
    ForgetTileSetColours(host);
    ShowRawTileSet(host, std::move(read));
    // Nothing is noted as opened here, unlike after a file load, because the name is not a path
    // that could be opened again.
    StartMapOnTileSet(host);
    ShowPaletteView(host);
    return true;
}

bool OpenTileSetFile(TileSetHost& host, const QString& path)
{
    if (!MayReplaceTileSet(host)) {
        return false;
    }
    LoadTileSetFile(host, path);
    // True tells that the user let the load go ahead, not that it succeeded: a refused file gives
    // true as well.
    return true;
}

}  // namespace quil
