/*
 * Finds the folder of the running program and replaces the process with the window program from
 * that folder.
 */
#include "launcher/EditorStart.h"

#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <string>

namespace quil {

namespace {

// The folder this program's file is in, as the kernel knows it.
std::string OwnFolder()
{
    char path[PATH_MAX];
    // readlink adds no terminating zero, so the string is built from the returned length.
    const ssize_t length = ::readlink("/proc/self/exe", path, sizeof path - 1);
    if (length <= 0) return ".";
    const std::string self(path, static_cast<std::size_t>(length));
    const std::size_t slash = self.rfind('/');
    // "/usr/bin/quil" gives "/usr/bin"; "/quil" gives an empty folder, and the caller's slash
    // still makes "/quil-editor".
    return slash == std::string::npos ? "." : self.substr(0, slash);
}

}  // namespace

int StartEditor(char* argv[])
{
    const std::string editor = OwnFolder() + "/" + kEditorProgram;
    ::execv(editor.c_str(), argv);
    std::fprintf(stderr, "Cannot start the editor \"%s\": %s.\n", editor.c_str(), std::strerror(errno));
    return 1;
}

}  // namespace quil
