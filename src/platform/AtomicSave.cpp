/*
 * Saves through a QSaveFile, which replaces the target on commit. SaveAtomically handles opening,
 * cancelling and committing around a writer callback, and SaveBytesAtomically supplies a writer
 * for one block of bytes.
 */
#include "platform/AtomicSave.h"

#include "files/RegularFile.h"

#include <QFile>
#include <QSaveFile>

namespace quil {

bool SaveAtomically(const QString& path, const ContentWriter& write, QString& error)
{
    // The save would put a regular file in the place of a device or pipe.
    if (ExaminePath(QFile::encodeName(path).toStdString()) == PathKind::Other) {
        error = QStringLiteral("It is not a regular file.");
        return false;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        error = file.errorString();
        return false;
    }
    // The writer gives its own reason in error, so it is passed on unchanged.
    if (!write(file, error)) {
        file.cancelWriting();
        return false;
    }
    // Buffered data may fail only when flushed, so success is known only after commit.
    if (!file.commit()) {
        error = file.errorString();
        return false;
    }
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
