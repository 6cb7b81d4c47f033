#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <span>
#include <vector>

namespace quil {

// The whole file; a file that cannot be read stops the command.
QByteArray ReadWholeFile(const QString& path);

struct OutputFile {
    QString path;
    QByteArray bytes;
};

OutputFile MakeOutput(const QString& path, std::span<const std::uint8_t> bytes);
OutputFile MakeOutput(const QString& path, const std::string& text);

// Every file through QSaveFile: all are written before any is put in
// place, so a failed write leaves every old file as it was.
void SaveAll(const std::vector<OutputFile>& files);

inline std::span<const std::uint8_t> BytesOf(const QByteArray& bytes)
{
    return {reinterpret_cast<const std::uint8_t*>(bytes.constData()), static_cast<std::size_t>(bytes.size())};
}

}  // namespace quil
