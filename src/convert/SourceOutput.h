#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace quil {

// The bytes a game build includes, as they go into the arrays (compressed
// streams when the caller compressed them).
struct SourceData {
    std::string name;  // a C identifier
    std::vector<std::uint8_t> map;
    std::vector<std::uint8_t> tiles;
    std::vector<std::uint8_t> palette;
};

struct SourceFiles {
    std::string header;
    std::string body;  // the .c or .s file
};

// `const unsigned short name_map[]`, `const unsigned int name_tiles[]` and
// `const unsigned short name_pal[]` with `name_map_length` and the like
// (in bytes) in the header; the data little-endian, padded with zeros to
// whole elements.
SourceFiles CSource(const SourceData& data, const std::string& headerFileName);

// The same arrays for the GNU assembler, aligned to 4 bytes, with the
// lengths as symbols; the header declares them for C.
SourceFiles AsmSource(const SourceData& data);

}  // namespace quil
