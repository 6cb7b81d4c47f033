#include "cli/RomArguments.h"

#include "cli/RomCommand.h"
#include "rom/RomText.h"

#include <algorithm>

namespace quil {

namespace {

const RomOption* FindOption(const std::vector<RomOption>& options, std::string_view word)
{
    const auto found = std::find_if(options.begin(), options.end(), [word](const RomOption& o) { return o.name == word; });
    return found == options.end() ? nullptr : &*found;
}

bool LooksLikeOption(const std::string& word)
{
    return word.size() > 1 && word[0] == '-';
}

}  // namespace

RomArguments::RomArguments(const std::vector<std::string>& words, const std::vector<RomOption>& options,
                           std::size_t positionalCount)
{
    for (std::size_t k = 0; k < words.size(); ++k) {
        const std::string& word = words[k];
        if (!LooksLikeOption(word)) {
            positional_.push_back(word);
            continue;
        }
        const RomOption* option = FindOption(options, word);
        if (!option) throw RomCommandFailure{"Unknown option \"" + word + "\"."};
        if (options_.count(word)) throw RomCommandFailure{"The option \"" + word + "\" is given twice."};
        if (option->takesValue && k + 1 == words.size())
            throw RomCommandFailure{"The option \"" + word + "\" needs a value."};
        options_[word] = option->takesValue ? words[++k] : std::string();
    }
    if (positional_.size() != positionalCount)
        throw RomCommandFailure{"Expected " + std::to_string(positionalCount) +
                                (positionalCount == 1 ? " argument" : " arguments") + " besides the options, got " +
                                std::to_string(positional_.size()) + ".\n" + RomUsageText()};
}

bool RomArguments::Has(std::string_view option) const
{
    return options_.find(option) != options_.end();
}

std::optional<std::string> RomArguments::Value(std::string_view option) const
{
    const auto found = options_.find(option);
    if (found == options_.end()) return std::nullopt;
    return found->second;
}

std::size_t ReadOffsetArgument(const std::string& text)
{
    const auto offset = ParseRomOffset(text);
    if (!offset) throw RomCommandFailure{"\"" + text + "\" is no offset: give it in hexadecimal, with or without \"0x\"."};
    return *offset;
}

std::size_t ReadLengthArgument(const std::string& text)
{
    const auto length = ParseByteCount(text);
    if (!length || *length == 0)
        throw RomCommandFailure{"\"" + text + "\" is no length: give the bytes in decimal, or in hexadecimal after \"0x\"."};
    return *length;
}

}  // namespace quil
