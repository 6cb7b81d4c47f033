/*
 * Turns a command's words into checked values. ParseCommand gives all but the first word to the
 * caller's parser, whose options must already be added, and the option helpers then read that
 * parser or convert a single text. Bad arguments, modes and colours are thrown as CommandFailure,
 * while WholeNumber returns nothing and leaves the message to its caller.
 */
#include "cli/CommandArguments.h"

#include "cli/CommandFailure.h"
#include "cli/CommandWords.h"

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>

namespace quil {

namespace {

constexpr const char* kModeName = "mode";
constexpr const char* kDefaultMode = "4bpp";

// Every form of the command, one a line.
std::string UsageOf(const std::string& word)
{
    // A word with several table entries, such as rom, gets a line for each, indented so that every
    // "quil" stands under the first. A word not in the table gives an empty text.
    std::string usage;
    for (const CommandWord& command : kCommandWords)
        if (word == command.word)
            usage += (usage.empty() ? "Usage: quil " : "\n       quil ") + word + " " + std::string(command.usage);
    return usage;
}

bool IsBlank(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

}  // namespace

void ParseCommand(OptionParser& parser, const std::vector<std::string>& arguments, std::size_t positionals)
{
    const std::string word = arguments.empty() ? std::string() : arguments[0];
    // The offset is 0 for an empty list, since stepping past its end would be undefined.
    const std::vector<std::string> rest(arguments.begin() + (arguments.empty() ? 0 : 1), arguments.end());
    if (!parser.Parse(rest)) throw CommandFailure{parser.ErrorText() + "\n" + UsageOf(word)};
    if (parser.Positionals().size() != positionals)
        throw CommandFailure{"quil " + word + " takes " + (positionals == 1 ? "one file name" : "two file names") +
                             ".\n" + UsageOf(word)};
}

void AddModeOption(OptionParser& parser) { parser.Add(kModeName, true); }

TileMode ModeOption(const OptionParser& parser)
{
    const std::string value = parser.IsSet(kModeName) ? parser.Value(kModeName) : kDefaultMode;
    const std::optional<TileMode> mode = TileModeNamed(value);
    if (!mode) throw CommandFailure{"Unknown mode \"" + value + "\": give 4bpp, 8bpp or 8bpp-text."};
    return *mode;
}

std::uint32_t ColourOption(const std::string& text)
{
    // Only one "#" is dropped, so "##12345" leaves "#12345", which has six characters but fails
    // the digit test.
    const std::string digits = !text.empty() && text[0] == '#' ? text.substr(1) : text;
    bool ok = digits.size() == 6;
    for (const char c : digits) ok = ok && std::isxdigit(static_cast<unsigned char>(c));
    if (!ok) throw CommandFailure{"\"" + text + "\" is no colour: give six hexadecimal digits, RRGGBB."};
    // Six digits cannot overflow: the largest result is 0xFFFFFF, and "#FF8000" gives 0xFF8000.
    return static_cast<std::uint32_t>(std::strtoul(digits.c_str(), nullptr, 16));
}

std::optional<int> WholeNumber(const std::string& text)
{
    std::size_t first = 0;
    std::size_t end = text.size();
    while (first < end && IsBlank(text[first])) ++first;
    while (end > first && IsBlank(text[end - 1])) --end;
    // For " -12 " first is 1 and end is 4, which leaves "-12".
    const std::string digits = text.substr(first, end - first);
    if (digits.empty() || IsBlank(digits[0])) return std::nullopt;
    // A sign may stand only in front, so "1-2", "1 2" and "0x10" are all refused here.
    for (std::size_t k = 0; k < digits.size(); ++k)
        if (!std::isdigit(static_cast<unsigned char>(digits[k])) && !(k == 0 && (digits[k] == '-' || digits[k] == '+')))
            return std::nullopt;
    // strtol reports overflow through errno but never clears it, so an old value would look like a
    // failure.
    errno = 0;
    char* stop = nullptr;
    const long number = std::strtol(digits.c_str(), &stop, 10);
    // A lone "-" passes the loop above but converts nothing and is caught here. The INT limits
    // matter where long is wider than int.
    if (errno != 0 || *stop != '\0' || stop == digits.c_str() || number < INT_MIN || number > INT_MAX)
        return std::nullopt;
    return static_cast<int>(number);
}

}  // namespace quil
