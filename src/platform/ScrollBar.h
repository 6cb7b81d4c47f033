#pragma once

#include <QWidget>

class QScrollBar;

namespace quil {

// A scroll bar whose value runs from 0 down to a negative far end: the thumb
// moves right (or down) as the value falls. One arrow or page step is 1.
// changed() fires on every change of the value, from the user or from code;
// narrowing the range brings the value into it and fires changed().
class ScrollBar : public QWidget {
    Q_OBJECT
public:
    explicit ScrollBar(Qt::Orientation orientation, QWidget* parent = nullptr);

    int value() const;
    void setValue(int value);      // kept within farEnd..0
    int farEnd() const;            // 0 or negative
    void setFarEnd(int farEnd);    // the range becomes farEnd..0 (a positive farEnd counts as 0)

    QScrollBar* bar() const;       // the Qt control inside, for tests

signals:
    void changed();

private:
    QScrollBar* bar_;
};

}  // namespace quil
