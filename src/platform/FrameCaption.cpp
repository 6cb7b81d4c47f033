#include "platform/FrameCaption.h"

#include <QGroupBox>

#include <algorithm>

namespace quil {

namespace {

// Everything above the frame's first control: the caption and the frame's
// top line. Measuring the caption's text instead would cost more than the
// repaint it saves.
QRect CaptionLine(const QGroupBox& frame)
{
    int top = frame.height();
    for (const QWidget* control : frame.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (control->isVisible())
            top = std::min(top, control->y());
    }
    return QRect(0, 0, frame.width(), top);
}

}  // namespace

void SetFrameCaption(QGroupBox& frame, const QString& caption)
{
    if (frame.title() == caption)
        return;
    const bool wasHeld = frame.testAttribute(Qt::WA_UpdatesDisabled);
    frame.setAttribute(Qt::WA_UpdatesDisabled, true);
    frame.setTitle(caption);
    frame.setAttribute(Qt::WA_UpdatesDisabled, wasHeld);
    frame.update(CaptionLine(frame));
}

}  // namespace quil
