#include "palettewindow/PaletteStatus.h"

#include "window/EditorWindow.h"
#include "window/PaletteColours.h"

#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QStatusBar>
#include <QStringList>

namespace quil {

namespace {

const QString kLabelName = QStringLiteral("lblPaletteBanks");

bool SameFile(const BankOrigin& a, const BankOrigin& b)
{
    return a.source == BankSource::File && b.source == BankSource::File && a.file == b.file;
}

}  // namespace

QString PaletteFilesText(const EditorWindow& form, const PaletteBanks& banks)
{
    QStringList runs;
    for (int first = 0; first < kBanks;) {
        const BankOrigin& origin = banks.origin(first);
        int last = first;
        while (last + 1 < kBanks && SameFile(origin, banks.origin(last + 1))) ++last;
        if (origin.source == BankSource::File) {
            QString names = form.cmbPal->itemText(first);
            if (last > first) names += QStringLiteral(" to ") + form.cmbPal->itemText(last);
            runs << names + QLatin1Char(' ') + QFileInfo(QString::fromStdString(origin.file)).fileName();
        }
        first = last + 1;
    }
    return QStringLiteral("Palette files: ") + (runs.isEmpty() ? QStringLiteral("none") : runs.join(QStringLiteral("; ")));
}

void ShowPaletteStatus(EditorWindow& form)
{
    auto* label = form.mainWindow()->statusBar()->findChild<QLabel*>(kLabelName);
    if (label == nullptr) {
        label = new QLabel(form.mainWindow()->statusBar());
        label->setObjectName(kLabelName);
        form.mainWindow()->statusBar()->addPermanentWidget(label);
    }
    label->setText(PaletteFilesText(form, form.Palette->banks()));
    // Room in the status bar goes to what there is: no file, no label.
    label->setVisible(form.Palette->banks().fileBanks() != 0);
}

}  // namespace quil
