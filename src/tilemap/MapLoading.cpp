/*
 * Brings a map file into the document and redraws it, either as a newly opened map or as a reload
 * of the one shown. Both ways read a limited start of the file, unpack it, check the length for
 * the mode's entry size, settle a width and height, then open the bytes, draw and mark the history
 * unchanged. Loading reports an unreadable file or a refused length in a message box and passes
 * the path to MapFile; reloading returns the reason as text and puts the compression kind back
 * when it refuses.
 */
#include "tilemap/MapLoading.h"

#include "window/FileFolders.h"
#include "tilemap/MapFileStatus.h"
#include "window/clsCommonDialog.h"
#include "window/EditorWindow.h"
#include "tilemap/CompressedMaps.h"
#include "platform/Dialogs.h"
#include "platform/OutlineShape.h"
#include "platform/PictureArea.h"
#include "tilemap/MapDrawing.h"
#include "tilemap/MapFileOrder.h"
#include "tilemap/MapGeometry.h"
#include "tilemap/MapHistory.h"
#include "tilemap/MapSaving.h"
#include "tilemap/bytes/MapFileFormat.h"
#include "tilemap/bytes/ReloadedMapLayout.h"
#include "tilemap/bytes/YetAnotherModule.h"

#include <QCoreApplication>
#include <QFile>

namespace quil {

namespace {

const QString kOpenTitle = QStringLiteral("Open a TileMap File...");
const QString kOpenFilter = QStringLiteral("RAW & TileMap Files (*.raw, *.tmap)|*.raw;*.tmap|All Files (*.*)|*.*|Binary Map Files (*.bin)|*.bin");
// File must exist, folder must exist, read-only box hidden.
constexpr std::int32_t kOpenFlags = 0x1000 | 0x800 | 0x4;

void ShowRefusedLength(EditorWindow& form)
{
    MsgBox(form.mainWindow(), QStringLiteral("I'm confused...\nThis file is to small or to big to be a TileMap!"),
           MsgIcon::Question, MsgButtons::OK, form.State.BaseCaption);
}

void ShowUnreadable(EditorWindow& form)
{
    MsgBox(form.mainWindow(), QStringLiteral("The TileMap file couldn't be read.\n"
                                 "It may have been moved, or another program may be holding it."),
           MsgIcon::Stop, MsgButtons::OK, QStringLiteral("ERROR"));
}

void ShowSizeNotGuessed(EditorWindow& form)
{
    MsgBox(form.mainWindow(), QStringLiteral("Couldn't guess TileMap's size.\nSet the TileMap size and reload the TileMap"),
           MsgIcon::Information, MsgButtons::OK, QStringLiteral("INFO"));
}

// Enough bytes for the largest map's compressed stream tell that a file is
// too long, so a huge file is never read whole. The length is judged on the
// (decompressed) bytes read, not on what the file system states: some files
// state none.
bool ReadMapFile(EditorWindow& form, const std::string& path, bool twoByteEntries, std::vector<std::uint8_t>& bytes)
{
    const std::int64_t largest = twoByteEntries ? k4BppLengthBounds.largest : k8BppLengthBounds.largest;
    std::optional<std::vector<std::uint8_t>> read = ReadFileStart(path, MapFileReadLimit(largest));
    if (!read) {
        ShowUnreadable(form);
        return false;
    }
    if (!UnpackMapFile(form, QString::fromStdString(path), *read))
        return false;
    if (!IsAcceptedMapLength(static_cast<std::int64_t>(read->size()), twoByteEntries)) {
        ShowRefusedLength(form);
        return false;
    }
    // The caller's vector is filled only once the checks have passed, so a refused file leaves it
    // as it was.
    bytes = std::move(*read);
    return true;
}

}  // namespace

void mnuOpenTileMap_Click(EditorWindow& form)
{
    if (!form.MayOpenAnotherMap())
        return;
    EditorState& state = form.State;
    clsCommonDialog dialog;
    state.TileMapPath =
        dialog.ShowOpen(form.mainWindow(), kOpenTitle, form.Folders().StartFolder(FileKind::TileMap), kOpenFilter, kOpenFlags);
    if (state.TileMapPath.isEmpty())
        return;
    LoadTileMapFile(form, state.TileMapPath);
}

void LoadTileMapFile(EditorWindow& form, const QString& path, std::optional<MapSize> knownSize)
{
    EditorState& state = form.State;
    state.TileMapPath = path;
    form.Folders().NoteFolder(FileKind::TileMap, path);
    form.shpTileMap->place(-1, -1);
    state.SkipClearConfirm = true;
    form.mainWindow()->setWindowTitle(state.BaseCaption + QStringLiteral(" - Loading..."));

    const bool twoByteEntries = EntryBytesOf(form.Mode()) == 2;
    std::vector<std::uint8_t> bytes;
    // The document is opened only further down, so a refused file ends here with the title put
    // back.
    if (!ReadMapFile(form, state.TileMapPath.toStdString(), twoByteEntries, bytes)) {
        form.mainWindow()->setWindowTitle(state.BaseCaption);
        return;
    }
    form.Folders().NoteOpened(FileKind::TileMap, state.TileMapPath);
    QCoreApplication::processEvents();

    // A size the caller knows wins over the guess, which works from the byte count and entry size
    // alone and may find none.
    const std::optional<MapSize> size =
        knownSize ? knownSize : GuessMapSize(static_cast<std::int64_t>(bytes.size()), twoByteEntries);
    bool drawnAsRead = true;
    if (size) {
        OpenMapFileBytes(form, std::move(bytes), size->width, size->height);
        drawnAsRead = DrawTileMap(form, twoByteEntries);
        form.mainWindow()->setWindowTitle(state.BaseCaption);
    } else {
        ShowSizeNotGuessed(form);
        form.mainWindow()->setWindowTitle(state.BaseCaption);
        // With no size found the bytes are still shown, laid out at the size the document has now,
        // so the user can set another size and load again.
        OpenMapFileBytes(form, std::move(bytes), form.Map().width(), form.Map().height());
        drawnAsRead = DrawTileMap(form, twoByteEntries);
    }
    // Comes before SetFile, whose label reads the changed mark; the other way round the label
    // would be built from the mark as it stood before.
    form.History->MarkUnchanged();
    // A map the user had emptied rather than read is not the file's.
    if (drawnAsRead)
        form.MapFile->SetFile(path);
}

// Returns an empty text on success, otherwise a phrase that says what is wrong with the file.
// Unlike a first load, it notes no folder or path and leaves the window title alone.
QString ReloadTileMapFile(EditorWindow& form, const QString& path, bool tookFileVersion)
{
    const bool twoByteEntries = EntryBytesOf(form.Mode()) == 2;
    const std::int64_t largest = twoByteEntries ? k4BppLengthBounds.largest : k8BppLengthBounds.largest;
    std::optional<std::vector<std::uint8_t>> bytes =
        ReadFileStart(QFile::encodeName(path).toStdString(), MapFileReadLimit(largest));
    if (!bytes)
        return QStringLiteral("can't be read");
    // The map shown stays whole, and so does the format its save writes.
    const CompressionKind compression = form.MapCompression;
    // For refusals after unpacking has begun, which may have set another MapCompression; the
    // unreadable file above returns before that and needs no restoring.
    const auto keepMap = [&](const QString& why) {
        form.MapCompression = compression;
        return why;
    };
    if (const QString problem = UnpackMapBytes(form, path, *bytes); !problem.isEmpty())
        return keepMap(QStringLiteral("can't be decompressed (%1)").arg(problem));
    if (!IsAcceptedMapLength(static_cast<std::int64_t>(bytes->size()), twoByteEntries))
        return keepMap(QStringLiteral("is too small or too big to be a TileMap"));

    const MapSize mapSize{form.Map().width(), form.Map().height()};
    // The layout weighs the new length against the shown map's, so it has to be worked out before
    // OpenMapFileBytes replaces the document's bytes and size.
    const ReloadedMapLayout layout =
        LayOutReloadedMap(bytes->size(), form.Map().bytes().size(), ExtraBytesToWrite(form), mapSize, twoByteEntries);
    if (!layout.size && tookFileVersion)
        ShowSizeNotGuessed(form);
    const MapSize size = layout.size.value_or(mapSize);
    // Cuts the bytes past bytesKept, or adds zeros should it be larger than what was read.
    bytes->resize(layout.bytesKept);
    // The outline stays where it is when layout.ownSize is set, while a first load moves it in
    // either case.
    if (!layout.ownSize)
        form.shpTileMap->place(-1, -1);
    OpenMapFileBytes(form, std::move(*bytes), size.width, size.height);
    DrawTileMap(form, twoByteEntries);
    form.History->MarkUnchanged();
    return {};
}

}  // namespace quil
