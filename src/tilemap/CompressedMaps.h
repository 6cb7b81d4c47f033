#pragma once

#include <QString>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace quil {

class EditorWindow;

// Map files kept in the console's LZ77 or run-length format: opened
// decompressed, saved compressed again in the format they came in.

// The bytes to read of a map file: a compressed stream of the largest map
// the editor takes may be longer than the map itself.
std::size_t MapFileReadLimit(std::int64_t largestMap);

// The map file's bytes, decompressed when its name ends in ".lz" or ".rl"
// or its content is a whole LZ77 or run-length stream; the window
// remembers which. False, after a message naming the problem, when the file
// is named compressed but is no whole stream.
bool UnpackMapFile(EditorWindow& form, const QString& path, std::vector<std::uint8_t>& bytes);
// The same without the message: empty when unpacked, else what is wrong
// with the stream.
QString UnpackMapBytes(EditorWindow& form, const QString& path, std::vector<std::uint8_t>& bytes);

// The map's bytes as its file is to hold them: compressed when it was opened
// compressed.
std::vector<std::uint8_t> BytesToWrite(const EditorWindow& form, std::vector<std::uint8_t> bytes);

}  // namespace quil
