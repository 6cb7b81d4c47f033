#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace quil {

// A count with its noun agreeing: "1 tile", "2 tiles", "0 banks".
std::string Counted(std::int64_t count, std::string_view singular);

}  // namespace quil
