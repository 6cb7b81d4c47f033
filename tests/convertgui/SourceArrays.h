#pragma once

#include <QString>

#include <cstdint>
#include <map>
#include <vector>

namespace quil {

// The arrays of a written C or GNU assembler file, by name, as the bytes
// they put in memory (little-endian elements).
std::map<QString, std::vector<std::uint8_t>> ReadSourceArrays(const QString& text, bool assembler);

}  // namespace quil
