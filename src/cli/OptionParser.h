#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quil {

// The command line rules users of the editor's commands know: "--name",
// "--name VALUE" and "--name=VALUE", one-letter options after one dash
// ("-o BASE", "-oBASE", "-o=BASE"), "--" before file names that begin with
// a dash, and a lone "-" as a file name. The error texts are the editor's
// own from before ("Unknown option 'x'.", "Missing value after '-o'.").
class OptionParser {
public:
    // An option without a value name is a switch.
    void Add(std::string name, bool takesValue = false);

    // False when the arguments break the rules; ErrorText says why.
    bool Parse(const std::vector<std::string>& arguments);
    std::string ErrorText() const;
    // The first rule broken, and the argument as it was written, for
    // commands that say it in their own words.
    enum class Problem { None, UnknownOption, MissingValue, UnexpectedValue };
    Problem FirstProblem() const { return problem_; }
    const std::string& ProblemArgument() const { return problemArgument_; }

    bool IsSet(std::string_view name) const;
    // How many times the option was given.
    int Count(std::string_view name) const;
    // The last value given; empty when none was.
    std::string Value(std::string_view name) const;
    std::vector<std::string> Values(std::string_view name) const;
    const std::vector<std::string>& Positionals() const { return positionals_; }

private:
    struct Option {
        std::string name;
        bool takesValue = false;
        bool set = false;
        int given = 0;
        std::vector<std::string> values;
    };

    Option* find(std::string_view name);
    const Option* find(std::string_view name) const;
    bool found(const std::string& name, const std::string& argument);
    void noteProblem(Problem problem, const std::string& argument);
    bool takeValue(const std::string& name, const std::string& argument, std::size_t& next,
                   const std::vector<std::string>& arguments);
    void shortOptions(const std::string& argument, std::size_t& next, const std::vector<std::string>& arguments,
                      bool& error);

    std::vector<Option> options_;
    std::vector<std::string> positionals_;
    std::vector<std::string> unknown_;
    std::string error_;
    Problem problem_ = Problem::None;
    std::string problemArgument_;
};

}  // namespace quil
