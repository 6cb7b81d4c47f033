#pragma once

#include "tileset/HeaderProbe.h"

#include <string>

namespace quil {

// Whether a BMP, DIB or GIF file holds all the pixel data its header
// announces: the rows of an uncompressed bitmap, the end mark of a
// run-length coded one, the last data block of a GIF's first image. Qt's
// readers draw a file cut short as far as it goes and fill the rest with
// black, so a damaged tile set would pass for a good one. PNG files are
// judged by the PNG loader and always pass here.
bool HoldsWholeImage(const std::string& path, TileSetKind kind);

}  // namespace quil
