#include "tileset/TileSetLoading.h"

#include "window/AppTitle.h"
#include "window/FileFolders.h"
#include "tilemap/MapFileStatus.h"
#include "tileset/ImportModes.h"
#include "window/clsCommonDialog.h"
#include "window/EditorWindow.h"
#include "files/RegularFile.h"
#include "platform/Dialogs.h"
#include "platform/PictureArea.h"
#include "tilemap/MapHistory.h"
#include "tilemap/MapSaving.h"
#include "tileset/ColorMode.h"
#include "tileset/HeaderProbe.h"
#include "tileset/PaletteView.h"
#include "tileset/RawTileSet.h"
#include "tileset/TileSetLimits.h"
#include "tileset/TileSetPicture.h"
#include "tileset/TileSetScrolling.h"

#include <QAction>
#include <QFile>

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
bool OfferToSaveMap(EditorWindow& form)
{
    EditorState& state = form.State;
    state.LastAnswer = MsgBox(form.mainWindow(),
                              QStringLiteral("Loading a (new) TileSet will clear the TileMap.\n"
                                             "Do you want to save the TileMap before loading a new TileSet?"),
                              MsgIcon::Information, MsgButtons::YesNoCancel, QStringLiteral("INFO"));
    if (state.LastAnswer == AnswerCancel) {
        return false;
    }
    if (state.LastAnswer != AnswerYes) {
        return true;
    }
    if (SaveMapNow(form)) {
        return true;
    }
    state.LastAnswer = MsgBox(form.mainWindow(),
                              QStringLiteral("You said you wanted to save your TileMap, but you didn't!\n"
                                             "Do you still want to continue loading the TileSet?"),
                              MsgIcon::Exclamation, MsgButtons::YesNo, QStringLiteral("WARNING"));
    return state.LastAnswer == AnswerYes;
}

// Back to no tile set, with the caption as it was before loading.
void AbandonLoad(EditorWindow& form)
{
    form.SetEditorEnabled(false);
    form.State.TileSetPath.clear();
    form.mainWindow()->setWindowTitle(form.State.BaseCaption);
}

void RefuseSize(EditorWindow& form, const QString& reason)
{
    AbandonLoad(form);
    MsgBox(form.mainWindow(), reason, MsgIcon::Information, MsgButtons::OK, QStringLiteral("INFO"));
}

void RefuseInvalidPicture(EditorWindow& form)
{
    // A half-drawn picture must not pass for a tile set.
    form.picTileSet->setEmptyPicture();
    AbandonLoad(form);
    MsgBox(form.mainWindow(), QStringLiteral("Invalid picture!"), MsgIcon::Stop, MsgButtons::OK, AppShortName);
}

void RefuseRawTiles(EditorWindow& form, const RawTilesRefusal& refusal)
{
    const QString text = QString::fromStdString(refusal.message);
    if (refusal.kind == RawTilesRefusal::Kind::DoesNotFit) {
        RefuseSize(form, text);
        return;
    }
    AbandonLoad(form);
    MsgBox(form.mainWindow(), QStringLiteral("Invalid tile data!\n") + text, MsgIcon::Stop, MsgButtons::OK, AppShortName);
}


// The picture file shown in picTileSet, or false after saying why not.
bool LoadChosenImage(EditorWindow& form)
{
    EditorState& state = form.State;
    const std::string path = QFile::encodeName(state.TileSetPath).toStdString();

    // A pipe, device or folder is refused before any reader opens it.
    const bool regular = ExaminePath(path) == PathKind::Regular;
    const std::optional<TileSetKind> kind = regular ? KindOfTileSet(path) : std::nullopt;
    const std::optional<TileSetSize> size = kind ? ProbeHeader(path, *kind) : std::nullopt;
    if (!size) {
        RefuseInvalidPicture(form);
        return false;
    }
    state.TileSetWidth = size->width;
    state.TileSetHeight = size->height;
    if (const std::optional<QString> refusal =
            SizeRefusal(state.TileSetWidth, state.TileSetHeight, form.Mode())) {
        RefuseSize(form, *refusal);
        return false;
    }
    if (!LoadTileSetPicture(form, state.TileSetPath, *kind, *size)) {
        RefuseInvalidPicture(form);
        return false;
    }
    return true;
}

// Tile data are known by their name alone: their bytes can be anything,
// a picture's signature too.
bool LoadChosenFile(EditorWindow& form)
{
    if (!HasRawTileName(form.State.TileSetPath)) return LoadChosenImage(form);
    if (const std::optional<RawTilesRefusal> refusal = LoadRawTileSet(form, form.State.TileSetPath)) {
        RefuseRawTiles(form, *refusal);
        return false;
    }
    return true;
}

// The tile set shown: a new map on it, the editor enabled.
void StartMapOnTileSet(EditorWindow& form)
{
    EditorState& state = form.State;
    FitTileSetScrollBars(form);
    state.SkipClearConfirm = true;
    ClearTileMap(form, form.Mode());
    form.SetEditorEnabled(true);
    ShowMapCommands(form);
    form.mainWindow()->setWindowTitle(state.BaseCaption);
}

void LoadChosenTileSet(EditorWindow& form)
{
    if (!LoadChosenFile(form)) return;
    StartMapOnTileSet(form);
    form.Folders().NoteOpened(FileKind::TileSet, form.State.TileSetPath);
}

// The map may be replaced: no tile set yet, nothing to lose, or the user
// let the offer to save go on.
bool MayReplaceTileSet(EditorWindow& form)
{
    if (!form.MayLetTileSetGo(QStringLiteral("Do you want to save the TileSet before opening another?"))) return false;
    return form.State.TileSetPath.isEmpty() || !form.History->IsChanged() || OfferToSaveMap(form);
}

}  // namespace

void ShowMapCommands(EditorWindow& form)
{
    form.mnuOpenTileMap->setVisible(true);
    form.mnuSaveTileMap->setVisible(true);
    form.mnuSep1->setVisible(true);
}

void LoadTileSetFile(EditorWindow& form, const QString& path)
{
    form.Folders().NoteFolder(FileKind::TileSet, path);
    // The user has let the map go: whatever the load gives, a new map starts.
    form.History->Restart();
    form.MapFile->Forget();
    form.State.TileSetPath = path;
    form.picTileSet->setEmptyPicture();
    ForgetTileSetColours(form);
    form.mainWindow()->setWindowTitle(form.State.BaseCaption + LoadingSuffix);
    LoadChosenTileSet(form);
    ShowPaletteView(form);
}

void mnuOpenTileSet_Click(EditorWindow& form)
{
    if (!MayReplaceTileSet(form)) {
        return;
    }
    const QString path = clsCommonDialog().ShowOpen(
        form.mainWindow(), OpenTitle, form.Folders().StartFolder(FileKind::TileSet), OpenFilter, OpenFlags);
    if (path.isEmpty()) {
        return;
    }
    LoadTileSetFile(form, path);
}

bool OpenTileSetData(EditorWindow& form, std::span<const std::uint8_t> tiles, const QString& name)
{
    const RawTileDepth depth = form.Is4BPP() ? RawTileDepth::FourBpp : RawTileDepth::EightBpp;
    RawTilesRead read = ReadRawTiles(tiles, depth, TileModeOf(form.Mode()));
    if (!read.ok()) {
        MsgBox(form.mainWindow(), QStringLiteral("Invalid tile data!\n") + QString::fromStdString(read.refusal->message),
               MsgIcon::Stop, MsgButtons::OK, AppShortName);
        return false;
    }
    if (!MayReplaceTileSet(form)) return false;
    form.History->Restart();
    form.MapFile->Forget();
    form.State.TileSetPath = name;
    ForgetTileSetColours(form);
    ShowRawTileSet(form, std::move(read));
    StartMapOnTileSet(form);
    ShowPaletteView(form);
    return true;
}

bool OpenTileSetFile(EditorWindow& form, const QString& path)
{
    if (!MayReplaceTileSet(form)) {
        return false;
    }
    LoadTileSetFile(form, path);
    return true;
}

}  // namespace quil
