#pragma once

#include <string>
#include <vector>

namespace quil {

// quil compress IN OUT [--rle]: LZ77 unless --rle.
std::string RunCompress(const std::vector<std::string>& arguments);

// quil decompress IN OUT: the format is read from the stream's header.
std::string RunDecompress(const std::vector<std::string>& arguments);

}  // namespace quil
