#pragma once

#include "desktop/RecentList.h"
#include "window/FileFolders.h"

#include <QObject>
#include <QString>

#include <map>
#include <vector>

namespace quil {

// What the window remembers of the files the user worked with: the recent
// files and the folder each kind of file dialog starts in. Read from the
// settings once, when the window loads; written at each change.
class FileHistory : public QObject, public FileFolders {
    Q_OBJECT
public:
    explicit FileHistory(QObject* parent);

    // The folder the last file of this kind came from; empty before the
    // first (the dialog then starts in the working folder).
    QString StartFolder(FileKind kind) const override;
    // Remembers the file's folder as the start of its kind's dialogs.
    void NoteFolder(FileKind kind, const QString& path) override;

    const std::vector<RecentFile>& Recent() const { return recent_; }
    // A file opened as this kind: first in the recent list, and its folder
    // the start of the kind's dialogs.
    void NoteOpened(FileKind kind, const QString& path) override;
    // While held, files opened keep their folders and the last of each kind
    // but are not put in the recent list.
    void HoldRecent(bool hold) { holdRecent_ = hold; }
    void Forget(const QString& path);
    void ClearRecent();
    // The file of this kind opened last since the window loaded (absolute),
    // empty before the first.
    QString LastOpened(FileKind kind) const;

signals:
    void recentChanged();
    // A file was opened as this kind (an absolute path).
    void opened(FileKind kind, const QString& path);

private:
    void saveRecent();

    std::vector<RecentFile> recent_;
    std::map<FileKind, QString> folders_;
    std::map<FileKind, QString> lastOpened_;
    bool holdRecent_ = false;
};

// The window's history (it owns one).
FileHistory& HistoryOf(const QObject& window);

}  // namespace quil
