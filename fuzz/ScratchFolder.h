#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>

namespace quil::fuzz {

// A folder of this process for the files a target writes each run, in
// memory where the system offers it, removed when the fuzzer ends.
class ScratchFolder {
public:
    explicit ScratchFolder(const std::string& name)
    {
        std::error_code error;
        const std::filesystem::path memory("/dev/shm");
        const std::filesystem::path base =
            std::filesystem::is_directory(memory, error) ? memory : std::filesystem::temp_directory_path();
        path_ = base / (name + "_" + std::to_string(::getpid()));
        std::filesystem::create_directories(path_);
    }
    ~ScratchFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    std::string File(const std::string& name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
};

}  // namespace quil::fuzz
