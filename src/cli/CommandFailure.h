#pragma once

#include <string>

namespace quil {

// Thrown by a command's steps to stop it with a message for standard
// error; nothing has been written when it is thrown.
struct CommandFailure {
    std::string message;
};

}  // namespace quil
