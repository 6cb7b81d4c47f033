#include "platform/ScrollBar.h"

#include <QHBoxLayout>
#include <QScrollBar>

namespace quil {

// The Qt bar runs from 0 up to -farEnd and holds the negated value, so that
// its thumb moves right or down while the value falls.
ScrollBar::ScrollBar(Qt::Orientation orientation, QWidget* parent)
    : QWidget(parent), bar_(new QScrollBar(orientation, this))
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(bar_);
    bar_->setRange(0, 0);
    bar_->setSingleStep(1);
    bar_->setPageStep(1);
    connect(bar_, &QScrollBar::valueChanged, this, &ScrollBar::changed);
}

int ScrollBar::value() const { return -bar_->value(); }

void ScrollBar::setValue(int value) { bar_->setValue(-value); }

int ScrollBar::farEnd() const { return -bar_->maximum(); }

void ScrollBar::setFarEnd(int farEnd) { bar_->setRange(0, farEnd < 0 ? -farEnd : 0); }

QScrollBar* ScrollBar::bar() const { return bar_; }

}  // namespace quil
