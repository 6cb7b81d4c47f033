#pragma once

#include <QByteArrayView>
#include <QString>

#include <functional>

class QIODevice;

namespace quil {

// Writes the content into the file.
using ContentWriter = std::function<bool(QIODevice& file, QString& error)>;

// A user's file is written whole or not at all: into a temporary file that
// takes the file's place only once all is written, so a failure leaves any
// old file as it was. Never over a device or pipe. What was written is
// noted in the shared record of the editor's own writes, so that nothing
// following the file takes it for another program's change. On failure,
// `error` says why.
bool SaveAtomically(const QString& path, const ContentWriter& write, QString& error);
bool SaveBytesAtomically(const QString& path, QByteArrayView bytes, QString& error);

}  // namespace quil
