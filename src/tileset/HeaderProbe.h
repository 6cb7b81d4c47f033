#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace quil {

// The image kinds a tile set may be, each with its own header layout.
enum class TileSetKind { Png, Gif, Bmp, Dib };

struct TileSetSize {
    std::int16_t width;
    std::int16_t height;
};

// The kind named by the path's last four characters, in any case
// (".png", ".gif", ".bmp", ".dib"); none for any other ending.
std::optional<TileSetKind> KindFromExtension(const std::string& path);

// The kind whose signature the file starts with (PNG, GIF, BMP); none when
// the file starts with none of them or cannot be read.
std::optional<TileSetKind> KindFromSignature(const std::string& path);

// The kind a tile set file is read as: the one its signature shows, whatever
// the extension says (a bitmap named ".png" is a bitmap); the extension
// decides only for a file with none of the signatures.
std::optional<TileSetKind> KindOfTileSet(const std::string& path);

// Width and height from the file header of the given kind. None when a
// value does not fit a signed 16-bit number; the height of a top-down BMP
// or DIB, stored negative, counts by its magnitude.
std::optional<TileSetSize> ProbeHeader(const std::string& path, TileSetKind kind);

}  // namespace quil
