#pragma once

#include <QObject>
#include <QStringList>

class QStatusBar;

namespace quil {

class FittingLabel;

// Shares a status bar's width among its FittingLabels, whichever part of
// the window added them: each asks for its full text's room while all fit;
// where they do not, the least needed part shortens first, form by form,
// then the next. A note shown in the bar takes its room first.
class FittingBar : public QObject {
    Q_OBJECT
public:
    // Parts are named by object name, the least needed first; parts not
    // named shorten last.
    FittingBar(QStatusBar& bar, QStringList leastNeededFirst);

    void fit();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int room(const QList<FittingLabel*>& shown) const;
    QList<FittingLabel*> shownByNeed() const;

    QStatusBar& bar_;
    QStringList leastNeededFirst_;
};

}  // namespace quil
