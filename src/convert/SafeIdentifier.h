#pragma once

#include <string>
#include <string_view>

namespace quil {

// A C identifier from a file name: the folder and the last extension go,
// every character but a letter, digit or '_' becomes '_', and a leading
// digit gets a '_' before it ("title-screen 2.png" -> "title_screen_2").
std::string SafeIdentifier(std::string_view fileName);

}  // namespace quil
