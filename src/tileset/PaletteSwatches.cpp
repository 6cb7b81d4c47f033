#include "tileset/PaletteSwatches.h"

#include "app/frmMain.h"
#include "palette/ConsolePalette.h"

#include <QComboBox>
#include <QIcon>
#include <QPainter>
#include <QPixmap>

namespace quil {

namespace {

constexpr int kSwatchColourWidth = 3;
constexpr int kSwatchHeight = 10;
const QSize kSwatchSize(kBankColours * kSwatchColourWidth, kSwatchHeight);

QIcon Swatch(const ConsolePalette& palette, int bank)
{
    QPixmap swatch(kSwatchSize);
    QPainter painter(&swatch);
    for (int i = 0; i < kBankColours; ++i) {
        painter.fillRect(i * kSwatchColourWidth, 0, kSwatchColourWidth, kSwatchHeight,
                         QColor::fromRgb(palette[bank * kBankColours + i]));
    }
    return QIcon(swatch);
}

}  // namespace

void ShowPaletteSwatches(frmMain& form, const ConsolePalette& palette)
{
    form.cmbPal->setIconSize(kSwatchSize);
    for (int bank = 0; bank < form.cmbPal->count(); ++bank) {
        form.cmbPal->setItemIcon(bank, Swatch(palette, bank));
    }
}

void HidePaletteSwatches(frmMain& form)
{
    for (int bank = 0; bank < form.cmbPal->count(); ++bank) {
        form.cmbPal->setItemIcon(bank, QIcon());
    }
    // An invalid size gives the style's own icon size back.
    form.cmbPal->setIconSize(QSize());
}

}  // namespace quil
