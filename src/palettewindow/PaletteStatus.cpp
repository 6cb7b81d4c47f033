/*
 * Tells in the status bar which banks hold colours from files. PaletteFilesText gathers
 * neighbouring banks of the same file into runs, and ShowPaletteStatus puts the text into a label
 * that it makes once and finds again by name.
 */
#include "palettewindow/PaletteStatus.h"

#include "platform/FittingLabel.h"
#include "palettewindow/PaletteWindowHost.h"
#include "window/PaletteColours.h"

#include <QComboBox>
#include <QFileInfo>
#include <QMainWindow>
#include <QStatusBar>
#include <QStringList>

namespace quil {

namespace {

const QString kLabelName = QStringLiteral("lblPaletteBanks");

bool SameFile(const BankOrigin& a, const BankOrigin& b)
{
    // An edited bank has another source, even if it still names its file, so it ends a run. The
    // stored names are compared in full, although only the last part is shown.
    return a.source == BankSource::File && b.source == BankSource::File && a.file == b.file;
}

}  // namespace

QString PaletteFilesText(PaletteWindowHost& host, const PaletteBanks& banks)
{
    QStringList runs;
    // Each turn handles one run and moves past it: with banks 0 and 1 from one file and bank 2
    // from the tile set, `first` goes 0, 2, 3.
    for (int first = 0; first < kBanks;) {
        const BankOrigin& origin = banks.origin(first);
        int last = first;
        while (last + 1 < kBanks && SameFile(origin, banks.origin(last + 1))) ++last;
        if (origin.source == BankSource::File) {
            QString names = host.bankList()->itemText(first);
            if (last > first) names += QStringLiteral(" to ") + host.bankList()->itemText(last);
            runs << names + QLatin1Char(' ') + QFileInfo(QString::fromStdString(origin.file)).fileName();
        }
        first = last + 1;
    }
    return QStringLiteral("Palette files: ") + (runs.isEmpty() ? QStringLiteral("none") : runs.join(QStringLiteral("; ")));
}

void ShowPaletteStatus(PaletteWindowHost& host)
{
    // The label's parent is the status bar, which owns it, so no pointer has to be kept between
    // calls.
    auto* label = host.mainWindow()->statusBar()->findChild<FittingLabel*>(kLabelName);
    if (label == nullptr) {
        label = new FittingLabel(host.mainWindow()->statusBar());
        label->setObjectName(kLabelName);
        host.mainWindow()->statusBar()->addPermanentWidget(label);
    }
    // Where the bar is narrow, the word alone; the files are its tool tip.
    label->setForms({PaletteFilesText(host, host.palette().banks()), QStringLiteral("Palette files")});
    // Room in the status bar goes to what there is: no file, no label.
    label->setVisible(host.palette().banks().fileBanks() != 0);
}

}  // namespace quil
