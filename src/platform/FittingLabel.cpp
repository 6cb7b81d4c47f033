/*
 * A label that holds one text in several forms, fullest first, and shows the first that fits. The
 * form allotted from outside sets the size hint and the last form the minimum size, while each
 * resize picks the text anew by the width really given. The text on show can therefore differ from
 * the allotted form.
 */
#include "platform/FittingLabel.h"

#include <QResizeEvent>

#include <algorithm>

namespace quil {

FittingLabel::FittingLabel(QWidget* parent) : QLabel(parent) {}

void FittingLabel::setForms(const QStringList& forms)
{
    if (forms == forms_) return;
    forms_ = forms;
    // A shorter list may leave the old index past its end: an allotted 2 becomes 1 with two forms,
    // and 0 with one or none.
    allotted_ = std::clamp(allotted_, 0, std::max(0, static_cast<int>(forms_.size()) - 1));
    setToolTip(fullText());
    setText(formAt(allotted_));
    updateGeometry();
    emit formsChanged();
    // Once the bar has laid out the new size, which it does after this.
    QMetaObject::invokeMethod(this, [this] { fit(); }, Qt::QueuedConnection);
}

const QString& FittingLabel::fullText() const
{
    static const QString kNone;
    return forms_.isEmpty() ? kNone : forms_.first();
}

void FittingLabel::allot(int form)
{
    if (form == allotted_) return;
    allotted_ = form;
    setText(formAt(allotted_));
    updateGeometry();
}

int FittingLabel::widthOf(int form) const { return sizeOf(formAt(form)).width(); }

// QList's value() gives an empty string for an index out of range, so an empty list needs no check
// here.
QString FittingLabel::formAt(int form) const { return forms_.value(form); }

QSize FittingLabel::sizeOf(const QString& text) const
{
    const QMargins margins = contentsMargins();
    return {fontMetrics().horizontalAdvance(text) + margins.left() + margins.right() + 2 * margin(),
            QLabel::sizeHint().height()};
}

QSize FittingLabel::sizeHint() const { return sizeOf(formAt(allotted_)); }

QSize FittingLabel::minimumSizeHint() const { return sizeOf(forms_.isEmpty() ? QString() : forms_.last()); }

void FittingLabel::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    fit();
}

void FittingLabel::fit()
{
    const int room = contentsRect().width() - 2 * margin();
    // Stays the choice when not even the shortest form fits.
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
