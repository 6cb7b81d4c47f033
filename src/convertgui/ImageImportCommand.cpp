#include "convertgui/ImageImportCommand.h"

#include "app/FileHistory.h"
#include "app/clsCommonDialog.h"
#include "app/frmMain.h"
#include "cli/CommandFailure.h"
#include "cli/ImportOutputs.h"
#include "cli/PictureFiles.h"
#include "convertgui/DialogRunner.h"
#include "convertgui/ImportModes.h"
#include "convertgui/ImportOpening.h"
#include "convertgui/OutputNames.h"
#include "convertgui/frmImport.h"
#include "platform/Dialogs.h"

#include <QComboBox>
#include <QFile>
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

void ShowFailure(frmMain& form, const QString& text)
{
    MsgBox(&form, text, MsgIcon::Stop, MsgButtons::OK, QStringLiteral("ERROR"));
}

std::optional<SourcePicture> ReadChosenPicture(frmMain& form, const QString& path)
{
    try {
        return ReadPicture(QFile::encodeName(path).toStdString());
    } catch (const CommandFailure& failure) {
        ShowFailure(form, QString::fromLocal8Bit(failure.message));
        return std::nullopt;
    }
}

// The base name the three files share; empty when the user gave up. The
// name proposed differs from the picture's, which BASE.png would replace.
QString ChooseBase(frmMain& form, const QString& picturePath)
{
    const QString proposed = QFileInfo(picturePath).completeBaseName() + QStringLiteral("_tiles");
    const QString path = clsCommonDialog().ShowSave(&form, kSaveTitle, proposed,
                                                    HistoryOf(form).StartFolder(FileKind::TileSet), kSaveFilter,
                                                    kSaveFlags);
    if (path.isEmpty()) return {};
    const QString base = BaseOfOutput(path, kOutputSuffixes);
    return MayReplace(form, OutputPaths(base, kOutputSuffixes)) ? base : QString();
}

bool WriteFiles(frmMain& form, const std::vector<OutputFile>& files)
{
    try {
        SaveAll(files);
        return true;
    } catch (const CommandFailure& failure) {
        ShowFailure(form, QString::fromLocal8Bit(failure.message) + QStringLiteral("\nNo file was written."));
        return false;
    }
}

}  // namespace

void mnuImportImage_Click(frmMain& form)
{
    const QString path =
        clsCommonDialog().ShowOpen(&form, kOpenTitle, HistoryOf(form).StartFolder(FileKind::TileSet), kOpenFilter,
                                   kOpenFlags);
    if (path.isEmpty()) return;
    HistoryOf(form).NoteFolder(FileKind::TileSet, path);
    std::optional<SourcePicture> picture = ReadChosenPicture(form, path);
    if (!picture) return;

    frmImport dialog(std::move(*picture), &form);
    if (RunDialog(dialog) != QDialog::Accepted || !dialog.outcome().ok()) return;
    const QString base = ChooseBase(form, path);
    if (base.isEmpty()) return;
    const ImportResult& result = dialog.outcome().result;
    if (!WriteFiles(form, ImportedFiles(result, QFile::encodeName(base).toStdString(), CompressionKind::None))) return;
    OpenImportedFiles(form, base, result, kImportModes[std::max(0, dialog.cmbMode->currentIndex())].windowMode);
}

}  // namespace quil
