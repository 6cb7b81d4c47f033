#pragma once

#include "tileset/HeaderProbe.h"

#include <QString>

namespace quil {

class PaletteColours;
class PictureArea;

// What a tile set picture is loaded into: picTileSet, which shows it and
// parents the decoder's messages, and the colours drawn from its indices.
struct TileSetPictureTarget {
    TileSetPictureTarget(PictureArea& picture, PaletteColours& colours) : picture(picture), colours(colours) {}

    PictureArea& picture;
    PaletteColours& colours;
};

// Draws the image file into picTileSet, one image pixel to one screen pixel
// from the top left, at the image's own size: PNG through the PNG loader,
// the others through Qt's image reader. False when the file cannot be
// decoded as its kind, is cut short, or its real size is not the probed one.
bool LoadTileSetPicture(const TileSetPictureTarget& target, const QString& path, TileSetKind kind, TileSetSize probed);

}  // namespace quil
