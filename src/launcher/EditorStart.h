#pragma once

namespace quil {

// The window program, installed beside this one as "quil-editor".
inline constexpr const char* kEditorProgram = "quil-editor";

// Replaces this process with the window program, given the same arguments
// (argv[0] too, so that it names itself as this program does). Returns only
// when it cannot be started, with the exit status after saying why.
int StartEditor(char* argv[]);

}  // namespace quil
