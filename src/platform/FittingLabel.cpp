#include "platform/FittingLabel.h"

#include <QResizeEvent>

namespace quil {

FittingLabel::FittingLabel(QWidget* parent) : QLabel(parent) {}

void FittingLabel::setForms(const QStringList& forms)
{
    if (forms == forms_) return;
    forms_ = forms;
    setToolTip(fullText());
    setText(fullText());
    updateGeometry();
    // Once the bar has laid out the new size, which it does after this.
    QMetaObject::invokeMethod(this, [this] { fit(); }, Qt::QueuedConnection);
}

const QString& FittingLabel::fullText() const
{
    static const QString kNone;
    return forms_.isEmpty() ? kNone : forms_.first();
}

QSize FittingLabel::sizeOf(const QString& text) const
{
    const QMargins margins = contentsMargins();
    return {fontMetrics().horizontalAdvance(text) + margins.left() + margins.right() + 2 * margin(),
            QLabel::sizeHint().height()};
}

void FittingLabel::setYielding(bool yielding)
{
    if (yielding == yielding_) return;
    yielding_ = yielding;
    updateGeometry();
}

QSize FittingLabel::fullSizeHint() const { return sizeOf(fullText()); }

QSize FittingLabel::sizeHint() const { return yielding_ ? minimumSizeHint() : fullSizeHint(); }

QSize FittingLabel::minimumSizeHint() const { return sizeOf(forms_.isEmpty() ? QString() : forms_.last()); }

void FittingLabel::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    fit();
}

void FittingLabel::fit()
{
    const int room = contentsRect().width() - 2 * margin();
    QString shown = forms_.isEmpty() ? QString() : forms_.last();
    for (const QString& form : forms_) {
        if (fontMetrics().horizontalAdvance(form) <= room) {
            shown = form;
            break;
        }
    }
    if (shown != text()) setText(shown);
}

}  // namespace quil
