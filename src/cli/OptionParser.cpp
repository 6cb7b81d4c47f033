/*
 * Sorts a command line into options, their values and file names. Options are declared with Add,
 * then Parse walks the arguments once with a shared index, `next`, that moves on when an option
 * takes the following argument as its value. Parsing goes on after a mistake, so that ErrorText
 * can name every unknown option. Results pile up in the object and are never cleared, so each
 * command line needs a new parser.
 */
#include "cli/OptionParser.h"

namespace quil {

void OptionParser::Add(std::string name, bool takesValue)
{
    // Names are stored without dashes, and a one-letter name is what the single-dash form looks
    // up. With duplicates, find returns the first.
    options_.push_back({std::move(name), takesValue, false, 0, {}});
}

OptionParser::Option* OptionParser::find(std::string_view name)
{
    for (Option& option : options_)
        if (option.name == name) return &option;
    return nullptr;
}

const OptionParser::Option* OptionParser::find(std::string_view name) const
{
    for (const Option& option : options_)
        if (option.name == name) return &option;
    return nullptr;
}

bool OptionParser::found(const std::string& name, const std::string& argument)
{
    // The option counts as set before its value is looked for, so IsSet can be true even though
    // Parse failed on a missing value.
    if (Option* option = find(name)) {
        option->set = true;
        ++option->given;
        return true;
    }
    unknown_.push_back(name);
    noteProblem(Problem::UnknownOption, argument);
    return false;
}

void OptionParser::noteProblem(Problem problem, const std::string& argument)
{
    // Only the first problem is kept; later ones still make Parse return false.
    if (problem_ != Problem::None) return;
    problem_ = problem;
    problemArgument_ = argument;
}

// The value after "NAME=" in the argument, else the next argument.
bool OptionParser::takeValue(const std::string& name, const std::string& argument, std::size_t& next,
                             const std::vector<std::string>& arguments)
{
    Option* option = find(name);
    // An unknown name has already been recorded by found, so it is not reported again here.
    if (!option) return true;
    const std::size_t assign = argument.find('=');
    if (!option->takesValue) {
        // A plain switch is done here; only "--rle=1" and the like go on to the error.
        if (assign == std::string::npos) return true;
        error_ = "Unexpected value after '" + argument.substr(0, assign) + "'.";
        noteProblem(Problem::UnexpectedValue, argument);
        return false;
    }
    if (assign != std::string::npos) {
        option->values.push_back(argument.substr(assign + 1));
        return true;
    }
    if (next >= arguments.size()) {
        error_ = "Missing value after '" + argument + "'.";
        noteProblem(Problem::MissingValue, argument);
        return false;
    }
    // The next argument is taken whatever it looks like, so "-o --rle" gives o the value "--rle"
    // and does not set rle.
    option->values.push_back(arguments[next++]);
    return true;
}

// "-abc" is the switches a, b and c; an option that takes a value takes
// the rest of the argument, or else the next one.
void OptionParser::shortOptions(const std::string& argument, std::size_t& next,
                                const std::vector<std::string>& arguments, bool& error)
{
    std::string name;
    bool valueFound = false;
    // In "-vo BASE" with v a switch, v is set, then o ends the loop without a value and takeValue
    // fetches BASE. "-oBASE" and "-o=BASE" both find theirs in the argument itself.
    for (std::size_t at = 1; at < argument.size(); ++at) {
        name = argument.substr(at, 1);
        if (!found(name, argument)) {
            error = true;
            continue;
        }
        Option& option = *find(name);
        if (option.takesValue) {
            if (at + 1 < argument.size()) {
                // Skipping "=" may leave nothing, so "-o=" gives an empty value and not the next
                // argument.
                if (argument[at + 1] == '=') ++at;
                option.values.push_back(argument.substr(at + 1));
                valueFound = true;
            }
            break;
        }
        // A switch followed by "=" ends the loop, so that takeValue can report the unexpected
        // value.
        if (at + 1 < argument.size() && argument[at + 1] == '=') break;
    }
    // Only the last letter looked at can still need a value; for a switch without "=" this call
    // does nothing.
    if (!valueFound && !takeValue(name, argument, next, arguments)) error = true;
}

bool OptionParser::Parse(const std::vector<std::string>& arguments)
{
    bool error = false;
    bool onlyFiles = false;
    std::size_t next = 0;
    while (next < arguments.size()) {
        const std::string& argument = arguments[next++];
        // An empty argument and a lone "-" are too short to be options and count as file names, as
        // does everything after "--".
        if (onlyFiles || argument.size() < 2 || argument[0] != '-') {
            positionals_.push_back(argument);
        } else if (argument == "--") {
            onlyFiles = true;
        } else if (argument[1] == '-') {
            // For "--mode=8bpp" the "=" is at 6, so 4 characters from position 2 give "mode".
            const std::string name = argument.substr(2, argument.find('=') == std::string::npos
                                                            ? std::string::npos
                                                            : argument.find('=') - 2);
            // takeValue is skipped for an unknown option, so the argument after it is still read
            // on its own.
            if (!found(name, argument) || !takeValue(name, argument, next, arguments)) error = true;
        } else {
            shortOptions(argument, next, arguments, error);
        }
    }
    return !error;
}

std::string OptionParser::ErrorText() const
{
    // A value mistake is reported ahead of unknown options, even when an unknown one came first.
    if (!error_.empty()) return error_;
    if (unknown_.size() == 1) return "Unknown option '" + unknown_.front() + "'.";
    if (unknown_.empty()) return {};
    std::string names;
    for (const std::string& name : unknown_) names += (names.empty() ? "" : ", ") + name;
    return "Unknown options: " + names + ".";
}

bool OptionParser::IsSet(std::string_view name) const
{
    const Option* option = find(name);
    return option && option->set;
}

int OptionParser::Count(std::string_view name) const
{
    const Option* option = find(name);
    return option ? option->given : 0;
}

std::string OptionParser::Value(std::string_view name) const
{
    const Option* option = find(name);
    // An option that was not given and one given an empty value look the same here; IsSet tells
    // them apart.
    return option && !option->values.empty() ? option->values.back() : std::string();
}

std::vector<std::string> OptionParser::Values(std::string_view name) const
{
    const Option* option = find(name);
    return option ? option->values : std::vector<std::string>{};
}

}  // namespace quil
