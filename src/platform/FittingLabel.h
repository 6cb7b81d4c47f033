#pragma once

#include <QLabel>
#include <QStringList>

namespace quil {

// A label of a bar with little room: given the forms of its text, the full
// one first and each shorter than the one before, it shows the longest that
// fits its width and never a cut one; the full text is its tool tip. It asks
// the layout for the room of the form the bar allots it (see FittingBar),
// and the layout may squeeze it down to its shortest form, which may be
// empty.
class FittingLabel : public QLabel {
    Q_OBJECT
public:
    explicit FittingLabel(QWidget* parent = nullptr);

    void setForms(const QStringList& forms);
    const QStringList& forms() const { return forms_; }
    const QString& fullText() const;
    // The form, by its place in forms(), whose room the label asks for.
    void allot(int form);
    int allotted() const { return allotted_; }
    // The room a form needs.
    int widthOf(int form) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void formsChanged();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QSize sizeOf(const QString& text) const;
    QString formAt(int form) const;
    void fit();

    QStringList forms_;
    int allotted_ = 0;
};

}  // namespace quil
