// The quil program: the headless commands run here, in a process that loads
// no toolkit library; everything else is the window program's.
#include "cli/CommandRunner.h"
#include "cli/CommandWords.h"
#include "launcher/EditorStart.h"

int main(int argc, char* argv[])
{
    if (argc > 1 && quil::IsCommandWord(argv[1])) return quil::RunCommandLineTool(argc, argv);
    return quil::StartEditor(argv);
}
