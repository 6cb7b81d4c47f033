/*
 * Answers dialog requests from queues filled beforehand, one queue per kind of dialog. A request
 * is recorded, then whileOpen runs if set, and then the front of the queue is taken; an empty
 * queue raises the unscripted count and gives a harmless answer.
 */
#include "support/ScriptedDialogs.h"

namespace quil {

namespace {

// The OK case leaves the switch and shares the return at the end.
int wayOut(MsgButtons buttons)
{
    switch (buttons) {
    case MsgButtons::YesNo:
        return AnswerNo;
    case MsgButtons::YesNoCancel:
        return AnswerCancel;
    case MsgButtons::OK:
        break;
    }
    return AnswerOK;
}

}  // namespace

int ScriptedDialogs::messageBox(QWidget*, const MessageRequest& request)
{
    messages_.push_back(request);
    // Runs after the recording and before the queue is read, so the callback can see this request
    // in messages() and can still queue its answer.
    if (whileOpen) {
        whileOpen();
    }
    if (answers_.empty()) {
        ++unscripted_;
        return wayOut(request.buttons);
    }
    const int answer = answers_.front();
    answers_.pop_front();
    return answer;
}

FileDialogResult ScriptedDialogs::fileDialog(const FileDialogRequest& request)
{
    fileRequests_.push_back(request);
    if (whileOpen) {
        whileOpen();
    }
    if (files_.empty()) {
        ++unscripted_;
        return {};
    }
    const FileDialogResult result = files_.front();
    files_.pop_front();
    return result;
}

std::optional<QColor> ScriptedDialogs::colourDialog(const ColourDialogRequest& request)
{
    colourRequests_.push_back(request);
    if (whileOpen) {
        whileOpen();
    }
    if (colours_.empty()) {
        ++unscripted_;
        return std::nullopt;
    }
    const std::optional<QColor> result = colours_.front();
    colours_.pop_front();
    return result;
}

void ScriptedDialogs::queueAnswer(int answer) { answers_.push_back(answer); }

void ScriptedDialogs::queueFile(const QString& path, int filterIndex)
{
    files_.push_back({path, filterIndex});
}

// Queues an empty result, which looks like the answer of an empty queue but does not count as
// unscripted.
void ScriptedDialogs::queueCancel() { files_.push_back({}); }

void ScriptedDialogs::queueColour(const QColor& colour) { colours_.push_back(colour); }

void ScriptedDialogs::queueColourCancel() { colours_.push_back(std::nullopt); }

void ScriptedDialogs::clearRecords()
{
    messages_.clear();
    fileRequests_.clear();
    colourRequests_.clear();
    unscripted_ = 0;
}

}  // namespace quil
