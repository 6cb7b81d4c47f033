#include "tileset/PaletteLoading.h"

#include "window/AppTitle.h"
#include "window/FileFolders.h"
#include "window/clsCommonDialog.h"
#include "window/EditorWindow.h"
#include "files/RegularFile.h"
#include "palette/PaletteFile.h"
#include "palette/PaletteReaders.h"
#include "platform/Dialogs.h"
#include "window/PaletteColours.h"
#include "tileset/PaletteView.h"

#include <QComboBox>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace quil {

namespace {

constexpr std::int32_t OpenFlags = 0x1804;  // hide read-only, path and file must exist
const QString OpenFilter = QStringLiteral(
    "All Palettes (*.pal, *.gpl, *.act, *.bin, *.gbapal, *.png, *.bmp, *.gif)|"
    "*.pal;*.gpl;*.act;*.bin;*.gbapal;*.png;*.bmp;*.gif|"
    "Console Palettes (*.pal, *.bin, *.gbapal)|*.pal;*.bin;*.gbapal|"
    "JASC-PAL Palettes (*.pal)|*.pal|GIMP Palettes (*.gpl)|*.gpl|Adobe Colour Tables (*.act)|*.act|"
    "Indexed Images (*.png, *.bmp, *.gif)|*.png;*.bmp;*.gif|All Files (*.*)|*.*");

int SelectedBank(const EditorWindow& form)
{
    return std::max(0, form.cmbPal->currentIndex());
}

void RefusePalette(EditorWindow& form, const QString& problem)
{
    MsgBox(form.mainWindow(), QStringLiteral("Invalid palette!\n") + problem, MsgIcon::Stop, MsgButtons::OK, AppShortName);
}

// The file's bytes, or the problem that kept them from being read. Only a
// regular file is read: a pipe or device could block the window for good.
PaletteRead ReadChosenFile(const QString& path)
{
    const std::string name = QFile::encodeName(path).toStdString();
    const std::optional<RegularFile> file = RegularFile::Open(name);
    if (!file) {
        return PaletteRead::Failed({PaletteProblemKind::Unreadable});
    }
    if (file->StatedLength() > kMaxPaletteFileBytes) {
        return PaletteRead::Failed({PaletteProblemKind::TooBig, file->StatedLength()});
    }
    const std::optional<std::vector<std::uint8_t>> bytes =
        file->ReadUpTo(static_cast<std::size_t>(kMaxPaletteFileBytes) + 1);
    if (!bytes) return PaletteRead::Failed({PaletteProblemKind::Unreadable});
    if (bytes->size() > static_cast<std::size_t>(kMaxPaletteFileBytes)) {
        return PaletteRead::Failed({PaletteProblemKind::TooBig, static_cast<std::int64_t>(bytes->size())});
    }
    return ReadPaletteFile({bytes->data(), bytes->size()}, name);
}

}  // namespace

void mnuOpenPalette_Click(EditorWindow& form)
{
    AskForPalette(form, SelectedBank(form));
}

void AskForPalette(EditorWindow& form, int bank)
{
    const QString title = QStringLiteral("Open a Palette for %1...").arg(form.cmbPal->itemText(bank));
    const QString path = clsCommonDialog().ShowOpen(form.mainWindow(), title, form.Folders().StartFolder(FileKind::Palette),
                                                    OpenFilter, OpenFlags);
    if (path.isEmpty()) return;
    LoadPaletteFile(form, path, bank);
}

void OpenPaletteFile(EditorWindow& form, const QString& path)
{
    LoadPaletteFile(form, path, SelectedBank(form));
}

void LoadPaletteFile(EditorWindow& form, const QString& path, int bank)
{
    form.Folders().NoteFolder(FileKind::Palette, path);
    const PaletteRead read = ReadChosenFile(path);
    if (read.problem) {
        RefusePalette(form, QString::fromStdString(Describe(*read.problem)));
        return;
    }
    PaletteBanks banks = form.Palette->banks();
    banks.load(read.palette, bank, QFileInfo(path).absoluteFilePath().toStdString());
    form.LoadPalette(banks);
    form.Folders().NoteOpened(FileKind::Palette, path);
}

bool LoadPaletteData(EditorWindow& form, std::span<const std::uint8_t> colours, const QString& name)
{
    const PaletteRead read = ReadRawPalette(colours);
    if (read.problem) {
        RefusePalette(form, QString::fromStdString(Describe(*read.problem)));
        return false;
    }
    PaletteBanks banks = form.Palette->banks();
    banks.load(read.palette, SelectedBank(form), name.toStdString());
    form.LoadPalette(banks);
    return true;
}

QString ReloadPaletteFile(EditorWindow& form, const QString& path)
{
    const PaletteRead read = ReadChosenFile(path);
    if (read.problem)
        return QString::fromStdString(Describe(*read.problem));
    const std::string file = QFileInfo(path).absoluteFilePath().toStdString();
    const PaletteBanks before = form.Palette->banks();
    PaletteBanks banks = before;
    // A load filled a run of banks from its first one: each run loads again.
    for (int bank = 0; bank < kBanks; ++bank) {
        const BankOrigin& origin = before.origin(bank);
        const bool startsRun = bank == 0 || !(before.origin(bank - 1) == origin);
        if (origin.source == BankSource::File && origin.file == file && startsRun)
            banks.load(read.palette, bank, file);
    }
    ShowPaletteChange(form, form.Palette->setBanks(banks));
    return {};
}

}  // namespace quil
