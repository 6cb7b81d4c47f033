#include "platform/FittingBar.h"

#include "platform/FittingLabel.h"

#include <QEvent>
#include <QStatusBar>

#include <algorithm>

namespace quil {

namespace {

// The bar draws a note from its left margin to a little before the first
// part beside it.
constexpr int kNoteMargins = 16;

}  // namespace

FittingBar::FittingBar(QStatusBar& bar, QStringList leastNeededFirst)
    : QObject(&bar), bar_(bar), leastNeededFirst_(std::move(leastNeededFirst))
{
    bar.installEventFilter(this);
    connect(&bar, &QStatusBar::messageChanged, this, &FittingBar::fit);
}

bool FittingBar::eventFilter(QObject* watched, QEvent* event)
{
    // A part added, shown, hidden or given other forms asks the bar for a
    // new layout; so does the bar's own new width.
    if (watched == &bar_ && (event->type() == QEvent::LayoutRequest || event->type() == QEvent::Resize)) fit();
    return QObject::eventFilter(watched, event);
}

QList<FittingLabel*> FittingBar::shownByNeed() const
{
    QList<FittingLabel*> shown;
    for (FittingLabel* part : bar_.findChildren<FittingLabel*>()) {
        connect(part, &FittingLabel::formsChanged, this, &FittingBar::fit, Qt::UniqueConnection);
        if (part->isVisibleTo(&bar_)) shown << part;
    }
    const auto need = [this](const FittingLabel* part) {
        const qsizetype rank = leastNeededFirst_.indexOf(part->objectName());
        return rank < 0 ? leastNeededFirst_.size() : rank;
    };
    std::stable_sort(shown.begin(), shown.end(),
                     [&need](const FittingLabel* a, const FittingLabel* b) { return need(a) < need(b); });
    return shown;
}

// The bar's width less what its layout needs beside the parts, and less the
// note it shows.
int FittingBar::room(const QList<FittingLabel*>& shown) const
{
    int besideParts = bar_.minimumSizeHint().width();
    for (const FittingLabel* part : shown) besideParts -= part->minimumSizeHint().width();
    const QString note = bar_.currentMessage();
    const int noteWidth = note.isEmpty() ? 0 : bar_.fontMetrics().horizontalAdvance(note) + kNoteMargins;
    return bar_.width() - besideParts - noteWidth;
}

void FittingBar::fit()
{
    const QList<FittingLabel*> shown = shownByNeed();
    const int room = this->room(shown);
    std::vector<int> forms(shown.size(), 0);
    int needed = 0;
    for (const FittingLabel* part : shown) needed += part->widthOf(0);
    for (qsizetype k = 0; k < shown.size() && needed > room; ++k) {
        const FittingLabel& part = *shown[k];
        while (needed > room && forms[k] + 1 < part.forms().size()) {
            needed -= part.widthOf(forms[k]) - part.widthOf(forms[k] + 1);
            ++forms[k];
        }
    }
    for (qsizetype k = 0; k < shown.size(); ++k) shown[k]->allot(forms[k]);
}

}  // namespace quil
