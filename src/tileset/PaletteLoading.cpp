#include "tileset/PaletteLoading.h"

#include "app/AppTitle.h"
#include "app/FileHistory.h"
#include "app/clsCommonDialog.h"
#include "app/frmMain.h"
#include "palette/PaletteFile.h"
#include "platform/Dialogs.h"
#include "tileset/PaletteColours.h"
#include "tileset/PaletteView.h"

#include <QFile>
#include <QFileInfo>

namespace quil {

namespace {

constexpr std::int32_t OpenFlags = 0x1804;  // hide read-only, path and file must exist
const QString OpenTitle = QStringLiteral("Open a Palette...");
const QString OpenFilter = QStringLiteral(
    "All Palettes (*.pal, *.gpl, *.act, *.bin, *.gbapal, *.png, *.bmp, *.gif)|"
    "*.pal;*.gpl;*.act;*.bin;*.gbapal;*.png;*.bmp;*.gif|"
    "Console Palettes (*.pal, *.bin, *.gbapal)|*.pal;*.bin;*.gbapal|"
    "JASC-PAL Palettes (*.pal)|*.pal|GIMP Palettes (*.gpl)|*.gpl|Adobe Colour Tables (*.act)|*.act|"
    "Indexed Images (*.png, *.bmp, *.gif)|*.png;*.bmp;*.gif|All Files (*.*)|*.*");

void RefusePalette(frmMain& form, const QString& problem)
{
    MsgBox(&form, QStringLiteral("Invalid palette!\n") + problem, MsgIcon::Stop, MsgButtons::OK, AppShortName);
}

// The file's bytes, or the problem that kept them from being read.
PaletteRead ReadChosenFile(const QString& path)
{
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) {
        return PaletteRead::Failed({PaletteProblemKind::Unreadable});
    }
    if (file.size() > kMaxPaletteFileBytes) {
        return PaletteRead::Failed({PaletteProblemKind::TooBig, file.size()});
    }
    const QByteArray bytes = file.readAll();
    if (bytes.size() != file.size()) return PaletteRead::Failed({PaletteProblemKind::Unreadable});
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.constData());
    return ReadPaletteFile({data, static_cast<std::size_t>(bytes.size())}, QFile::encodeName(path).toStdString());
}

}  // namespace

void mnuOpenPalette_Click(frmMain& form)
{
    const QString path = clsCommonDialog().ShowOpen(
        &form, OpenTitle, HistoryOf(form).StartFolder(FileKind::Palette), OpenFilter, OpenFlags);
    if (path.isEmpty()) return;
    OpenPaletteFile(form, path);
}

void OpenPaletteFile(frmMain& form, const QString& path)
{
    HistoryOf(form).NoteFolder(FileKind::Palette, path);
    const PaletteRead read = ReadChosenFile(path);
    if (read.problem) {
        RefusePalette(form, QString::fromStdString(Describe(*read.problem)));
        return;
    }
    form.Palette->setLoadedPalette(read.palette);
    HistoryOf(form).NoteOpened(FileKind::Palette, path);
    ShowPaletteView(form);
}

}  // namespace quil
