#pragma once

namespace quil {

// Ends the program at once: every window goes away, hidden ones included,
// without a question, and the event loop (nested ones too) returns.
void EndProgram();

}  // namespace quil
