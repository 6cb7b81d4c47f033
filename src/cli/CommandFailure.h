#pragma once

#include <QString>

namespace quil {

// Thrown by a command's steps to stop it with a message for standard
// error; nothing has been written when it is thrown.
struct CommandFailure {
    QString message;
};

}  // namespace quil
