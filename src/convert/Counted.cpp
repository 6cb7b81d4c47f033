/*
 * Joins a number and its noun, adding "s" unless the count is exactly 1, so -1 also takes it.
 */
#include "convert/Counted.h"

namespace quil {

std::string Counted(std::int64_t count, std::string_view singular)
{
    return std::to_string(count) + " " + std::string(singular) + (count == 1 ? "" : "s");
}

}  // namespace quil
