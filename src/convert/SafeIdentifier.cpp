/*
 * Cuts a path down to its file name without extension, then replaces characters byte by byte.
 */
#include "convert/SafeIdentifier.h"

namespace quil {

namespace {

bool IsAsciiLetterOrDigit(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

}  // namespace

std::string SafeIdentifier(std::string_view fileName)
{
    if (const auto slash = fileName.find_last_of("/\\"); slash != std::string_view::npos)
        fileName.remove_prefix(slash + 1);
    // A leading dot starts no extension, so ".png" becomes "_png".
    if (const auto dot = fileName.rfind('.'); dot != std::string_view::npos && dot > 0)
        fileName = fileName.substr(0, dot);
    std::string name;
    for (const char c : fileName) name.push_back(IsAsciiLetterOrDigit(c) ? c : '_');
    // A path ending in a slash leaves an empty name, which becomes "_".
    if (name.empty() || (name[0] >= '0' && name[0] <= '9')) name.insert(name.begin(), '_');
    return name;
}

}  // namespace quil
