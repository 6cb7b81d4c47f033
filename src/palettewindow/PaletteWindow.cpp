/*
 * Builds the dock with the swatch grid and brings its labels, colours and visibility in line with
 * the host. BuildPaletteWindow has to run first, because it fills host.dock() and host.grid(),
 * which showing the palette and handling the menu item rely on. The grid's signals are passed on
 * to the row commands with the slot or bank they concern.
 */
#include "palettewindow/PaletteWindow.h"

#include "palettewindow/PaletteWindowHost.h"
#include "palettewindow/PaletteGrid.h"
#include "palettewindow/PaletteRowCommands.h"
#include "window/PaletteColours.h"

#include <QAction>
#include <QComboBox>
#include <QDockWidget>
#include <QFileInfo>
#include <QMainWindow>

namespace quil {

namespace {

QString SourceText(PaletteWindowHost& host, const BankOrigin& origin)
{
    // Empty when the origin names no file, which is how a bank edited without one is told apart
    // below.
    const QString file = QFileInfo(QString::fromStdString(origin.file)).fileName();
    switch (origin.source) {
    case BankSource::File:
        return file;
    case BankSource::Edited:
        return file.isEmpty() ? QStringLiteral("edited") : file + QStringLiteral(", edited");
    case BankSource::TileSet:
        break;
    }
    return host.palette().isIndexed() ? QStringLiteral("tile set") : QStringLiteral("empty");
}

}  // namespace

void BuildPaletteWindow(PaletteWindowHost& host)
{
    auto* dock = new QDockWidget(QStringLiteral("Palette"), host.mainWindow());
    dock->setObjectName(QStringLiteral("dckPalette"));
    // The menu item is the one way to show and hide it, so its mark stays true.
    dock->setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    auto* grid = new PaletteGrid(dock);
    dock->setWidget(grid);
    host.mainWindow()->addDockWidget(Qt::RightDockWidgetArea, dock);
    // Stays hidden until LoadPaletteWindowSetting applies the remembered mark.
    dock->hide();
    // dock() and grid() return references to the host's pointers, so these assignments store the
    // new widgets there.
    host.dock() = dock;
    host.grid() = grid;
    // The main window is the context of the connections, so Qt drops them when it is destroyed;
    // until then the captured host must stay alive.
    QObject::connect(grid, &PaletteGrid::swatchClicked, host.mainWindow(),
                     [&host](int slot) { picPalette_Click(host, slot); });
    QObject::connect(grid, &PaletteGrid::swatchDoubleClicked, host.mainWindow(),
                     [&host](int slot) { picPalette_DblClick(host, slot); });
    QObject::connect(grid, &PaletteGrid::rowMenuRequested, host.mainWindow(),
                     [&host](int bank, const QPoint& at) { ShowRowMenu(host, bank, at); });
}

QString BankLabel(PaletteWindowHost& host, int bank)
{
    return host.bankList()->itemText(bank) + QLatin1Char(' ') + SourceText(host, host.palette().banks().origin(bank));
}

void ShowPaletteWindow(PaletteWindowHost& host)
{
    QStringList labels;
    for (int bank = 0; bank < kBanks; ++bank) labels << BankLabel(host, bank);
    host.grid()->showBanks(host.palette().palette(), labels);
}

void mnuPaletteWindow_Click(PaletteWindowHost& host)
{
    // Qt toggles a checkable item before it emits triggered, so the mark already holds the new
    // state.
    const bool shown = host.showItem()->isChecked();
    host.rememberCheck(host.showItem());
    host.dock()->setVisible(shown);
}

void LoadPaletteWindowSetting(PaletteWindowHost& host)
{
    // The mark must be read back before the dock's visibility is taken from it.
    host.restoreCheck(host.showItem());
    host.dock()->setVisible(host.showItem()->isChecked());
    ShowPaletteWindow(host);
}

}  // namespace quil
