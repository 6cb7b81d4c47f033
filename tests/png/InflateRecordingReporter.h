#pragma once

#include <string>
#include <vector>

#include "png/MessageReporter.h"

namespace quil::test {

// Keeps every message as "title: text".
class InflateRecordingReporter : public MessageReporter {
public:
    void showMessage(const std::string& text, const std::string& title) override
    {
        messages.push_back(title + ": " + text);
    }
    std::vector<std::string> messages;
};

}  // namespace quil::test
