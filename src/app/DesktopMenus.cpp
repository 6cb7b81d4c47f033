/*
 * Adds the screenblock order item and the recent files menu to the window's menus, in two steps.
 * BuildDesktopMenus creates the actions and stores them in the form; WireDesktopHandlers then
 * reads the settings, connects the actions and turns on file drops, so it must run second. The
 * recent files menu has a fixed set of entries that are made once and only refilled, shown or
 * hidden when the history says that its list has changed.
 */
#include "app/DesktopMenus.h"

#include "app/FileDrops.h"
#include "app/FileHistory.h"
#include "app/FileOpening.h"
#include "app/SettingsKeys.h"
#include "app/frmMain.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QSettings>

namespace quil {

namespace {

const QString ScreenblockOrderTip = QStringLiteral(
    "Reads and writes 64 x 32 and 64 x 64 4BPP TileMaps in the console's screenblock order.\n"
    "Applies to the next open and save; the TileMap shown is not read again.");

void buildScreenblockOrderItem(frmMain& form)
{
    auto* item = new QAction(QStringLiteral("Screen&block Order"), form.mnuEdit);
    item->setObjectName(QStringLiteral("mnuScreenblockOrder"));
    item->setCheckable(true);
    item->setToolTip(ScreenblockOrderTip);
    form.mnuEdit->insertAction(form.mnuChangeSize->menuAction(), item);
    // QMenu does not show the tool tips of its actions unless told to, and this turns them on for
    // the whole Edit menu.
    form.mnuEdit->setToolTipsVisible(true);
    form.mnuScreenblockOrder = item;
}

void buildRecentMenu(frmMain& form)
{
    form.mnuRecent = new QMenu(QStringLiteral("Recent &Files"), &form);
    form.mnuRecent->setObjectName(QStringLiteral("mnuRecent"));
    // The menu and the action that opens it are separate objects, so each needs the name to be
    // found by it.
    form.mnuRecent->menuAction()->setObjectName(QStringLiteral("mnuRecent"));
    // Both insertions go directly before Exit, so the later one lands nearer to it: Recent Files,
    // separator, Exit.
    form.mnuFile->insertMenu(form.mnuExit, form.mnuRecent);
    form.mnuSepRecent = form.mnuFile->insertSeparator(form.mnuExit);
    form.mnuSepRecent->setObjectName(QStringLiteral("mnuSepRecent"));
    for (std::size_t i = 0; i < form.mnuRecentFile.size(); ++i) {
        form.mnuRecentFile[i] = form.mnuRecent->addAction(QString());
        form.mnuRecentFile[i]->setObjectName(QStringLiteral("mnuRecentFile(%1)").arg(i));
    }
    form.mnuSepClearRecent = form.mnuRecent->addSeparator();
    form.mnuSepClearRecent->setObjectName(QStringLiteral("mnuSepClearRecent"));
    form.mnuClearRecent = form.mnuRecent->addAction(QStringLiteral("Clear Recent Files"));
    form.mnuClearRecent->setObjectName(QStringLiteral("mnuClearRecent"));
}

// "&1 /path/to/file": the number is the access key; an ampersand of the
// path shows as itself.
QString entryCaption(std::size_t index, const RecentFile& file)
{
    // The stored path is in the file system's byte encoding and is decoded for display. With index
    // 0, "/maps/a&b.raw" becomes "&1 /maps/a&&b.raw".
    QString path = QDir::toNativeSeparators(QFile::decodeName(QByteArray::fromStdString(file.path)));
    path.replace(QLatin1Char('&'), QStringLiteral("&&"));
    return QLatin1Char('&') + QString::number(index + 1) + QLatin1Char(' ') + path;
}

// Entries past the end of the list are hidden and emptied: with two recent files, the first two
// entries show and the rest vanish. An empty list greys out the whole submenu.
void fillRecentMenu(frmMain& form)
{
    const std::vector<RecentFile>& files = HistoryOf(form).Recent();
    for (std::size_t i = 0; i < form.mnuRecentFile.size(); ++i) {
        QAction* item = form.mnuRecentFile[i];
        item->setVisible(i < files.size());
        item->setText(i < files.size() ? entryCaption(i, files[i]) : QString());
    }
    form.mnuRecent->menuAction()->setEnabled(!files.empty());
}

void openRecentEntry(frmMain& form, std::size_t index)
{
    // The index is checked against the list as it is at the click, not as it was when the menu was
    // filled.
    const std::vector<RecentFile>& files = HistoryOf(form).Recent();
    if (index < files.size()) {
        // A copy: opening rewrites the list.
        const RecentFile file = files[index];
        OpenRecentFile(form, file);
    }
}

void wireScreenblockOrder(frmMain& form)
{
    // Set before the connection is made, so that loading the setting does not write it straight
    // back, default included.
    form.mnuScreenblockOrder->setChecked(
        QSettings().value(settings::ScreenblockOrder, settings::ScreenblockOrderDefault).toBool());
    QObject::connect(form.mnuScreenblockOrder, &QAction::toggled, &form,
                     [](bool checked) { QSettings().setValue(settings::ScreenblockOrder, checked); });
}

void wireRecentMenu(frmMain& form)
{
    auto* history = new FileHistory(&form);
    QObject::connect(history, &FileHistory::recentChanged, &form, [&form] { fillRecentMenu(form); });
    QObject::connect(form.mnuClearRecent, &QAction::triggered, history, &FileHistory::ClearRecent);
    for (std::size_t i = 0; i < form.mnuRecentFile.size(); ++i) {
        // The lambda keeps the entry's position, not its file, so the connections stay valid
        // however often the menu is refilled.
        QObject::connect(form.mnuRecentFile[i], &QAction::triggered, &form,
                         [&form, i] { openRecentEntry(form, i); });
    }
    // The signal reports only later changes; this first fill shows the list as it stands at window
    // load.
    fillRecentMenu(form);
}

}  // namespace

void BuildDesktopMenus(frmMain& form)
{
    buildScreenblockOrderItem(form);
    buildRecentMenu(form);
}

void WireDesktopHandlers(frmMain& form)
{
    wireScreenblockOrder(form);
    wireRecentMenu(form);
    AcceptFileDrops(form);
}

}  // namespace quil
