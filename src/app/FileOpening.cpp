/*
 * Opens files whose path is already known. OpenRecentFile picks the opener for the entry's kind
 * from a table, while OpenTileSetAndMap checks each path given and then uses the same tile set and
 * map openers. A non-empty State.TileSetPath is what counts as a loaded tile set, so a tile set
 * has to be opened before a map.
 */
#include "app/FileOpening.h"

#include "app/FileHistory.h"
#include "app/OpenQuestion.h"
#include "app/ProjectCommands.h"
#include "app/ShellHandlers.h"
#include "app/frmMain.h"
#include "platform/Dialogs.h"
#include "rompointer/frmRepoint.h"
#include "tilemap/MapHistory.h"
#include "tilemap/MapLoading.h"
#include "tilemap/MapStepNames.h"
#include "tileset/PaletteLoading.h"
#include "tileset/TileSetLoading.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace quil {

namespace {

void OpenRomFile(frmMain& form, const QString& path)
{
    // The window is made at the first ROM and kept for later ones. It gets the path before the
    // menu command's handler runs.
    if (!form.Repoint) {
        form.Repoint = new frmRepoint(&form, HistoryOf(form));
    }
    form.Repoint->UseRom(path);
    mnuRepoint_Click(form);
}

struct KindOpener {
    FileKind kind;
    void (*open)(frmMain& form, const QString& path);
};

// The lambdas fit openers that take the window's TileSets() to the table's one signature. A new
// FileKind needs a row here, or OpenRecentFile passes over it.
constexpr KindOpener KindOpeners[] = {
    {FileKind::TileSet, [](frmMain& form, const QString& path) { OpenTileSetFile(form.TileSets(), path); }},
    {FileKind::TileMap, [](frmMain& form, const QString& path) { OpenTileMapFile(form, path); }},
    {FileKind::Palette, [](frmMain& form, const QString& path) { OpenPaletteFile(form.TileSets(), path); }},
    {FileKind::Rom, OpenRomFile},
    {FileKind::Project, OpenProjectFile},
};

QString NotFoundLine(const QString& path)
{
    return QStringLiteral("The file \"%1\" can't be found.").arg(QDir::toNativeSeparators(path));
}

// A path given without a dialog may name nothing, or a folder. Anything
// else goes on to the command's own reader, which refuses what it cannot
// read (a pipe, a device) with the message the menu command gives.
bool IsThere(frmMain& form, const QString& path)
{
    const QFileInfo file(path);
    if (file.exists() && !file.isDir()) {
        return true;
    }
    MsgBox(&form, NotFoundLine(path), MsgIcon::Stop, MsgButtons::OK, QStringLiteral("ERROR"));
    return false;
}

void ShowVanished(frmMain& form, const QString& path)
{
    MsgBox(&form, NotFoundLine(path) + QStringLiteral("\nIt was taken off the list of recent files."),
           MsgIcon::Exclamation, MsgButtons::OK, QStringLiteral("WARNING"));
}

}  // namespace

void OpenTileMapFile(frmMain& form, const QString& path)
{
    // Checked before the offer to save, so that the user is not asked about the current map for an
    // opening that cannot happen.
    if (form.State.TileSetPath.isEmpty()) {
        MsgBox(&form, QStringLiteral("A TileSet is needed first.\nOpen a TileSet, then the TileMap."),
               MsgIcon::Information, MsgButtons::OK, QStringLiteral("INFO"));
        return;
    }
    if (!MayOpenAnotherMap(form)) {
        return;
    }
    // The step holds the window and the path by reference, so it must not be kept to run after
    // this call.
    form.History->Record(kOpenStep, [&form, &path] { LoadTileMapFile(form, path); });
}

void OpenTileSetAndMap(frmMain& form, const std::optional<QString>& tileSet, const std::optional<QString>& tileMap)
{
    // Without a tile set argument the map goes with the one already loaded. A map path that names
    // nothing leaves a tile set just opened in place.
    if (tileSet && (!IsThere(form, *tileSet) || !OpenTileSetFile(form.TileSets(), *tileSet))) {
        return;
    }
    if (tileMap && IsThere(form, *tileMap)) {
        OpenTileMapFile(form, *tileMap);
    }
}

void OpenRecentFile(frmMain& form, const RecentFile& file)
{
    const QString path = QFile::decodeName(QByteArray::fromStdString(file.path));
    // Stricter than IsThere: a path that now names a folder or a device also counts as gone.
    if (!QFileInfo(path).isFile()) {
        HistoryOf(form).Forget(path);
        ShowVanished(form, path);
        return;
    }
    for (const KindOpener& opener : KindOpeners) {
        if (opener.kind == file.kind) {
            opener.open(form, path);
        }
    }
}

}  // namespace quil
