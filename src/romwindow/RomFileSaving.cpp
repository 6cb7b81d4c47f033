/*
 * Passes the bytes to SaveBytesAtomically without copying them, and turns its success flag and
 * error text into the optional that the ROM code expects.
 */
#include "romwindow/RomFileSaving.h"

#include "platform/AtomicSave.h"

#include <QFile>

namespace quil {

std::optional<std::string> SaveRomBytes(const std::string& path, std::span<const std::uint8_t> bytes)
{
    QString error;
    const QByteArrayView view(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
    if (SaveBytesAtomically(QFile::decodeName(path.c_str()), view, error)) return std::nullopt;
    return error.toStdString();
}

}  // namespace quil
