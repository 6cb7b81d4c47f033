#include "palettewindow/PaletteWindow.h"

#include "window/EditorWindow.h"
#include "palettewindow/PaletteGrid.h"
#include "palettewindow/PaletteRowCommands.h"
#include "window/PaletteColours.h"

#include <QAction>
#include <QComboBox>
#include <QDockWidget>
#include <QFileInfo>

namespace quil {

namespace {

QString SourceText(const EditorWindow& form, const BankOrigin& origin)
{
    const QString file = QFileInfo(QString::fromStdString(origin.file)).fileName();
    switch (origin.source) {
    case BankSource::File:
        return file;
    case BankSource::Edited:
        return file.isEmpty() ? QStringLiteral("edited") : file + QStringLiteral(", edited");
    case BankSource::TileSet:
        break;
    }
    return form.Palette->isIndexed() ? QStringLiteral("tile set") : QStringLiteral("empty");
}

}  // namespace

void BuildPaletteWindow(EditorWindow& form)
{
    form.dckPalette = new QDockWidget(QStringLiteral("Palette"), form.mainWindow());
    form.dckPalette->setObjectName(QStringLiteral("dckPalette"));
    // The menu item is the one way to show and hide it, so its mark stays true.
    form.dckPalette->setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    form.picPalette = new PaletteGrid(form.dckPalette);
    form.dckPalette->setWidget(form.picPalette);
    form.mainWindow()->addDockWidget(Qt::RightDockWidgetArea, form.dckPalette);
    form.dckPalette->hide();
    QObject::connect(form.picPalette, &PaletteGrid::swatchClicked, form.mainWindow(),
                     [&form](int slot) { picPalette_Click(form, slot); });
    QObject::connect(form.picPalette, &PaletteGrid::swatchDoubleClicked, form.mainWindow(),
                     [&form](int slot) { picPalette_DblClick(form, slot); });
    QObject::connect(form.picPalette, &PaletteGrid::rowMenuRequested, form.mainWindow(),
                     [&form](int bank, const QPoint& at) { ShowRowMenu(form, bank, at); });
}

QString BankLabel(const EditorWindow& form, int bank)
{
    return form.cmbPal->itemText(bank) + QLatin1Char(' ') + SourceText(form, form.Palette->banks().origin(bank));
}

void ShowPaletteWindow(EditorWindow& form)
{
    QStringList labels;
    for (int bank = 0; bank < kBanks; ++bank) labels << BankLabel(form, bank);
    form.picPalette->showBanks(form.Palette->palette(), labels);
}

void mnuPaletteWindow_Click(EditorWindow& form)
{
    const bool shown = form.mnuPaletteWindow->isChecked();
    form.RememberCheck(form.mnuPaletteWindow);
    form.dckPalette->setVisible(shown);
}

void LoadPaletteWindowSetting(EditorWindow& form)
{
    form.RestoreCheck(form.mnuPaletteWindow);
    form.dckPalette->setVisible(form.mnuPaletteWindow->isChecked());
    ShowPaletteWindow(form);
}

}  // namespace quil
