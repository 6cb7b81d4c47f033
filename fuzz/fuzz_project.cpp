// Reads arbitrary bytes as a project file. Every outcome must be a project
// or a problem with a line inside the text, and every warning must say
// something at a line; a project read must write back to a text that reads
// as the same project, with nothing to warn of.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "project/ProjectReader.h"
#include "project/ProjectWriter.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const quil::ProjectRead read = quil::ReadProject(text);
    if (!read.project) {
        if (read.problem.message.empty() || read.problem.line < 1) __builtin_trap();
        return 0;
    }
    for (const quil::ProjectProblem& warning : read.warnings)
        if (warning.message.empty() || warning.line < 1) __builtin_trap();
    const quil::ProjectRead again = quil::ReadProject(quil::WriteProject(*read.project));
    if (!again.project || !(*again.project == *read.project) || !again.warnings.empty()) __builtin_trap();
    return 0;
}
