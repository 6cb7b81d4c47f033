/*
 * Runs the image import from start to finish: choose a picture, read it, convert it in the dialog,
 * choose a base name, write the three files and open them. Each stage returns early on a cancel or
 * failure, and nothing is written before the base name is settled. Failures thrown as
 * CommandFailure by the command-line code are caught here and shown as message boxes.
 */
#include "convertgui/ImageImportCommand.h"

#include "window/FileFolders.h"
#include "window/clsCommonDialog.h"
#include "convertgui/ConvertHost.h"
#include "cli/CommandFailure.h"
#include "cli/ImportOutputs.h"
#include "cli/PictureFiles.h"
#include "convertgui/DialogRunner.h"
#include "convert/ImportModes.h"
#include "convertgui/ImportOpening.h"
#include "convertgui/OutputNames.h"
#include "convertgui/frmImport.h"
#include "platform/Dialogs.h"

#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QMainWindow>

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
// The same endings OpenImportedFiles adds to the base name when it opens the files.
const QStringList kOutputSuffixes = {QStringLiteral(".png"), QStringLiteral(".bin"), QStringLiteral(".pal")};

void ShowFailure(ConvertHost& host, const QString& text)
{
    MsgBox(host.mainWindow(), text, MsgIcon::Stop, MsgButtons::OK, QStringLiteral("ERROR"));
}

std::optional<SourcePicture> ReadChosenPicture(ConvertHost& host, const QString& path)
{
    try {
        // The reader takes a narrow path, so the name is converted to the file system's encoding.
        return ReadPicture(QFile::encodeName(path).toStdString());
    } catch (const CommandFailure& failure) {
        ShowFailure(host, QString::fromLocal8Bit(failure.message));
        return std::nullopt;
    }
}

// The base name the three files share; empty when the user gave up. The
// name proposed differs from the picture's, which BASE.png would replace.
QString ChooseBase(ConvertHost& host, const QString& picturePath)
{
    // Only the last extension goes: "town.day.png" proposes "town.day_tiles".
    const QString proposed = QFileInfo(picturePath).completeBaseName() + QStringLiteral("_tiles");
    const QString path = clsCommonDialog().ShowSave(host.mainWindow(), kSaveTitle, proposed,
                                                    host.folders().StartFolder(FileKind::TileSet), kSaveFilter,
                                                    kSaveFlags);
    if (path.isEmpty()) return {};
    const QString base = BaseOfOutput(path, kOutputSuffixes);
    // A No to replacing files gives the same empty result as a cancelled dialog, so the caller
    // needs one check for both.
    return MayReplace(*host.mainWindow(), OutputPaths(base, kOutputSuffixes)) ? base : QString();
}

bool WriteFiles(ConvertHost& host, const std::vector<OutputFile>& files)
{
    try {
        SaveAll(files);
        return true;
    } catch (const CommandFailure& failure) {
        ShowFailure(host, QString::fromLocal8Bit(failure.message) + QStringLiteral("\nNo file was written."));
        return false;
    }
}

}  // namespace

void mnuImportImage_Click(ConvertHost& host)
{
    const QString path =
        clsCommonDialog().ShowOpen(host.mainWindow(), kOpenTitle, host.folders().StartFolder(FileKind::TileSet), kOpenFilter,
                                   kOpenFlags);
    if (path.isEmpty()) return;
    // Noted before the picture is read, so the folder is remembered even if reading fails.
    host.folders().NoteFolder(FileKind::TileSet, path);
    std::optional<SourcePicture> picture = ReadChosenPicture(host, path);
    if (!picture) return;

    frmImport dialog(std::move(*picture), host.mainWindow());
    // Accepting the dialog is not enough; the conversion itself must have succeeded for its result
    // to be used.
    if (RunDialog(dialog) != QDialog::Accepted || !dialog.outcome().ok()) return;
    const QString base = ChooseBase(host, path);
    if (base.isEmpty()) return;
    // Refers into the dialog, which therefore has to stay alive until the files are open.
    const ImportResult& result = dialog.outcome().result;
    if (!WriteFiles(host, ImportedFiles(result, QFile::encodeName(base).toStdString(), CompressionKind::None))) return;
    // The combo box gives -1 when nothing is selected, which becomes the first mode. Its rows must
    // follow the order of kImportModes, as the row number is the index.
    OpenImportedFiles(host, base, result, kImportModes[std::max(0, dialog.cmbMode->currentIndex())].windowMode);
}

}  // namespace quil
