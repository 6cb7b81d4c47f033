#include "tilemap/MapSaving.h"

#include "window/FileFolders.h"
#include "tilemap/MapFileStatus.h"
#include "window/clsCommonDialog.h"
#include "window/EditorWindow.h"
#include "tilemap/CompressedMaps.h"
#include "files/RegularFile.h"
#include "platform/AtomicSave.h"
#include "platform/Dialogs.h"
#include "platform/TextBox.h"
#include "tilemap/DigitKeys.h"
#include "tilemap/MapHistory.h"
#include "tilemap/MapFileOrder.h"
#include "tilemap/bytes/YetAnotherModule.h"

#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QStatusBar>

namespace quil {

namespace {

const QString kSaveTitle = QStringLiteral("Save TileMap File As...");
const QString kSaveFilter =
    QStringLiteral("RAW Tilemap File (*.raw)|*.raw|TileMap File (*.tmap)|*.tmap|All Files (*.*)|*.*");
// Ask before replacing a file, folder must exist.
constexpr std::int32_t kSaveFlags = 0x2 | 0x800;
constexpr int kExtraBytesDigits = 6;
constexpr std::int32_t kFileFree = 0;
constexpr std::int32_t kFileInUse = -1;
constexpr int kSavedMessageMilliseconds = 5000;

int AskForAnotherLocation(EditorWindow& form)
{
    return MsgBox(form.mainWindow(),
                  QStringLiteral("The file you want to save to is currently in use.\n"
                                 "Close the file or program it's opened in and try again.\n"
                                 "\n"
                                 "Or, do you want to select a new location to save to?"),
                  MsgIcon::Exclamation, MsgButtons::YesNo, QStringLiteral("ERROR"));
}

void ShowWriteFailed(EditorWindow& form)
{
    MsgBox(form.mainWindow(), QStringLiteral("The TileMap couldn't be saved to this file.\n"
                                 "Check that the folder and the file may be written to; the file was left as it was."),
           MsgIcon::Stop, MsgButtons::OK, QStringLiteral("ERROR"));
}

// Asks for a file until one is free; an empty path means the user gave up.
QString ChooseFreeFile(EditorWindow& form)
{
    EditorState& state = form.State;
    clsCommonDialog dialog;
    for (;;) {
        state.TileMapPath = dialog.ShowSave(form.mainWindow(), kSaveTitle, QString(), form.Folders().StartFolder(FileKind::TileMap),
                                            kSaveFilter, kSaveFlags);
        if (state.TileMapPath.isEmpty())
            return {};
        form.Folders().NoteFolder(FileKind::TileMap, state.TileMapPath);
        state.LastAnswer = IsFileLocked(state.TileMapPath.toStdString()) ? kFileInUse : kFileFree;
        if (state.LastAnswer == kFileFree)
            return state.TileMapPath;
        state.LastAnswer = AskForAnotherLocation(form);
        if (state.LastAnswer != AnswerYes)
            return {};
    }
}

QString DigitsOf(const QString& text)
{
    QString digits;
    for (const QChar c : text)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            digits += c;
    return digits.left(kExtraBytesDigits);
}

std::size_t ExtraByteCount(const EditorWindow& form)
{
    return DigitsOf(form.txtExtraBytes->text()).toUInt();
}

// The new content replaces the file in one step (a failed write leaves the
// old file whole). A file marked read-only is not replaced.
bool WriteMapFile(const QString& path, const std::vector<std::uint8_t>& map, const std::vector<std::uint8_t>& pad)
{
    if (ExaminePath(QFile::encodeName(path).toStdString()) == PathKind::Regular && !QFileInfo(path).isWritable())
        return false;
    QByteArray bytes(reinterpret_cast<const char*>(map.data()), static_cast<qsizetype>(map.size()));
    bytes.append(reinterpret_cast<const char*>(pad.data()), static_cast<qsizetype>(pad.size()));
    QString error;
    return SaveBytesAtomically(path, bytes, error);
}

// The map's own file when it has one, else the dialog's choice; a file in
// use offers the dialog instead. Empty when there is nothing to write to.
QString SaveTarget(EditorWindow& form, bool askAlways)
{
    EditorState& state = form.State;
    const QString known = form.MapFile->Path();
    if (askAlways || known.isEmpty())
        return ChooseFreeFile(form);
    state.TileMapPath = known;
    state.LastAnswer = IsFileLocked(QFile::encodeName(known).toStdString()) ? kFileInUse : kFileFree;
    if (state.LastAnswer == kFileFree)
        return known;
    state.LastAnswer = AskForAnotherLocation(form);
    return state.LastAnswer == AnswerYes ? ChooseFreeFile(form) : QString();
}

void SaveMap(EditorWindow& form, bool askAlways)
{
    // A map from inside another file (a ROM image) goes back there; Save As
    // gives it a file of its own.
    if (!askAlways && form.MapFile->HasItem()) {
        if (form.MapFile->WriteItem(MapBytesInFileOrder(form))) {
            form.State.TileMapSaved = true;
            form.History->MarkUnchanged();
        }
        return;
    }
    EditorState& state = form.State;
    const QString path = SaveTarget(form, askAlways);
    if (path.isEmpty())
        return;

    state.PadBytes.assign(ExtraByteCount(form), 0);
    const std::vector<std::uint8_t> padding(ExtraBytesToWrite(form), 0);
    if (!WriteMapFile(path, BytesToWrite(form, MapBytesInFileOrder(form)), padding)) {
        ShowWriteFailed(form);
        return;
    }
    state.TileMapSaved = true;
    form.History->MarkUnchanged();
    form.MapFile->SetFile(path);
    // A success needs no answer: it is said where it does not stop the work.
    form.mainWindow()->statusBar()->showMessage(QStringLiteral("TileMap was saved successfully!"), kSavedMessageMilliseconds);
}

}  // namespace

void mnuSaveTileMap_Click(EditorWindow& form)
{
    SaveMap(form, false);
}

void mnuSaveTileMapAs_Click(EditorWindow& form)
{
    SaveMap(form, true);
}

std::size_t ExtraBytesToWrite(const EditorWindow& form)
{
    return form.chkExtraBytes->isChecked() ? ExtraByteCount(form) : 0;
}

int txtExtraBytes_KeyPress(int keyAscii)
{
    return PassDigitOrBackspace(keyAscii);
}

void txtExtraBytes_Change(EditorWindow& form)
{
    const QString digits = DigitsOf(form.txtExtraBytes->text());
    if (digits != form.txtExtraBytes->text())
        form.txtExtraBytes->setText(digits);
}

void txtExtraBytes_LostFocus(EditorWindow& form)
{
    if (form.txtExtraBytes->text().isEmpty())
        form.txtExtraBytes->setText(QStringLiteral("0"));
}

bool SaveMapNow(EditorWindow& form)
{
    form.State.TileMapSaved = false;
    mnuSaveTileMap_Click(form);
    return form.State.TileMapSaved;
}

}  // namespace quil
