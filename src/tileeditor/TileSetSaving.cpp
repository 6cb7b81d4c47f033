/*
 * Saves the tile set to its own file, to a file the user names or back into the file that holds
 * it, and asks before unsaved changes are let go. SaveTileSet() chooses the route. Both SaveTo()
 * and WriteBackItem() encode first, write next, and mark the document saved only once the write
 * has succeeded. Their false result travels up to MayLetTileSetGo(), which then stops whatever was
 * about to replace the tile sets.
 */
#include "tileeditor/TileSetSaving.h"

#include "platform/AtomicSave.h"
#include "platform/Dialogs.h"
#include "tileeditor/TileEditorHost.h"
#include "tiles/TileSetWriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <vector>

namespace quil {

namespace {

const QString kErrorTitle = QStringLiteral("ERROR");

// The origin holds the path in the file system's encoding, as SaveTo() stores it with
// encodeName(); decodeName() is the way back.
QString PathOf(const TileSet& tiles)
{
    return QFile::decodeName(QByteArray::fromStdString(tiles.origin().path));
}

FileFilter FilterOf(TileSetFileKind kind)
{
    if (kind == TileSetFileKind::ConsoleTiles)
        return {QStringLiteral("Console Tile Data (*.4bpp, *.8bpp, *.lz, *.rl)"),
                {QStringLiteral("*.4bpp"), QStringLiteral("*.8bpp"), QStringLiteral("*.lz"), QStringLiteral("*.rl")}};
    return {QStringLiteral("Portable Network Graphics (*.png)"), {QStringLiteral("*.png")}};
}

// A file name for data inside another file: "game.gba @ 0x1A2B3C" as
// "game.gba_0x1A2B3C.4bpp".
QString ItemFileName(const TileSetOrigin& saved)
{
    // fileName() drops the folders, leaving the holding file's name and the offset.
    const QString name = QFileInfo(QFile::decodeName(QByteArray::fromStdString(saved.path))).fileName();
    return QString(name).replace(QStringLiteral(" @ "), QStringLiteral("_")) +
           (saved.bitDepth == 4 ? QStringLiteral(".4bpp") : QStringLiteral(".8bpp"));
}

// The name to save under; empty when the user gave up.
QString AskForName(TileEditorHost& host, const TileSetOrigin& saved)
{
    const QString current = QFile::decodeName(QByteArray::fromStdString(saved.path));
    FileDialogRequest request;
    request.kind = FileDialogRequest::Kind::Save;
    request.owner = &host.window();
    request.title = QStringLiteral("Save TileSet As...");
    request.initialDirectory = QFileInfo(current).absolutePath();
    // A picture that will be saved as PNG gets its suffix changed: "town.v2.bmp" is offered as
    // "town.v2.png", since completeBaseName() cuts only the last suffix.
    request.fileName = host.tileSetIsItem()                        ? ItemFileName(saved)
                       : saved.kind == TileSetFileKind::OtherImage ? QFileInfo(current).completeBaseName() + ".png"
                                                                   : QFileInfo(current).fileName();
    // The path is left empty because only the kind is wanted here: the filter and default suffix
    // follow the kind SaveTo() will write, not the one that was read.
    request.filters = {FilterOf(SavedOrigin(saved, {}).kind)};
    request.options = PathMustExist | OverwritePrompt | HideReadOnly;
    request.defaultSuffix = DefaultSuffix(request.filters.front());
    return dialogs().fileDialog(request).path;
}

void SayFailure(TileEditorHost& host, const QString& path, const QString& why)
{
    MsgBox(&host.window(),
           QStringLiteral("The TileSet couldn't be saved to \"%1\".\n%2\nThe file was left as it was.")
               .arg(QDir::toNativeSeparators(path), why),
           MsgIcon::Stop, MsgButtons::OK, kErrorTitle);
}

// Why the file may not be replaced, or nothing: a read-only file is the
// user's, and the temporary file's rename would replace it all the same.
QString ReasonNotToReplace(const QString& path)
{
    const QFileInfo target(path);
    if (target.isDir()) return QStringLiteral("It is a folder.");
    // The owner's write bit, which a user marking the file read-only clears,
    // counts even for a user (root) who may write it all the same.
    const bool readOnly = !target.isWritable() || !(target.permissions() & QFileDevice::WriteOwner);
    // isWritable() is also false for a file that does not exist, so exists() keeps a new name from
    // being refused as read-only.
    if (target.exists() && readOnly) return QStringLiteral("The file is read-only.");
    return {};
}

bool SaveTo(TileEditorHost& host, const QString& path)
{
    TileSet& tiles = host.document().edited();
    // The encoder needs the new origin, but the document must keep its old one if encoding or
    // writing fails, so the origin is set on a copy.
    TileSet written = tiles;
    written.setOrigin(SavedOrigin(tiles.origin(), QFile::encodeName(path).toStdString()));
    const TileSetFile file = EncodeTileSetFile(written);
    if (!file.ok()) {
        SayFailure(host, path, QString::fromStdString(file.refusal));
        return false;
    }
    // An empty reason means the write may go ahead. The same string is handed to the write, and
    // the failure message below shows whatever it holds by then.
    QString why = ReasonNotToReplace(path);
    if (why.isEmpty()) {
        const QByteArrayView bytes(reinterpret_cast<const char*>(file.bytes.data()),
                                   static_cast<qsizetype>(file.bytes.size()));
        if (SaveBytesAtomically(path, bytes, why)) {
            // The live tile set takes the new origin only now that the bytes are written; a later
            // save reads its path from there.
            tiles.setOrigin(written.origin());
            host.document().markSaved();
            host.tileSetSavedAs(path);
            host.say(QStringLiteral("The TileSet was saved to %1.").arg(QFileInfo(path).fileName()));
            return true;
        }
    }
    SayFailure(host, path, why);
    return false;
}

// Console tile data inside another file go back there, raw: the writer
// compresses them as they came.
bool WriteBackItem(TileEditorHost& host)
{
    const TileSet& tiles = host.document().edited();
    const TileSetFile file = EncodeTileSetFile(tiles);
    if (!file.ok()) {
        SayFailure(host, QFile::decodeName(QByteArray::fromStdString(tiles.origin().path)),
                   QString::fromStdString(file.refusal));
        return false;
    }
    // The writer has already told the user about a failure, so no second message is shown, and the
    // document stays marked as changed.
    if (!host.writeTileSetItem(file.bytes)) return false;
    host.document().markSaved();
    return true;
}

}  // namespace

bool SaveTileSet(TileEditorHost& host)
{
    if (!host.hasTileSet()) return false;
    // This comes before the path test because an item's path names a place inside another file and
    // is not one SaveTo() could write to.
    if (host.tileSetIsItem()) return WriteBackItem(host);
    const TileSet& tiles = host.document().edited();
    // Neither a picture of another kind nor a tile set without a path has a file that can be
    // written in place, so the user is asked for a name.
    if (tiles.origin().kind == TileSetFileKind::OtherImage || tiles.origin().path.empty())
        return SaveTileSetAs(host);
    return SaveTo(host, PathOf(tiles));
}

bool SaveTileSetAs(TileEditorHost& host)
{
    if (!host.hasTileSet()) return false;
    const QString path = AskForName(host, host.document().edited().origin());
    // Giving up the dialog counts as not saved, which also halts a pending MayLetTileSetGo().
    if (path.isEmpty()) return false;
    return SaveTo(host, path);
}

bool MayLetTileSetGo(TileEditorHost& host, const QString& reason)
{
    const std::vector<int> unsaved = host.layersWithUnsavedTileSets();
    if (unsaved.empty()) return true;
    const int answer = MsgBox(&host.window(), QStringLiteral("The TileSet has changes that were not saved.\n") + reason,
                              MsgIcon::Information, MsgButtons::YesNoCancel, QStringLiteral("INFO"));
    if (answer == AnswerNo) return true;
    // Anything but Yes or No, Cancel included, keeps the tile sets.
    if (answer != AnswerYes) return false;
    // Each saved with its layer shown, as Save All does with the maps.
    const int shown = host.activeLayer();
    for (const int layer : unsaved) {
        // SaveTileSet() works on the host's current document, which follows the active layer, so
        // the layer has to be shown first.
        host.showLayer(layer);
        // On a failure or a cancelled dialog the layer concerned stays active, and the tile sets
        // before it remain saved.
        if (!SaveTileSet(host)) return false;
    }
    host.showLayer(shown);
    return true;
}

}  // namespace quil
