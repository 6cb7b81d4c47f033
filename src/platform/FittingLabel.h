#pragma once

#include <QLabel>
#include <QStringList>

namespace quil {

// A label of a bar with little room: given the forms of its text, the full
// one first and each shorter than the one before, it shows the longest that
// fits its width and never a cut one; the full text is its tool tip. The
// layout may squeeze it down to its shortest form, which may be empty.
class FittingLabel : public QLabel {
    Q_OBJECT
public:
    explicit FittingLabel(QWidget* parent = nullptr);

    void setForms(const QStringList& forms);
    const QString& fullText() const;
    // While yielding, the label asks the layout for no more room than its
    // shortest form needs, leaving the rest to a note beside it.
    void setYielding(bool yielding);

    // The room the full text needs, yielding or not.
    QSize fullSizeHint() const;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QSize sizeOf(const QString& text) const;
    void fit();

    QStringList forms_;
    bool yielding_ = false;
};

}  // namespace quil
