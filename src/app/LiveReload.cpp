#include "app/LiveReload.h"

#include "app/FileHistory.h"
#include "tilemap/MapFileStatus.h"
#include "tileeditor/TileEditing.h"
#include "app/frmMain.h"
#include "files/KnownFiles.h"
#include "platform/Dialogs.h"
#include "platform/PictureArea.h"
#include "tilemap/MapDrawing.h"
#include "tilemap/MapHistory.h"
#include "tilemap/MapLoading.h"
#include "tilemap/MapStepNames.h"
#include "tileset/HeaderProbe.h"
#include "tileset/PaletteLoading.h"
#include "window/PaletteColours.h"
#include "tileset/PaletteSwatches.h"
#include "tileset/PaletteView.h"
#include "tileset/RawTileSet.h"
#include "tileset/TileSetPicture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QStatusBar>

namespace quil {

namespace {

constexpr int kSaidMilliseconds = 5000;

QString NameOf(const QString& path)
{
    return QFileInfo(path).fileName();
}

std::string EncodedName(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

bool SameFile(const QString& known, const QString& path)
{
    return !known.isEmpty() && QFileInfo(known).absoluteFilePath() == QFileInfo(path).absoluteFilePath();
}

// The files of one layer of the scene: the active layer's as the window
// shows them, the others' as their slots keep them.
struct LayerFiles {
    int layerId;
    QString tileSet;
    QString map;
};

std::vector<LayerFiles> FilesOfLayers(const frmMain& form)
{
    std::vector<LayerFiles> files;
    for (int i = 0; i < form.scene.layerCount(); ++i) {
        const LayerSlot& slot = form.Layers[static_cast<std::size_t>(i)];
        if (i == form.scene.activeIndex())
            files.push_back({slot.id, form.State.TileSetPath, form.MapFile->Path()});
        else
            files.push_back({slot.id, slot.tileSet.path, slot.mapFile});
    }
    return files;
}

}  // namespace

LiveReload::LiveReload(frmMain& form) : QObject(&form), form_(form)
{
    settle_.setSingleShot(true);
    settle_.setInterval(kSettleMilliseconds);
    connect(&settle_, &QTimer::timeout, this, &LiveReload::reloadPending);
    connect(&watcher_, &QFileSystemWatcher::fileChanged, this, &LiveReload::changed);
    connect(&watcher_, &QFileSystemWatcher::directoryChanged, this, &LiveReload::folderChanged);
    connect(&HistoryOf(form), &FileHistory::opened, this, [this](FileKind kind, const QString& path) {
        KnownFiles::Shared().Read(EncodedName(path));
        if (kind == FileKind::TileSet) {
            follow(path);
        } else if (kind == FileKind::Palette) {
            palettes_.insert(path);
            follow(path);
        }
    });
    connect(form.MapFile, &MapFileStatus::fileChanged, this, [this](const QString& path) { follow(path); });
    // Saves may run on other threads; the watch is looked after on this one.
    writes_ = KnownFiles::Shared().Listen([this](const std::string& name) {
        const QString path = QFile::decodeName(name.c_str());
        QMetaObject::invokeMethod(this, [this, path] { wroteItself(path); }, Qt::QueuedConnection);
    });
}

LiveReload::~LiveReload()
{
    KnownFiles::Shared().StopListening(writes_);
}

// Watched anew each time: a save that replaces the file leaves the old watch
// on a file that is gone.
void LiveReload::follow(const QString& path)
{
    reportedGone_.remove(path);
    if (path.isEmpty())
        return;
    watcher_.removePath(path);
    watcher_.addPath(path);
}

// The followed path naming the same file, or an empty one: any layer's
// map or tile set, or a palette file.
QString LiveReload::followed(const QString& path) const
{
    for (const LayerFiles& layer : FilesOfLayers(form_)) {
        if (SameFile(layer.map, path))
            return layer.map;
        if (SameFile(layer.tileSet, path))
            return layer.tileSet;
    }
    for (const QString& palette : palettes_)
        if (SameFile(palette, path))
            return palette;
    return {};
}

// The editor's own write is checked like any change once the writes settle,
// so that another program's write just after it is still seen.
void LiveReload::wroteItself(const QString& path)
{
    const QString known = followed(path);
    if (known.isEmpty())
        return;
    follow(known);
    changed(known);
}

// Each call starts the wait afresh: writes at 0, 200 and 400 ms lead to one reload at about 700
// ms. The set keeps a path once however often it is reported.
void LiveReload::changed(const QString& path)
{
    pending_.insert(path);
    settle_.start();
}

// A file reported gone that is back in its folder is read again, and its
// folder no longer watched once nothing of it is missing.
void LiveReload::folderChanged(const QString& folder)
{
    // A file that is back stays in reportedGone_ until reload reads it, so if it goes again during
    // the wait it is not announced a second time.
    bool stillMissing = false;
    for (const QString& path : QSet<QString>(reportedGone_)) {
        if (QFileInfo(path).absolutePath() != folder)
            continue;
        if (QFileInfo(path).isFile())
            changed(path);
        else
            stillMissing = true;
    }
    if (!stillMissing)
        watcher_.removePath(folder);
}

// Reading a file may show another layer for a moment: never in the middle
// of a stroke, which the reading waits out.
void LiveReload::reloadPending()
{
    if (QGuiApplication::mouseButtons() != Qt::NoButton) {
        settle_.start();
        return;
    }
    const QSet<QString> paths = std::exchange(pending_, {});
    for (const QString& path : paths)
        reload(path);
    emit settled();
}

void LiveReload::reload(const QString& path)
{
    if (followed(path).isEmpty())
        return;
    const QFileInfo file(path);
    if (!file.isFile()) {
        // A program that saves by replacing the file removes it for a moment;
        // the watch comes back when the file does.
        if (!reportedGone_.contains(path)) {
            reportedGone_.insert(path);
            say(file.exists()
                    ? QStringLiteral("%1 is no longer a file; the last version read stays shown.").arg(NameOf(path))
                    : QStringLiteral("%1 was deleted; the last version read stays shown.").arg(NameOf(path)));
        }
        watcher_.addPath(file.absolutePath());
        return;
    }
    follow(path);
    if (KnownFiles::Shared().Holds(EncodedName(path)))
        return;
    // Noted before it is read: a write after this is seen as a change again.
    if (!KnownFiles::Shared().Read(EncodedName(path))) {
        say(QStringLiteral("%1 was changed on disk but can't be read; the last version read stays shown.")
                .arg(NameOf(path)));
        return;
    }
    if (palettes_.contains(path)) {
        const QString problem = ReloadPaletteFile(form_.TileSets(), path);
        if (problem.isEmpty())
            say(QStringLiteral("The palette %1 was changed on disk and read again.").arg(NameOf(path)));
        else
            say(QStringLiteral("%1 was changed on disk but %2; the palette shown stays.").arg(NameOf(path), problem));
    }
    reloadIntoLayers(path);
}

// Each layer that uses the file reads it again as the active one, then the
// layer shown before is shown again, composed with the others.
void LiveReload::reloadIntoLayers(const QString& path)
{
    const int shown = form_.ActiveLayerId();
    for (const LayerFiles& layer : FilesOfLayers(form_)) {
        const bool tileSet = SameFile(layer.tileSet, path);
        const bool map = SameFile(layer.map, path);
        if (!tileSet && !map)
            continue;
        form_.ShowLayerOf(layer.layerId);
        if (tileSet && mayReplaceEditedTileSet(path))
            reloadTileSet(path);
        if (map)
            reloadMap(path);
    }
    form_.ShowLayerOf(shown);
}

bool LiveReload::mayReplaceEditedTileSet(const QString& path)
{
    if (!TileEditingOf(form_).document().isChanged())
        return true;
    const int answer = MsgBox(&form_,
                              QStringLiteral("The TileSet file \"%1\" was changed by another program.\n"
                                             "Do you want to keep your unsaved changes? No reads the file again.")
                                  .arg(QDir::toNativeSeparators(path)),
                              MsgIcon::Question, MsgButtons::YesNo, QStringLiteral("INFO"));
    return answer == AnswerNo;
}

// The map's tile numbers only keep their meaning while the tile set keeps
// its size, so a picture of another size is not taken.
void LiveReload::reloadTileSet(const QString& path)
{
    if (HasRawTileName(path)) {
        reloadRawTileSet(path);
        return;
    }
    const std::string name = QFile::encodeName(path).toStdString();
    const std::optional<TileSetKind> kind = KindOfTileSet(name);
    const std::optional<TileSetSize> size = kind ? ProbeHeader(name, *kind) : std::nullopt;
    const auto keepOld = [&](const QString& why) {
        say(QStringLiteral("%1 was changed on disk but %2; the TileSet shown stays.").arg(NameOf(path), why));
    };
    if (!size) {
        keepOld(QStringLiteral("is no picture that can be read"));
        return;
    }
    if (size->width != form_.State.TileSetWidth || size->height != form_.State.TileSetHeight) {
        keepOld(QStringLiteral("its size changed to %1 x %2 pixels (open it again to use it)")
                    .arg(size->width)
                    .arg(size->height));
        return;
    }
    const QImage old = form_.picTileSet->image().copy();
    if (!LoadTileSetPicture({*form_.picTileSet, *form_.Palette}, path, *kind, *size)) {
        form_.picTileSet->setPicture(old);
        keepOld(QStringLiteral("can't be read whole"));
        return;
    }
    // The picture's own colours are new: the palette view draws everything
    // again. The colour indices just read stay (forgetting the tile set's
    // colours would drop them).
    if (form_.Palette->isShown()) {
        HidePaletteSwatches(form_);
        form_.Palette->markShown(false);
    }
    showReloadedTileSet(path);
}

void LiveReload::reloadRawTileSet(const QString& path)
{
    RawTilesRead read = ReadRawTileSet(form_.TileSets(), path);
    const auto keepOld = [&](const QString& why) {
        say(QStringLiteral("%1 was changed on disk but %2; the TileSet shown stays.").arg(NameOf(path), why));
    };
    if (!read.ok()) {
        keepOld(QStringLiteral("can't be read as tiles (%1)").arg(QString::fromStdString(read.refusal->message)));
        return;
    }
    if (read.sheet.width != form_.State.TileSetWidth || read.sheet.height != form_.State.TileSetHeight) {
        keepOld(QStringLiteral("its size changed to %1 x %2 pixels (open it again to use it)")
                    .arg(read.sheet.width)
                    .arg(read.sheet.height));
        return;
    }
    ShowRawTileSet(form_.TileSets(), std::move(read));
    showReloadedTileSet(path);
}

void LiveReload::showReloadedTileSet(const QString& path)
{
    TileEditingOf(form_).takeFromWindow();
    ShowPaletteView(form_.TileSets());
    RedrawBrushPreview(form_.TileSets());
    DrawTileMap(form_, EntryBytesOf(form_.Mode()) == 2);
    say(QStringLiteral("The TileSet %1 was changed on disk and read again.").arg(NameOf(path)));
}

void LiveReload::reloadMap(const QString& path)
{
    const bool unsaved = form_.History->IsChanged();
    if (unsaved) {
        const int answer = MsgBox(&form_,
                                  QStringLiteral("The TileMap file \"%1\" was changed by another program.\n"
                                                 "Do you want to keep your unsaved changes? No reads the file again.")
                                      .arg(QDir::toNativeSeparators(path)),
                                  MsgIcon::Question, MsgButtons::YesNo, QStringLiteral("INFO"));
        if (answer != AnswerNo)
            return;
    }
    QString problem;
    form_.History->Record(kOpenStep, [&] { problem = ReloadTileMapFile(form_, path, unsaved); });
    if (problem.isEmpty())
        say(QStringLiteral("The TileMap %1 was changed on disk and read again.").arg(NameOf(path)));
    else
        say(QStringLiteral("%1 was changed on disk but %2; the TileMap shown stays.").arg(NameOf(path), problem));
}

void LiveReload::say(const QString& text)
{
    form_.statusBar()->showMessage(text, kSaidMilliseconds);
}

}  // namespace quil
