#pragma once

#include <QFileDialog>

namespace quil {

// Qt's save dialog, which also refuses a name no file can be created under:
// one in a folder that does not exist, or one longer than the file system
// holds. It says why and stays open, as the open dialog does for a missing
// file.
class SaveFileDialog : public QFileDialog {
    Q_OBJECT

public:
    SaveFileDialog(QWidget* owner, const QString& title, const QString& directory);

    void accept() override;

private:
    // Qt disables the Save button for an over-long name without a word;
    // it stays enabled, so that the refusal can say why.
    void keepSaveButtonEnabled();
};

}  // namespace quil
