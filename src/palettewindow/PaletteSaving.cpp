#include "palettewindow/PaletteSaving.h"

#include "window/FileFolders.h"
#include "window/clsCommonDialog.h"
#include "window/EditorWindow.h"
#include "palette/PaletteWriters.h"
#include "platform/AtomicSave.h"
#include "platform/Dialogs.h"
#include "window/PaletteColours.h"


#include <array>

namespace quil {

namespace {

const QString SaveTitle = QStringLiteral("Save Palette As...");
const QString SaveFilter = QStringLiteral(
    "JASC-PAL Palette (*.pal)|*.pal|GIMP Palette (*.gpl)|*.gpl|"
    "Raw Console Palette (*.gbapal, *.bin)|*.gbapal;*.bin");
// The filter entries in order, from 1.
constexpr std::array<PaletteFormat, 3> FilterFormats{PaletteFormat::Jasc, PaletteFormat::Gimp, PaletteFormat::Raw};
// Ask before replacing a file, folder must exist, hide read-only.
constexpr std::int32_t SaveFlags = 0x2 | 0x800 | 0x4;

}  // namespace

bool SavePaletteColours(EditorWindow& form, const QString& title, std::span<const std::uint32_t> colours)
{
    clsCommonDialog dialog;
    const QString path =
        dialog.ShowSave(form.mainWindow(), title, QString(), form.Folders().StartFolder(FileKind::Palette), SaveFilter, SaveFlags);
    if (path.isEmpty()) return false;
    form.Folders().NoteFolder(FileKind::Palette, path);
    const auto entry = static_cast<std::size_t>(std::max(1, dialog.FilterIndex()) - 1);
    const PaletteFormat format = FilterFormats[std::min(entry, FilterFormats.size() - 1)];
    QString error;
    const std::vector<std::uint8_t> bytes = WritePalette(colours, format);
    if (!SaveBytesAtomically(path, QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())), error)) {
        MsgBox(form.mainWindow(),
               QStringLiteral("The palette couldn't be saved to this file.\n") + error +
                   QStringLiteral("\nAny file already there was left as it was."),
               MsgIcon::Stop, MsgButtons::OK, QStringLiteral("ERROR"));
        return false;
    }
    return true;
}

void mnuSavePalette_Click(EditorWindow& form)
{
    const ConsolePalette& palette = form.Palette->palette();
    if (SavePaletteColours(form, SaveTitle, palette.colours)) form.PaletteEdits.markSaved();
}

}  // namespace quil
