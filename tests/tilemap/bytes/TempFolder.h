/*
 * Gives each test a real folder on disk, with helpers that place files in it and read them back.
 * The process id and a counter form the folder's name, so test programs running side by side and
 * several folders in one program stay apart.
 */
#pragma once

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace quil {

// A folder of its own per test, removed with everything in it afterwards.
class TempFolder {
public:
    TempFolder()
        : path_(std::filesystem::temp_directory_path() /
                ("quil_bytes_" + std::to_string(::getpid()) + "_" + std::to_string(next_++)))
    {
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() { std::filesystem::remove_all(path_); }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    // Only builds the path and creates nothing. An empty name gives the folder itself.
    std::string File(const std::string& name) const { return (path_ / name).string(); }

    std::string FileWith(const std::string& name, const std::vector<std::uint8_t>& bytes) const
    {
        const std::string path = File(name);
        // The temporary stream is closed at the end of this statement, so the bytes are in the
        // file before the path is returned.
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return path;
    }

    // A missing file gives an empty vector, just as an empty file does.
    static std::vector<std::uint8_t> Contents(const std::string& path)
    {
        std::ifstream file(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }

private:
    static inline int next_ = 0;
    std::filesystem::path path_;
};

}  // namespace quil
