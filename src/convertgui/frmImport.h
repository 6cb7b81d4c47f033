#pragma once

#include "convert/ImportOptions.h"
#include "convert/ImportResult.h"
#include "convert/SourcePicture.h"

#include <QDialog>

#include <cstdint>
#include <optional>

class QCheckBox;
class QComboBox;
class QDialogButtonBox;
class QLabel;
class QPushButton;
class QSpinBox;

namespace quil {

// The options of turning a picture into a tile set, a map and a palette.
// Every change converts the picture again, so the counts (or the reason it
// cannot be converted) are shown before anything is written; OK is only
// enabled while the conversion succeeds.
class frmImport : public QDialog {
    Q_OBJECT
public:
    frmImport(SourcePicture picture, QWidget* owner);

    ImportOptions options() const;
    // The conversion with the options as shown now.
    const ImportOutcome& outcome() const { return outcome_; }
    // The colour the transparent pixels have, 0xRRGGBB.
    std::uint32_t transparentColour() const;

    QComboBox* cmbMode = nullptr;
    QCheckBox* chkMergeIdentical = nullptr;
    QCheckBox* chkMergeFlipped = nullptr;
    QPushButton* cmdTransparent = nullptr;
    QCheckBox* chkEmptyTile = nullptr;
    QSpinBox* txtTileSetWidth = nullptr;
    QLabel* lblCounts = nullptr;
    QDialogButtonBox* cmdButtons = nullptr;

private:
    void convert();
    void showTransparent();
    void cmdTransparent_Click();

    SourcePicture picture_;
    std::optional<std::uint32_t> transparent_;  // chosen; else the picture's default
    ImportOutcome outcome_;
};

}  // namespace quil
