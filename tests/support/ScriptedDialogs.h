#pragma once

#include "platform/Dialogs.h"

#include <QString>

#include <deque>
#include <functional>
#include <vector>

namespace quil {

// Dialogs for tests: records every message box and file dialog request and
// answers from scripted queues, in order.
//
//   dialogs.queueAnswer(AnswerYes);           // the next message box says Yes
//   dialogs.queueFile("/tmp/map.raw");        // the next file dialog picks it
//   dialogs.queueCancel();                    // the next file dialog is cancelled
//   dialogs.queueColour(QColor(255, 0, 0));   // the next colour dialog picks red
//   dialogs.queueColourCancel();              // the next colour dialog is cancelled
//   ... run the handler ...
//   ASSERT_EQ(dialogs.messages().size(), 1u);
//   EXPECT_EQ(dialogs.messages()[0].title, "WARNING");
//
// Unscripted requests are recorded too and get the box's way out: OK for an
// OK box, No for Yes/No, Cancel for Yes/No/Cancel; a file or colour dialog
// is cancelled. So "no message was shown" is messages().empty(), and
// unscriptedCount() tells how many requests found their queue empty.
class ScriptedDialogs : public Dialogs {
public:
    int messageBox(QWidget* owner, const MessageRequest& request) override;
    FileDialogResult fileDialog(const FileDialogRequest& request) override;
    std::optional<QColor> colourDialog(const ColourDialogRequest& request) override;

    void queueAnswer(int answer);
    void queueFile(const QString& path, int filterIndex = 1);
    void queueCancel();
    void queueColour(const QColor& colour);
    void queueColourCancel();

    const std::vector<MessageRequest>& messages() const { return messages_; }
    const std::vector<FileDialogRequest>& fileRequests() const { return fileRequests_; }
    const std::vector<ColourDialogRequest>& colourRequests() const { return colourRequests_; }
    int unscriptedCount() const { return unscripted_; }
    // Forgets what was recorded (the queues stay).
    void clearRecords();

    // Runs while a dialog is "open", before it answers: lets a test look at
    // the window in the middle of a command.
    std::function<void()> whileOpen;

private:
    std::deque<int> answers_;
    std::deque<FileDialogResult> files_;
    std::deque<std::optional<QColor>> colours_;
    std::vector<ColourDialogRequest> colourRequests_;
    std::vector<MessageRequest> messages_;
    std::vector<FileDialogRequest> fileRequests_;
    int unscripted_ = 0;
};

}  // namespace quil
