#pragma once

#include <string>

namespace quil {

// How the PNG library tells the user something (a modal message box with an
// OK button and no icon). The library itself never shows anything; the editor
// connects this to its message box seam.
class MessageReporter {
public:
    virtual ~MessageReporter() = default;
    virtual void showMessage(const std::string& text, const std::string& title) = 0;
};

}  // namespace quil
