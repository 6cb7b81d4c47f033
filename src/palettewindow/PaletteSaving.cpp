/*
 * Writes palette colours to a file the user picks. SavePaletteColours asks for the path, encodes
 * the colours, writes them and reports a failed write itself, so a caller needs only its result.
 * The whole palette and single banks both go through it.
 */
#include "palettewindow/PaletteSaving.h"

#include "window/FileFolders.h"
#include "window/clsCommonDialog.h"
#include "palettewindow/PaletteWindowHost.h"
#include "palette/PaletteChanges.h"
#include "palette/PaletteWriters.h"
#include "platform/AtomicSave.h"
#include "platform/Dialogs.h"
#include "window/PaletteColours.h"


#include <QMainWindow>
#include <array>

namespace quil {

namespace {

const QString SaveTitle = QStringLiteral("Save Palette As...");
// The entries must stay in the order of FilterFormats, which is looked up by the chosen entry's
// number.
const QString SaveFilter = QStringLiteral(
    "JASC-PAL Palette (*.pal)|*.pal|GIMP Palette (*.gpl)|*.gpl|"
    "Raw Console Palette (*.gbapal, *.bin)|*.gbapal;*.bin");
// The filter entries in order, from 1.
constexpr std::array<PaletteFormat, 3> FilterFormats{PaletteFormat::Jasc, PaletteFormat::Gimp, PaletteFormat::Raw};
// Ask before replacing a file, folder must exist, hide read-only.
constexpr std::int32_t SaveFlags = 0x2 | 0x800 | 0x4;

}  // namespace

bool SavePaletteColours(PaletteWindowHost& host, const QString& title, std::span<const std::uint32_t> colours)
{
    clsCommonDialog dialog;
    const QString path =
        dialog.ShowSave(host.mainWindow(), title, QString(), host.folders().StartFolder(FileKind::Palette), SaveFilter, SaveFlags);
    if (path.isEmpty()) return false;
    // Noted before the write, so the folder is passed on even if saving then fails.
    host.folders().NoteFolder(FileKind::Palette, path);
    // The filter number counts from 1, so 2 gives place 1, GIMP. A 0 falls back to the first
    // format and a number above 3 to the last, which keeps the lookup in range.
    const auto entry = static_cast<std::size_t>(std::max(1, dialog.FilterIndex()) - 1);
    const PaletteFormat format = FilterFormats[std::min(entry, FilterFormats.size() - 1)];
    QString error;
    const std::vector<std::uint8_t> bytes = WritePalette(colours, format);
    if (!SaveBytesAtomically(path, QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())), error)) {
        MsgBox(host.mainWindow(),
               QStringLiteral("The palette couldn't be saved to this file.\n") + error +
                   QStringLiteral("\nAny file already there was left as it was."),
               MsgIcon::Stop, MsgButtons::OK, QStringLiteral("ERROR"));
        return false;
    }
    return true;
}

void mnuSavePalette_Click(PaletteWindowHost& host)
{
    const ConsolePalette& palette = host.palette().palette();
    // Only a save of all the colours clears the unsaved mark; a single bank's file would leave out
    // edits in the others.
    if (SavePaletteColours(host, SaveTitle, palette.colours)) host.paletteEdits().markSaved();
}

}  // namespace quil
