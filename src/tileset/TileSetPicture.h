#pragma once

#include "tileset/HeaderProbe.h"

#include <QString>

namespace quil {

class EditorWindow;

// Draws the image file into picTileSet, one image pixel to one screen pixel
// from the top left, at the image's own size: PNG through the PNG loader,
// the others through Qt's image reader. False when the file cannot be
// decoded as its kind, is cut short, or its real size is not the probed one.
bool LoadTileSetPicture(EditorWindow& form, const QString& path, TileSetKind kind, TileSetSize probed);

}  // namespace quil
