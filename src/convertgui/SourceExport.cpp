/*
 * Turns the open tile set and map into a source file with its header. The menu handler gets a path
 * and a filter entry from the save dialog; the entry picks a row of kSourceKinds, and that row
 * decides the suffix, the language and the compression. Both texts are built in memory before
 * SaveAll receives them as one batch, so a failure while building them comes before any writing.
 */
#include "convertgui/SourceExport.h"

#include "window/FileFolders.h"
#include "window/clsCommonDialog.h"
#include "convertgui/ConvertHost.h"
#include "cli/CommandFailure.h"
#include "cli/CommandFiles.h"
#include "convert/SafeIdentifier.h"
#include "convertgui/OutputNames.h"
#include "convertgui/SourceData.h"
#include "convertgui/SourceKinds.h"
#include "platform/Dialogs.h"
#include "window/PaletteColours.h"

#include <QFile>
#include <QFileInfo>
#include <QMainWindow>

#include <algorithm>
#include <iterator>

namespace quil {

namespace {

const QString kSaveTitle = QStringLiteral("Export Source As...");
constexpr std::int32_t kSaveFlags = 0x800;  // folder must exist; body and header are asked about together

// Description and pattern alternate, joined as "C Source and Header (*.c)|*.c|...". The rows keep
// the table's order because the chosen entry's number is later used as an index into it.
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

std::vector<OutputFile> SourceOutputs(ConvertHost& host, const QString& base, const SourceKind& kind)
{
    // The folder is cut off: for the base "gfx/title" the C body is given the header name
    // "title.h", while the files themselves keep the whole path.
    const QString headerName = QFileInfo(base).fileName() + QStringLiteral(".h");
    const SourceData data =
        SourceDataOf(host, SafeIdentifier(QFileInfo(base).fileName().toStdString()), kind.compression);
    const SourceFiles files = kind.assembler ? AsmSource(data) : CSource(data, headerName.toStdString());
    return {MakeOutput(QFile::encodeName(base + QLatin1String(kind.suffix)).toStdString(), files.body),
            MakeOutput(QFile::encodeName(base + QStringLiteral(".h")).toStdString(), files.header)};
}

}  // namespace

void mnuExportSource_Click(ConvertHost& host)
{
    if (host.tileSetPath().isEmpty() || !host.palette().isIndexed()) {
        MsgBox(host.mainWindow(), QStringLiteral("Export Source needs an indexed TileSet: a PNG, BMP or GIF image with a colour table."),
               MsgIcon::Information, MsgButtons::OK, QStringLiteral("INFO"));
        return;
    }
    clsCommonDialog dialog;
    const QString path = dialog.ShowSave(host.mainWindow(), kSaveTitle, QFileInfo(host.tileMapPath()).completeBaseName(),
                                         host.folders().StartFolder(FileKind::TileMap), SaveFilter(), kSaveFlags);
    if (path.isEmpty()) return;
    // Filter entries count from 1, so entry 2 becomes index 1. The clamp keeps a number outside
    // the table from indexing past it. The suffix couldn't replace this number, as three rows
    // share ".c" and three share ".s".
    const auto entry = static_cast<std::size_t>(std::clamp<int>(dialog.FilterIndex(), 1, std::size(kSourceKinds)) - 1);
    const SourceKind& kind = kSourceKinds[entry];
    const QString base = BaseOfOutput(path, Suffixes(kind));
    if (!MayReplace(*host.mainWindow(), OutputPaths(base, Suffixes(kind)))) return;
    try {
        SaveAll(SourceOutputs(host, base, kind));
    } catch (const CommandFailure& failure) {
        MsgBox(host.mainWindow(), QString::fromLocal8Bit(failure.message) + QStringLiteral("\nNo file was written."), MsgIcon::Stop, MsgButtons::OK,
               QStringLiteral("ERROR"));
    }
}

}  // namespace quil
