#include "convertgui/SourceExport.h"

#include "window/FileFolders.h"
#include "window/clsCommonDialog.h"
#include "window/EditorWindow.h"
#include "cli/CommandFailure.h"
#include "cli/CommandFiles.h"
#include "convert/SafeIdentifier.h"
#include "convertgui/OutputNames.h"
#include "convertgui/SourceData.h"
#include "convertgui/SourceKinds.h"
#include "platform/Dialogs.h"
#include "window/PaletteColours.h"

#include <QFileInfo>

#include <algorithm>
#include <iterator>

namespace quil {

namespace {

const QString kSaveTitle = QStringLiteral("Export Source As...");
constexpr std::int32_t kSaveFlags = 0x800;  // folder must exist; body and header are asked about together

QString SaveFilter()
{
    QStringList parts;
    for (const SourceKind& kind : kSourceKinds) parts << QLatin1String(kind.description) << QLatin1String(kind.pattern);
    return parts.join(QLatin1Char('|'));
}

QStringList Suffixes(const SourceKind& kind)
{
    return {QLatin1String(kind.suffix), QStringLiteral(".h")};
}

std::vector<OutputFile> SourceOutputs(EditorWindow& form, const QString& base, const SourceKind& kind)
{
    const QString headerName = QFileInfo(base).fileName() + QStringLiteral(".h");
    const SourceData data =
        SourceDataOf(form, SafeIdentifier(QFileInfo(base).fileName().toStdString()), kind.compression);
    const SourceFiles files = kind.assembler ? AsmSource(data) : CSource(data, headerName.toStdString());
    return {MakeOutput(base + QLatin1String(kind.suffix), files.body),
            MakeOutput(base + QStringLiteral(".h"), files.header)};
}

}  // namespace

void mnuExportSource_Click(EditorWindow& form)
{
    if (form.State.TileSetPath.isEmpty() || !form.Palette->isIndexed()) {
        MsgBox(form.mainWindow(), QStringLiteral("Export Source needs an indexed TileSet: a PNG, BMP or GIF image with a colour table."),
               MsgIcon::Information, MsgButtons::OK, QStringLiteral("INFO"));
        return;
    }
    clsCommonDialog dialog;
    const QString path = dialog.ShowSave(form.mainWindow(), kSaveTitle, QFileInfo(form.State.TileMapPath).completeBaseName(),
                                         form.Folders().StartFolder(FileKind::TileMap), SaveFilter(), kSaveFlags);
    if (path.isEmpty()) return;
    const auto entry = static_cast<std::size_t>(std::clamp<int>(dialog.FilterIndex(), 1, std::size(kSourceKinds)) - 1);
    const SourceKind& kind = kSourceKinds[entry];
    const QString base = BaseOfOutput(path, Suffixes(kind));
    if (!MayReplace(*form.mainWindow(), OutputPaths(base, Suffixes(kind)))) return;
    try {
        SaveAll(SourceOutputs(form, base, kind));
    } catch (const CommandFailure& failure) {
        MsgBox(form.mainWindow(), failure.message + QStringLiteral("\nNo file was written."), MsgIcon::Stop, MsgButtons::OK,
               QStringLiteral("ERROR"));
    }
}

}  // namespace quil
