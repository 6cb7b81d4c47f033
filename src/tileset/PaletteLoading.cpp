/*
 * Brings palettes from files or raw bytes into the palette banks. The menu command asks for a path
 * and ends in LoadPaletteFile, which reads and checks the file, changes a copy of the banks and
 * hands that copy to the host. LoadPaletteData takes the same last steps for bytes already in
 * memory. ReloadPaletteFile instead finds the banks that came from a file by their recorded origin
 * and sets them directly, returning a problem as text where the other two show a message.
 */
#include "tileset/PaletteLoading.h"

#include "window/AppTitle.h"
#include "window/FileFolders.h"
#include "window/clsCommonDialog.h"
#include "tileset/TileSetHost.h"
#include "window/EditorModel.h"
#include "window/MenuItems.h"
#include "window/WindowControls.h"
#include "files/RegularFile.h"
#include "palette/PaletteFile.h"
#include "palette/PaletteReaders.h"
#include "platform/Dialogs.h"
#include "window/PaletteColours.h"
#include "tileset/PaletteView.h"

#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QMainWindow>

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

int SelectedBank(TileSetHost& host)
{
    // currentIndex is -1 when the list has no selection; bank 0 stands in then.
    return std::max(0, host.controls().cmbPal->currentIndex());
}

void RefusePalette(TileSetHost& host, const QString& problem)
{
    MsgBox(host.mainWindow(), QStringLiteral("Invalid palette!\n") + problem, MsgIcon::Stop, MsgButtons::OK, AppShortName);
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
    // A file that states too great a length is refused before its bytes are read.
    if (file->StatedLength() > kMaxPaletteFileBytes) {
        return PaletteRead::Failed({PaletteProblemKind::TooBig, file->StatedLength()});
    }
    // The stated length may differ from what is read, so the limit is checked again. Asking for
    // one byte more than the limit tells a file of exactly the limit, which passes, from a larger
    // one.
    const std::optional<std::vector<std::uint8_t>> bytes =
        file->ReadUpTo(static_cast<std::size_t>(kMaxPaletteFileBytes) + 1);
    if (!bytes) return PaletteRead::Failed({PaletteProblemKind::Unreadable});
    if (bytes->size() > static_cast<std::size_t>(kMaxPaletteFileBytes)) {
        return PaletteRead::Failed({PaletteProblemKind::TooBig, static_cast<std::int64_t>(bytes->size())});
    }
    return ReadPaletteFile({bytes->data(), bytes->size()}, name);
}

}  // namespace

void mnuOpenPalette_Click(TileSetHost& host)
{
    AskForPalette(host, SelectedBank(host));
}

void AskForPalette(TileSetHost& host, int bank)
{
    const QString title = QStringLiteral("Open a Palette for %1...").arg(host.controls().cmbPal->itemText(bank));
    const QString path = clsCommonDialog().ShowOpen(host.mainWindow(), title, host.folders().StartFolder(FileKind::Palette),
                                                    OpenFilter, OpenFlags);
    // An empty path means the dialog was cancelled, so nothing is loaded or noted.
    if (path.isEmpty()) return;
    LoadPaletteFile(host, path, bank);
}

void OpenPaletteFile(TileSetHost& host, const QString& path)
{
    LoadPaletteFile(host, path, SelectedBank(host));
}

void LoadPaletteFile(TileSetHost& host, const QString& path, int bank)
{
    // Noted before reading, so the folder is remembered even when the file is refused; NoteOpened
    // below is reached after a successful load.
    host.folders().NoteFolder(FileKind::Palette, path);
    const PaletteRead read = ReadChosenFile(path);
    if (read.problem) {
        RefusePalette(host, QString::fromStdString(Describe(*read.problem)));
        return;
    }
    // The load works on a copy, so the palette in use stays untouched until loadPalette receives
    // the finished banks.
    PaletteBanks banks = host.model().Palette->banks();
    // The absolute path becomes the banks' recorded file. ReloadPaletteFile compares it as text
    // with a path made the same way, so both must keep the same form.
    banks.load(read.palette, bank, QFileInfo(path).absoluteFilePath().toStdString());
    host.loadPalette(banks);
    host.folders().NoteOpened(FileKind::Palette, path);
}

bool LoadPaletteData(TileSetHost& host, std::span<const std::uint8_t> colours, const QString& name)
{
    const PaletteRead read = ReadRawPalette(colours);
    if (read.problem) {
        RefusePalette(host, QString::fromStdString(Describe(*read.problem)));
        return false;
    }
    PaletteBanks banks = host.model().Palette->banks();
    // The name is recorded as given, without being made into a path, because these colours need
    // not come from a palette file.
    banks.load(read.palette, SelectedBank(host), name.toStdString());
    host.loadPalette(banks);
    return true;
}

QString ReloadPaletteFile(TileSetHost& host, const QString& path)
{
    const PaletteRead read = ReadChosenFile(path);
    if (read.problem)
        return QString::fromStdString(Describe(*read.problem));
    const std::string file = QFileInfo(path).absoluteFilePath().toStdString();
    // Origins are looked up in this unchanged copy, because loading into the other one may alter
    // the origins of later banks while the loop still runs.
    const PaletteBanks before = host.model().Palette->banks();
    PaletteBanks banks = before;
    // A load filled a run of banks from its first one: each run loads again.
    for (int bank = 0; bank < kBanks; ++bank) {
        const BankOrigin& origin = before.origin(bank);
        // If banks 2, 3 and 4 share one origin naming this file, bank 2 starts the run and loads;
        // 3 and 4 equal their predecessor and are skipped. Loading at 3 as well would put the
        // file's first colours there.
        const bool startsRun = bank == 0 || !(before.origin(bank - 1) == origin);
        if (origin.source == BankSource::File && origin.file == file && startsRun)
            banks.load(read.palette, bank, file);
    }
    // setBanks yields the changed banks, which lets the map redraw just their cells where it
    // already shows palette colours.
    ShowPaletteChange(host, host.model().Palette->setBanks(banks));
    return {};
}

}  // namespace quil
