#pragma once

#include <QFileSystemWatcher>
#include <QObject>
#include <QSet>
#include <QString>
#include <QTimer>

namespace quil {

class frmMain;

// Follows every layer's tile set and map file and the palette files on disk.
// When another program writes one, it is read again once the writes have
// settled: the tile set and the palette are shown anew with the map, the
// brush and the history kept; the map and the tile set are read again when
// they have no unsaved changes, and otherwise the user chooses. A file of a
// layer other than the active one is read into that layer. A file that
// goes is reported once, and the last good version stays shown. A file that
// holds what the editor itself last wrote or read is no change, however the
// watcher reports it: the editor's own saves are never read back.
class LiveReload : public QObject {
    Q_OBJECT
public:
    explicit LiveReload(frmMain& form);
    ~LiveReload() override;

    // A burst of writes (an editor saving in steps) causes one reload.
    static constexpr int kSettleMilliseconds = 300;

    // Changes have been seen and wait for the writes to settle.
    bool settling() const { return settle_.isActive(); }

signals:
    // A settled batch of changes has been handled.
    void settled();

private:
    void follow(const QString& path);
    void wroteItself(const QString& path);
    QString followed(const QString& path) const;
    void changed(const QString& path);
    void reloadPending();
    void reload(const QString& path);
    void folderChanged(const QString& folder);
    // With unsaved edits of the tile set, the user chooses.
    bool mayReplaceEditedTileSet(const QString& path);
    void reloadIntoLayers(const QString& path);
    void reloadTileSet(const QString& path);
    void reloadRawTileSet(const QString& path);
    void showReloadedTileSet(const QString& path);
    void reloadMap(const QString& path);
    void say(const QString& text);

    frmMain& form_;
    QFileSystemWatcher watcher_;
    QTimer settle_;
    QSet<QString> pending_;
    QSet<QString> reportedGone_;
    QSet<QString> palettes_;  // every palette file opened: each may fill banks
    int writes_ = -1;  // the listener to the editor's own writes
};

}  // namespace quil
