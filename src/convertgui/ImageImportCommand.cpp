#include "convertgui/ImageImportCommand.h"

#include "window/FileFolders.h"
#include "window/clsCommonDialog.h"
#include "window/EditorWindow.h"
#include "cli/CommandFailure.h"
#include "cli/ImportOutputs.h"
#include "cli/PictureFiles.h"
#include "convertgui/DialogRunner.h"
#include "tileset/ImportModes.h"
#include "convertgui/ImportOpening.h"
#include "convertgui/OutputNames.h"
#include "convertgui/frmImport.h"
#include "platform/Dialogs.h"

#include <QComboBox>
#include <QFileInfo>

#include <optional>

namespace quil {

namespace {

const QString kOpenTitle = QStringLiteral("Import an Image...");
const QString kOpenFilter = QStringLiteral(
    "Pictures (*.png, *.bmp, *.gif)|*.png;*.bmp;*.gif|All Files (*.*)|*.*");
constexpr std::int32_t kOpenFlags = 0x1804;  // hide read-only, path and file must exist
const QString kSaveTitle = QStringLiteral("Save the TileSet, TileMap and Palette As...");
const QString kSaveFilter = QStringLiteral("TileSet, TileMap and Palette (*.png, *.bin, *.pal)|*.png");
constexpr std::int32_t kSaveFlags = 0x800;  // folder must exist; the three names are asked about together
const QStringList kOutputSuffixes = {QStringLiteral(".png"), QStringLiteral(".bin"), QStringLiteral(".pal")};

void ShowFailure(EditorWindow& form, const QString& text)
{
    MsgBox(form.mainWindow(), text, MsgIcon::Stop, MsgButtons::OK, QStringLiteral("ERROR"));
}

std::optional<SourcePicture> ReadChosenPicture(EditorWindow& form, const QString& path)
{
    try {
        return ReadPicture(path);
    } catch (const CommandFailure& failure) {
        ShowFailure(form, failure.message);
        return std::nullopt;
    }
}

// The base name the three files share; empty when the user gave up. The
// name proposed differs from the picture's, which BASE.png would replace.
QString ChooseBase(EditorWindow& form, const QString& picturePath)
{
    const QString proposed = QFileInfo(picturePath).completeBaseName() + QStringLiteral("_tiles");
    const QString path = clsCommonDialog().ShowSave(form.mainWindow(), kSaveTitle, proposed,
                                                    form.Folders().StartFolder(FileKind::TileSet), kSaveFilter,
                                                    kSaveFlags);
    if (path.isEmpty()) return {};
    const QString base = BaseOfOutput(path, kOutputSuffixes);
    return MayReplace(*form.mainWindow(), OutputPaths(base, kOutputSuffixes)) ? base : QString();
}

bool WriteFiles(EditorWindow& form, const std::vector<OutputFile>& files)
{
    try {
        SaveAll(files);
        return true;
    } catch (const CommandFailure& failure) {
        ShowFailure(form, failure.message + QStringLiteral("\nNo file was written."));
        return false;
    }
}

}  // namespace

void mnuImportImage_Click(EditorWindow& form)
{
    const QString path =
        clsCommonDialog().ShowOpen(form.mainWindow(), kOpenTitle, form.Folders().StartFolder(FileKind::TileSet), kOpenFilter,
                                   kOpenFlags);
    if (path.isEmpty()) return;
    form.Folders().NoteFolder(FileKind::TileSet, path);
    std::optional<SourcePicture> picture = ReadChosenPicture(form, path);
    if (!picture) return;

    frmImport dialog(std::move(*picture), form.mainWindow());
    if (RunDialog(dialog) != QDialog::Accepted || !dialog.outcome().ok()) return;
    const QString base = ChooseBase(form, path);
    if (base.isEmpty()) return;
    const ImportResult& result = dialog.outcome().result;
    if (!WriteFiles(form, ImportedFiles(result, base, CompressionKind::None))) return;
    OpenImportedFiles(form, base, result, kImportModes[std::max(0, dialog.cmbMode->currentIndex())].windowMode);
}

}  // namespace quil
