#include "YetAnotherModule.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace quil {

std::optional<std::int64_t> FileLength(const std::string& path)
{
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
    const std::uintmax_t length = std::filesystem::file_size(path, error);
    if (error) return std::nullopt;
    return static_cast<std::int64_t>(length);
}

bool ReadFileBytes(const std::string& path, std::vector<std::uint8_t>& bytes, std::int32_t start,
                   std::int32_t count)
{
    bytes.assign(static_cast<std::size_t>(std::max(count, 0)), 0);
    if (start < 0 || count < 0) return false;
    std::ifstream file(path, std::ios::binary);
    const std::optional<std::int64_t> length = FileLength(path);
    if (!file || !length) return false;
    if (count == 0) bytes.assign(static_cast<std::size_t>(*length), 0);

    const std::int64_t available =
        std::min<std::int64_t>(static_cast<std::int64_t>(bytes.size()), *length - start);
    if (available <= 0) return true;
    file.seekg(start);
    file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(available));
    return file.gcount() == available;
}

bool WriteFileBytes(const std::string& path, const std::vector<std::uint8_t>& bytes, std::int32_t start)
{
    if (start < 0) return false;
    std::error_code error;
    const bool exists = std::filesystem::exists(path, error);
    if (error) return false;
    // Opening for output alone would truncate, so an existing file is opened
    // for update and only a missing one is created.
    const auto mode = exists ? std::ios::in | std::ios::out | std::ios::binary
                             : std::ios::out | std::ios::binary;
    std::fstream file(path, mode);
    if (!file) return false;
    file.seekp(start);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    file.close();
    return !file.fail();
}

}  // namespace quil
