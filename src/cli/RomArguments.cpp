/*
 * Checks a ROM command's words against its option table and gives access to what they hold. The
 * constructor does the checking and throws CommandFailure, so an object that exists has exactly
 * the expected number of positionals and none of its options twice. The two Read functions turn
 * single words into numbers or the same kind of failure.
 */
#include "cli/RomArguments.h"

#include "cli/RomCommand.h"
#include "rom/RomText.h"

namespace quil {

namespace {

// The parser's name of "--all" or "-o".
std::string_view NameOf(std::string_view option)
{
    // The result is a view into the caller's characters. The option needs at least one character
    // that is not a dash, as substr throws otherwise.
    return option.substr(option.find_first_not_of('-'));
}

std::string Refusal(const OptionParser& parser)
{
    const std::string quoted = "\"" + parser.ProblemArgument() + "\"";
    if (parser.FirstProblem() == OptionParser::Problem::MissingValue) return "The option " + quoted + " needs a value.";
    return "Unknown option " + quoted + ".";
}

}  // namespace

RomArguments::RomArguments(const std::vector<std::string>& words, const std::vector<RomOption>& options,
                           std::size_t positionalCount)
{
    for (const RomOption& option : options) parser_.Add(std::string(NameOf(option.name)), option.takesValue);
    if (!parser_.Parse(words)) throw CommandFailure{Refusal(parser_)};
    for (const RomOption& option : options)
        if (parser_.Count(NameOf(option.name)) > 1)
            throw CommandFailure{"The option \"" + std::string(option.name) + "\" is given twice."};
    const std::size_t given = parser_.Positionals().size();
    if (given != positionalCount)
        throw CommandFailure{"Expected " + std::to_string(positionalCount) +
                             (positionalCount == 1 ? " argument" : " arguments") + " besides the options, got " +
                             std::to_string(given) + ".\n" + RomUsageText()};
}

bool RomArguments::Has(std::string_view option) const
{
    return parser_.IsSet(NameOf(option));
}

std::optional<std::string> RomArguments::Value(std::string_view option) const
{
    // An option not given yields nullopt, so callers can tell it from one given with an empty
    // value.
    if (!Has(option)) return std::nullopt;
    return parser_.Value(NameOf(option));
}

std::size_t ReadOffsetArgument(const std::string& text)
{
    const auto offset = ParseRomOffset(text);
    if (!offset) throw CommandFailure{"\"" + text + "\" is no offset: give it in hexadecimal, with or without \"0x\"."};
    return *offset;
}

std::size_t ReadLengthArgument(const std::string& text)
{
    const auto length = ParseByteCount(text);
    // A length of 0 parses but is refused, unlike an offset of 0 above.
    if (!length || *length == 0)
        throw CommandFailure{"\"" + text + "\" is no length: give the bytes in decimal, or in hexadecimal after \"0x\"."};
    return *length;
}

}  // namespace quil
