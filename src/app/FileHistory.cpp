/*
 * Keeps the recent files, the start folder of each kind and the file of each kind opened last. The
 * constructor reads the list and the folders from the settings; after that the getters answer from
 * memory, and changes to those two are written through. The files opened last are not stored.
 * NoteOpened is the main path: it notes the folder, announces the file, then updates the recent
 * list unless that is held.
 */
#include "app/FileHistory.h"

#include "app/SettingsKeys.h"

#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <optional>

namespace quil {

namespace {

struct KindName {
    FileKind kind;
    QLatin1String name;  // in the settings
};

// These names are stored in users' settings, both as the kind of a recent file and in the folder
// keys, so renaming one loses what was saved under it. A kind without a row here is stored with an
// empty name, and ReadRecent drops such an entry.
constexpr KindName KindNames[] = {
    {FileKind::TileSet, QLatin1String("TileSet")},
    {FileKind::TileMap, QLatin1String("TileMap")},
    {FileKind::Palette, QLatin1String("Palette")},
    {FileKind::Rom, QLatin1String("Rom")},
    {FileKind::Project, QLatin1String("Project")},
};

QString NameOf(FileKind kind)
{
    for (const KindName& entry : KindNames)
        if (entry.kind == kind) return entry.name;
    return {};
}

std::optional<FileKind> KindNamed(const QString& name)
{
    for (const KindName& entry : KindNames)
        if (entry.name == name) return entry.kind;
    return std::nullopt;
}

QString FolderKey(FileKind kind)
{
    return settings::StartFolders + QLatin1Char('/') + NameOf(kind);
}

// The list holds paths as bytes in the file system's encoding, the settings hold them as text;
// these two convert between them.
std::string Encoded(const QString& path) { return QFile::encodeName(path).toStdString(); }
QString Decoded(const std::string& path) { return QFile::decodeName(QByteArray::fromStdString(path)); }

std::vector<RecentFile> ReadRecent(QSettings& store)
{
    std::vector<RecentFile> list;
    const int count = store.beginReadArray(settings::RecentFiles);
    for (int i = 0; i < count; ++i) {
        store.setArrayIndex(i);
        const QString path = store.value(settings::RecentFilePath).toString();
        const std::optional<FileKind> kind = KindNamed(store.value(settings::RecentFileKind).toString());
        // Entries the editor cannot open (damaged by hand) are dropped.
        if (!path.isEmpty() && kind && list.size() < kRecentFileLimit) list.push_back({Encoded(path), *kind});
    }
    store.endArray();
    return list;
}

}  // namespace

FileHistory::FileHistory(QObject* parent) : QObject(parent)
{
    setObjectName(QStringLiteral("FileHistory"));
    // The default store is found by the application's names, which must be set before this object
    // is made.
    QSettings store;
    recent_ = ReadRecent(store);
    for (const KindName& entry : KindNames) {
        const QString folder = store.value(FolderKey(entry.kind)).toString();
        if (!folder.isEmpty()) folders_[entry.kind] = folder;
    }
}

QString FileHistory::StartFolder(FileKind kind) const
{
    const auto found = folders_.find(kind);
    return found == folders_.end() ? QString() : found->second;
}

void FileHistory::NoteFolder(FileKind kind, const QString& path)
{
    const QString folder = QFileInfo(path).absolutePath();
    // Saves a write when the folder stays the same: opening /maps/a.raw and then /maps/b.raw
    // stores "/maps" once.
    if (folders_[kind] == folder) return;
    folders_[kind] = folder;
    QSettings().setValue(FolderKey(kind), folder);
}

QString FileHistory::LastOpened(FileKind kind) const
{
    const auto found = lastOpened_.find(kind);
    return found == lastOpened_.end() ? QString() : found->second;
}

void FileHistory::NoteOpened(FileKind kind, const QString& path)
{
    NoteFolder(kind, path);
    lastOpened_[kind] = QFileInfo(path).absoluteFilePath();
    // Sent before the hold is looked at, so listeners also hear of files opened while the list is
    // held. The recent list does not have the file yet at this point.
    emit opened(kind, lastOpened_[kind]);
    if (holdRecent_)
        return;
    // The qualifier is needed because the member of the same name hides the free function.
    quil::NoteOpened(recent_, {Encoded(QFileInfo(path).absoluteFilePath()), kind});
    saveRecent();
}

void FileHistory::Forget(const QString& path)
{
    quil::Forget(recent_, Encoded(path));
    saveRecent();
}

void FileHistory::ClearRecent()
{
    recent_.clear();
    saveRecent();
}

void FileHistory::saveRecent()
{
    QSettings store;
    // The old array goes first: when the list shrinks from three entries to two, the keys of the
    // third would otherwise stay in the settings.
    store.remove(settings::RecentFiles);
    store.beginWriteArray(settings::RecentFiles, static_cast<int>(recent_.size()));
    for (std::size_t i = 0; i < recent_.size(); ++i) {
        store.setArrayIndex(static_cast<int>(i));
        store.setValue(settings::RecentFilePath, Decoded(recent_[i].path));
        store.setValue(settings::RecentFileKind, NameOf(recent_[i].kind));
    }
    store.endArray();
    emit recentChanged();
}

FileHistory& HistoryOf(const QObject& window)
{
    return *window.findChild<FileHistory*>(QStringLiteral("FileHistory"), Qt::FindDirectChildrenOnly);
}

}  // namespace quil
