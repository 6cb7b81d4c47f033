#pragma once

#include "cli/OptionParser.h"
#include "convert/TileMode.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quil {

// Reads "WORD ARGUMENTS..." with the parser's options, which must take
// exactly `positionals` file names; a mistake stops the command with the
// parser's reason and the command's usage.
void ParseCommand(OptionParser& parser, const std::vector<std::string>& arguments, std::size_t positionals);

// Adds "--mode 4bpp|8bpp|8bpp-text".
void AddModeOption(OptionParser& parser);

// "--mode" as the parser read it; 4BPP when not given.
TileMode ModeOption(const OptionParser& parser);

// "RRGGBB" or "#RRGGBB".
std::uint32_t ColourOption(const std::string& text);

// A whole number in decimal, as a user types it (blanks around it allowed).
std::optional<int> WholeNumber(const std::string& text);

}  // namespace quil
