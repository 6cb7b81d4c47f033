#include "platform/AtomicSave.h"

#include "files/KnownFiles.h"
#include "files/RegularFile.h"

#include <QBuffer>
#include <QFile>
#include <QSaveFile>

#include <span>

namespace quil {

namespace {

// The content is made whole before the file is touched, so that what is
// written is exactly what the record of the editor's own writes holds.
bool WriteContent(const ContentWriter& write, QByteArray& content, QString& error)
{
    QBuffer buffer(&content);
    buffer.open(QIODevice::WriteOnly);
    return write(buffer, error);
}

}  // namespace

bool SaveAtomically(const QString& path, const ContentWriter& write, QString& error)
{
    // The save would put a regular file in the place of a device or pipe.
    const std::string name = QFile::encodeName(path).toStdString();
    if (ExaminePath(name) == PathKind::Other) {
        error = QStringLiteral("It is not a regular file.");
        return false;
    }
    QByteArray content;
    if (!WriteContent(write, content, error))
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        error = file.errorString();
        return false;
    }
    // A write cut short (a full disk, a size limit) may not be reported as an
    // error, so the temporary file's length is checked before it replaces the
    // target.
    if (file.write(content) != content.size() || !file.flush() || file.size() != content.size()) {
        error = file.errorString();
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        error = file.errorString();
        return false;
    }
    KnownFiles::Shared().Wrote(
        name, std::span(reinterpret_cast<const std::uint8_t*>(content.constData()), static_cast<std::size_t>(content.size())));
    return true;
}

bool SaveBytesAtomically(const QString& path, QByteArrayView bytes, QString& error)
{
    return SaveAtomically(
        path,
        [bytes](QIODevice& file, QString& why) {
            // A short count is a failure too, not just -1.
            if (file.write(bytes.data(), bytes.size()) == bytes.size())
                return true;
            why = file.errorString();
            return false;
        },
        error);
}

}  // namespace quil
