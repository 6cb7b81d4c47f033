#pragma once

namespace quil {

// The toolkit's start-up step: names the application and picks the style
// every control is drawn in. It cannot fail.
void InitCommonControls();

// Start-up: initialises the controls, shows the main window and runs until
// the program ends. Returns the process exit code.
int Main(int argc, char* argv[]);

}  // namespace quil
