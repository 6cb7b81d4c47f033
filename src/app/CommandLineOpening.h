#pragma once

namespace quil {

class frmMain;
struct CommandLine;

// What a command line of the Run kind asks the window for: its colour mode
// first, so that the map is read with that mode's entries, then its files.
void OpenCommandLine(frmMain& form, const CommandLine& line);

}  // namespace quil
