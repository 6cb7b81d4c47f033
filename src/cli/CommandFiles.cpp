#include "cli/CommandFiles.h"

#include "cli/CommandFailure.h"
#include "files/KnownFiles.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <memory>

namespace quil {

namespace {

// Files larger than this are no pictures, maps or streams the commands take.
constexpr qint64 kMostInputBytes = qint64{64} << 20;

}  // namespace

QByteArray ReadWholeFile(const QString& path)
{
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        throw CommandFailure{QStringLiteral("Cannot read \"%1\".").arg(path)};
    if (file.size() > kMostInputBytes) throw CommandFailure{QStringLiteral("\"%1\" is too large.").arg(path)};
    return file.readAll();
}

OutputFile MakeOutput(const QString& path, std::span<const std::uint8_t> bytes)
{
    return {path, QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()))};
}

OutputFile MakeOutput(const QString& path, const std::string& text)
{
    return {path, QByteArray::fromStdString(text)};
}

void SaveAll(const std::vector<OutputFile>& files)
{
    std::vector<std::unique_ptr<QSaveFile>> saves;
    for (const OutputFile& output : files) {
        auto save = std::make_unique<QSaveFile>(output.path);
        if (!save->open(QIODevice::WriteOnly) || save->write(output.bytes) != output.bytes.size())
            throw CommandFailure{QStringLiteral("Cannot write \"%1\".").arg(output.path)};
        saves.push_back(std::move(save));
    }
    for (std::size_t k = 0; k < saves.size(); ++k) {
        if (!saves[k]->commit()) throw CommandFailure{QStringLiteral("Cannot write \"%1\".").arg(files[k].path)};
        // The window follows files it opened; what it wrote itself is no change.
        const QByteArray& bytes = files[k].bytes;
        KnownFiles::Shared().Wrote(QFile::encodeName(files[k].path).toStdString(),
                                   std::span(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                             static_cast<std::size_t>(bytes.size())));
    }
}

}  // namespace quil
