#pragma once

#include <QWidget>

class QLabel;

namespace quil {

class frmMain;

// The About window. The main window disables itself while it is open; the
// user closing it (close box, Alt+F4) enables the main window again. It
// deletes itself when closed.
class frmAbout : public QWidget {
    Q_OBJECT
public:
    explicit frmAbout(frmMain& mainWindow);

    QLabel* lblInfo = nullptr;

    // The seven lines shown.
    static QString InfoText();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    frmMain& mainWindow_;
};

}  // namespace quil
