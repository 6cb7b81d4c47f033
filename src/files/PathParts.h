#pragma once

#include <string>

namespace quil {

// The last part of a path: "title.png" of "gfx/title.png".
std::string FileNameOf(const std::string& path);
// The folder part with its slash: "gfx/" of "gfx/title.png", "" of "title.png".
std::string FolderOf(const std::string& path);

}  // namespace quil
