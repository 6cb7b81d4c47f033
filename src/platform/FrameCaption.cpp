#include "platform/FrameCaption.h"

#include <QGroupBox>
#include <QStyle>
#include <QStyleOptionGroupBox>

namespace quil {

namespace {

QRect CaptionLine(const QGroupBox& frame)
{
    QStyleOptionGroupBox option;
    option.initFrom(&frame);
    option.text = frame.title();
    option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    const QRect label = frame.style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, &frame);
    return QRect(0, 0, frame.width(), label.bottom() + 1);
}

}  // namespace

void SetFrameCaption(QGroupBox& frame, const QString& caption)
{
    if (frame.title() == caption)
        return;
    const QRect before = CaptionLine(frame);
    const bool wasHeld = frame.testAttribute(Qt::WA_UpdatesDisabled);
    frame.setAttribute(Qt::WA_UpdatesDisabled, true);
    frame.setTitle(caption);
    frame.setAttribute(Qt::WA_UpdatesDisabled, wasHeld);
    frame.update(before | CaptionLine(frame));
}

}  // namespace quil
