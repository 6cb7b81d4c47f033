/*
 * Turns a picture file's path into decoded pixels for the commands, or throws CommandFailure with
 * a message for the user. ReadTileSet builds on ReadPicture: it takes the decoded picture, insists
 * on whole tiles, and splits it into a sheet of indices and two lists of opaque colours.
 */
#include "cli/PictureFiles.h"

#include "cli/CommandFailure.h"
#include "cli/CommandFiles.h"
#include "picture/PictureDecoding.h"

namespace quil {

SourcePicture ReadPicture(const std::string& path)
{
    const std::vector<std::uint8_t> bytes = ReadWholeFile(path);
    std::optional<SourcePicture> picture = DecodePicture(bytes);
    if (picture) return std::move(*picture);
    // Asked only after decoding has failed, to choose between the two messages.
    if (IsCutShortPicture(bytes))
        throw CommandFailure{"\"" + path + "\" is cut short or damaged: it holds less picture data than its header states."};
    throw CommandFailure{"\"" + path + "\" is no picture QUIL can read (PNG, BMP or GIF)."};
}

TileSetPicture ReadTileSet(const std::string& path)
{
    const SourcePicture picture = ReadPicture(path);
    if (picture.width % kTileSide != 0 || picture.height % kTileSide != 0)
        throw CommandFailure{"The tile set is " + std::to_string(picture.width) + " x " +
                             std::to_string(picture.height) + " pixels; its width and height must be multiples of 8."};
    TileSetPicture tileSet;
    tileSet.indexed = picture.indexed();
    tileSet.sheet = {picture.width, picture.height, picture.indices};
    // Forces the alpha byte to opaque: 0x00102030 becomes 0xff102030.
    for (const std::uint32_t colour : picture.colourTable) tileSet.colours.push_back(0xff000000u | colour);
    for (const std::uint32_t pixel : picture.pixels) tileSet.pixels.push_back(0xff000000u | pixel);
    return tileSet;
}

}  // namespace quil
