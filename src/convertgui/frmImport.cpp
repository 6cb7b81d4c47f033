/*
 * Lets the user set how a picture becomes a tile set and map, with the result of those settings
 * shown live. Each change of a control runs convert(), which collects the settings through
 * options(), converts the whole picture and keeps the result in outcome_. The label and the OK
 * button are set from that outcome, so the caller can take it from the closed dialog without
 * converting again.
 */
#include "convertgui/frmImport.h"

#include "convert/Counted.h"

#include "convert/ImageImport.h"
#include "convert/ImportModes.h"
#include "platform/Dialogs.h"
#include "tilemap/bytes/MapFileFormat.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace quil {

namespace {

// The map files the editor opens hold at most this many entries.
constexpr int kMostMapCells = static_cast<int>(k8BppLengthBounds.largest);
// 1024 pixels across.
constexpr int kMostTileSetWidth = 128;

// Hides the function of the same name in the enclosing namespace. The quil:: prefix is needed,
// since a plain call would find this one itself.
QString Counted(int count, const char* thing) { return QString::fromStdString(quil::Counted(count, thing)); }

QString CountsText(const ImportResult& result)
{
    // The bank text brings its own comma, so %5 can follow the bracket directly and vanish for
    // modes without banks.
    const QString banks =
        Traits(result.mode).banks ? QStringLiteral(", ") + Counted(result.counts.banks, "bank") : QString();
    return QStringLiteral("%1 x %2 cells: %3 (%4 merged)%5, %6.")
        .arg(result.mapWidthCells)
        .arg(result.mapHeightCells)
        .arg(Counted(result.counts.tiles, "tile"), Counted(result.counts.merged, "cell"),
             banks, Counted(result.counts.colours, "colour"));
}

QCheckBox* makeCheckBox(QWidget* parent, const char* name, const QString& caption)
{
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(QLatin1String(name));
    box->setChecked(true);
    return box;
}

}  // namespace

frmImport::frmImport(SourcePicture picture, QWidget* owner) : QDialog(owner), picture_(std::move(picture))
{
    setObjectName(QStringLiteral("frmImport"));
    setWindowTitle(QStringLiteral("Import Image"));

    cmbMode = new QComboBox(this);
    cmbMode->setObjectName(QStringLiteral("cmbMode"));
    // The entries follow the order of kImportModes, because options() uses the current index to
    // look the mode up there.
    for (const ImportMode& mode : kImportModes)
        cmbMode->addItem(QString::fromUtf8(Traits(mode.mode).title.data(),
                                           static_cast<qsizetype>(Traits(mode.mode).title.size())));
    chkMergeIdentical = makeCheckBox(this, "chkMergeIdentical", QStringLiteral("Merge &identical tiles"));
    chkMergeFlipped = makeCheckBox(this, "chkMergeFlipped", QStringLiteral("Merge &flipped tiles"));
    cmdTransparent = new QPushButton(this);
    cmdTransparent->setObjectName(QStringLiteral("cmdTransparent"));
    chkEmptyTile = makeCheckBox(this, "chkEmptyTile", QStringLiteral("Start with an &empty tile"));
    txtTileSetWidth = new QSpinBox(this);
    txtTileSetWidth->setObjectName(QStringLiteral("txtTileSetWidth"));
    // The range has to come before the value: a spin box cuts a value to its present range, which
    // by default ends at 99.
    txtTileSetWidth->setRange(1, kMostTileSetWidth);
    txtTileSetWidth->setValue(ImportOptions{}.tileSetWidthTiles);
    lblCounts = new QLabel(this);
    lblCounts->setObjectName(QStringLiteral("lblCounts"));
    lblCounts->setWordWrap(true);
    cmdButtons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    cmdButtons->setObjectName(QStringLiteral("cmdButtons"));

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Colour &mode:"), cmbMode);
    form->addRow(chkMergeIdentical);
    form->addRow(chkMergeFlipped);
    form->addRow(QStringLiteral("&Transparent colour:"), cmdTransparent);
    form->addRow(chkEmptyTile);
    form->addRow(QStringLiteral("TileSet &width (tiles):"), txtTileSetWidth);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(lblCounts);
    layout->addWidget(cmdButtons);

    // Connected after all controls exist and hold their first values. Adding the first mode
    // already changes the combo box's index, and convert() would then run while the label and
    // buttons are still null.
    connect(cmbMode, &QComboBox::currentIndexChanged, this, &frmImport::convert);
    for (QCheckBox* box : {chkMergeIdentical, chkMergeFlipped, chkEmptyTile})
        connect(box, &QCheckBox::toggled, this, &frmImport::convert);
    connect(txtTileSetWidth, &QSpinBox::valueChanged, this, &frmImport::convert);
    connect(cmdTransparent, &QPushButton::clicked, this, &frmImport::cmdTransparent_Click);
    connect(cmdButtons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(cmdButtons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    showTransparent();
    // No signal has reached convert() so far, so this call fills in the first outcome, the counts
    // and the state of OK.
    convert();
}

ImportOptions frmImport::options() const
{
    ImportOptions options;
    // A combo box without a selection reports -1, which is treated as the first mode.
    options.mode = kImportModes[std::max(0, cmbMode->currentIndex())].mode;
    options.mergeIdentical = chkMergeIdentical->isChecked();
    // The tick counts only where the mode can flip tiles. The disabled box keeps its tick, so the
    // choice is back when the user returns to a mode with flips.
    options.mergeFlipped = chkMergeFlipped->isChecked() && Traits(options.mode).flips;
    // Stays empty until the user picks a colour, which leaves the default to the conversion.
    options.transparent = transparent_;
    options.startWithEmptyTile = chkEmptyTile->isChecked();
    options.tileSetWidthTiles = txtTileSetWidth->value();
    return options;
}

std::uint32_t frmImport::transparentColour() const
{
    // A picked colour wins, then entry 0 of an indexed picture's colour table, then the first
    // pixel. The mask drops the alpha byte, so 0xff2040ff becomes 0x2040ff; a picture with neither
    // gives black.
    if (transparent_) return *transparent_;
    if (picture_.indexed())
        return picture_.colourTable.empty() ? 0u : picture_.colourTable[0] & 0xffffffu;
    return picture_.pixels.empty() ? 0u : picture_.pixels[0] & 0xffffffu;
}

void frmImport::convert()
{
    const ImportOptions chosen = options();
    // Enabling or disabling a box doesn't emit toggled, so this can't start convert() again.
    chkMergeFlipped->setEnabled(Traits(chosen.mode).flips);
    outcome_ = ImportImage(picture_, chosen);
    const int cells = outcome_.result.mapWidthCells * outcome_.result.mapHeightCells;
    // A map too large for the editor gets a refusal written into its otherwise good outcome, so
    // the label and OK below treat it like a picture that couldn't be converted. Exactly
    // kMostMapCells cells still pass.
    if (outcome_.ok() && cells > kMostMapCells)
        outcome_.refusal = QStringLiteral("The map has %1 cells; the editor holds at most %2.")
                               .arg(cells)
                               .arg(kMostMapCells)
                               .toStdString();
    lblCounts->setText(outcome_.ok() ? CountsText(outcome_.result) : QString::fromStdString(*outcome_.refusal));
    cmdButtons->button(QDialogButtonBox::Ok)->setEnabled(outcome_.ok());
}

void frmImport::showTransparent()
{
    // fromRgb ignores the missing alpha byte and makes the colour opaque, so the swatch is
    // visible.
    const QColor colour = QColor::fromRgb(transparentColour());
    QPixmap swatch(16, 16);
    swatch.fill(colour);
    cmdTransparent->setIcon(swatch);
    cmdTransparent->setText(colour.name(QColor::HexRgb).toUpper());
}

void frmImport::cmdTransparent_Click()
{
    const std::optional<QColor> chosen = dialogs().colourDialog(
        {this, QStringLiteral("Transparent Colour"), QColor::fromRgb(transparentColour())});
    if (!chosen) return;
    // rgb() carries an alpha of 0xff, which is cut off to match the 0xRRGGBB form of the defaults.
    transparent_ = chosen->rgb() & 0xffffffu;
    // The button has no value signal to react to, so the swatch and the conversion are both
    // brought up to date by hand.
    showTransparent();
    convert();
}

}  // namespace quil
