#pragma once

#include <QString>
#include <QStringList>

namespace quil {

// quil compress IN OUT [--rle]: LZ77 unless --rle.
QString RunCompress(const QStringList& arguments);

// quil decompress IN OUT: the format is read from the stream's header.
QString RunDecompress(const QStringList& arguments);

}  // namespace quil
