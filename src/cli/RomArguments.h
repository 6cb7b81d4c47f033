#pragma once

#include "cli/CommandFailure.h"
#include "cli/OptionParser.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quil {

struct RomOption {
    std::string_view name;  // "--all", "-o"
    bool takesValue;
};

// A ROM command's words after the sub-command, read by the command line's
// rules: the positional ones and the options of its table, each at most
// once. Anything else stops the command, said in the ROM command's words.
class RomArguments {
public:
    RomArguments(const std::vector<std::string>& words, const std::vector<RomOption>& options,
                 std::size_t positionalCount);

    const std::string& Positional(std::size_t index) const { return parser_.Positionals()[index]; }
    bool Has(std::string_view option) const;
    std::optional<std::string> Value(std::string_view option) const;

private:
    OptionParser parser_;
};

// The offset, length and choice words the commands take, or the failure
// that names the bad one.
std::size_t ReadOffsetArgument(const std::string& text);
std::size_t ReadLengthArgument(const std::string& text);

}  // namespace quil
