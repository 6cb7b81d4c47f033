#pragma once

#include <cstdint>
#include <vector>

namespace quil {

class EditorWindow;

// The document keeps the map row by row; with Screen&block Order on, 64 x 32
// and 64 x 64 4BPP maps lie in their files in the console's screenblock
// order. Both steps take the item's check mark at the moment they run.

// Bytes just read from a map file become the document, at this size.
void OpenMapFileBytes(EditorWindow& form, std::vector<std::uint8_t> bytes, int width, int height);
// The document's bytes as the file is to hold them.
std::vector<std::uint8_t> MapBytesInFileOrder(EditorWindow& form);

}  // namespace quil
