/*
 * Lets files be dropped anywhere on the window. One event filter sits on the form and on the
 * controls that take drops themselves; it accepts drags that carry local files and leaves the
 * others to the control. A drop is reduced to a list of paths and handled from the event loop
 * afterwards: a project among them is opened alone, otherwise PlanDrop sorts the paths with
 * DroppedKind into a tile set, a map and the refused ones.
 */
#include "app/FileDrops.h"

#include "app/FileOpening.h"
#include "app/ProjectCommands.h"
#include "app/frmMain.h"
#include "convert/RawTileData.h"
#include "desktop/DropPlan.h"
#include "platform/Dialogs.h"
#include "tileset/HeaderProbe.h"

#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QPointer>
#include <QTimer>
#include <QUrl>

namespace quil {

namespace {

// Web addresses and other URLs that are not local are skipped. The paths are kept as file system
// bytes, which is why they are decoded again before they reach a QString.
std::vector<std::string> LocalFiles(const QMimeData& data)
{
    std::vector<std::string> paths;
    for (const QUrl& url : data.urls()) {
        if (url.isLocalFile()) {
            paths.push_back(QFile::encodeName(url.toLocalFile()).toStdString());
        }
    }
    return paths;
}

// The order decides: a map extension wins before anything else is tried, and the signature is
// asked for only when the extension names no image kind.
std::optional<FileKind> DroppedKind(const std::string& path)
{
    if (HasMapExtension(path)) {
        return FileKind::TileMap;
    }
    if (KindFromExtension(path) || KindFromSignature(path)) {
        return FileKind::TileSet;
    }
    // Tile data by their depth's name; ".lz" or ".rl" alone may be a map too.
    const std::optional<RawTileName> tileData = RawTileNameOf(path);
    if (tileData && tileData->depth) {
        return FileKind::TileSet;
    }
    return std::nullopt;
}

std::optional<QString> Decoded(const std::optional<std::string>& path)
{
    if (!path) {
        return std::nullopt;
    }
    return QFile::decodeName(QByteArray::fromStdString(*path));
}

void ShowRefused(frmMain& form, const std::vector<std::string>& refused)
{
    QString names;
    for (const std::string& path : refused) {
        names += QDir::toNativeSeparators(QFile::decodeName(QByteArray::fromStdString(path))) + QLatin1Char('\n');
    }
    MsgBox(&form,
           QStringLiteral("These files were not opened:\n") + names +
               QStringLiteral("A drop opens one TileSet image (BMP, DIB, GIF or PNG) or tile data (.4bpp or .8bpp) "
                              "and one TileMap file (.raw, .tmap or .bin), or one project (.quilproj) alone."),
           MsgIcon::Exclamation, MsgButtons::OK, QStringLiteral("WARNING"));
}

// A project opens alone: the other files of its drop are turned away.
bool OpenDroppedProject(frmMain& form, const std::vector<std::string>& paths)
{
    // Only the first project counts. Of "a.quilproj", "b.quilproj" and "c.png", the first is
    // opened and the other two are listed as refused.
    const auto project = std::find_if(paths.begin(), paths.end(), [](const std::string& path) {
        return IsProjectPath(QFile::decodeName(QByteArray::fromStdString(path)));
    });
    if (project == paths.end()) {
        return false;
    }
    std::vector<std::string> others = paths;
    others.erase(others.begin() + (project - paths.begin()));
    if (!others.empty()) {
        ShowRefused(form, others);
    }
    OpenProjectFile(form, QFile::decodeName(QByteArray::fromStdString(*project)));
    return true;
}

void OpenDropped(frmMain& form, const DropPlan& plan)
{
    // The refused files are reported first, and the ones that were accepted are still opened after
    // that.
    if (!plan.refused.empty()) {
        ShowRefused(form, plan.refused);
    }
    OpenTileSetAndMap(form, Decoded(plan.tileSet), Decoded(plan.tileMap));
}

// Takes file drags on the window and on every control that would take
// their text instead.
class FileDropFilter : public QObject {
public:
    // The form is the parent, so the filter is deleted with it and the reference stays valid as
    // long as the filter lives.
    explicit FileDropFilter(frmMain& form) : QObject(&form), form_(form) {}

protected:
    // Returning true keeps the event from the watched control; returning false lets the control
    // treat it as usual, such as a drag of plain text.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove:
            // The one cast serves both cases, because QDragEnterEvent derives from QDragMoveEvent.
            return offer(static_cast<QDragMoveEvent*>(event));
        case QEvent::Drop:
            return drop(static_cast<QDropEvent*>(event));
        default:
            return QObject::eventFilter(watched, event);
        }
    }

private:
    static bool offer(QDragMoveEvent* event)
    {
        const QList<QUrl> urls = event->mimeData()->urls();
        // One local file among the URLs is enough to take the drag; drop sorts out the others
        // later.
        if (std::none_of(urls.begin(), urls.end(), [](const QUrl& url) { return url.isLocalFile(); })) {
            return false;
        }
        event->acceptProposedAction();
        return true;
    }

    bool drop(QDropEvent* event)
    {
        const std::vector<std::string> paths = LocalFiles(*event->mimeData());
        if (paths.empty()) {
            return false;
        }
        event->acceptProposedAction();
        // Opened after the drop has ended: the commands may ask questions,
        // and the program the files came from must not wait for them.
        QPointer<frmMain> form = &form_;
        // The paths are captured by value because the event and its MIME data are gone when the
        // timer fires. The form is both the timer's context and held by a QPointer, so nothing
        // runs on a window that has been destroyed meanwhile.
        QTimer::singleShot(0, &form_, [form, paths] {
            if (form && !OpenDroppedProject(*form, paths)) {
                OpenDropped(*form, PlanDrop(paths, DroppedKind));
            }
        });
        return true;
    }

    frmMain& form_;
};

}  // namespace

void AcceptFileDrops(frmMain& form)
{
    auto* filter = new FileDropFilter(form);
    form.setAcceptDrops(true);
    form.installEventFilter(filter);
    // Qt offers a drag to the nearest widget upwards that accepts drops, so other controls leave
    // it to the form. Only controls that exist at this call get the filter; one added later that
    // accepts drops would need it installed too.
    for (QWidget* control : form.findChildren<QWidget*>()) {
        if (control->acceptDrops()) {
            control->installEventFilter(filter);
        }
    }
}

}  // namespace quil
