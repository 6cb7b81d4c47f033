#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace quil {

// The whole file; a file that cannot be read stops the command.
std::vector<std::uint8_t> ReadWholeFile(const std::string& path);

struct OutputFile {
    std::string path;
    std::vector<std::uint8_t> bytes;
};

OutputFile MakeOutput(const std::string& path, std::span<const std::uint8_t> bytes);
OutputFile MakeOutput(const std::string& path, const std::string& text);

// All are written before any is put in place, so a failed write leaves
// every old file as it was.
void SaveAll(const std::vector<OutputFile>& files);

}  // namespace quil
