#include "tileset/PaletteSwatches.h"

#include "palette/ConsolePalette.h"
#include "window/WindowControls.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QScrollBar>
#include <QStyledItemDelegate>

namespace quil {

namespace {

constexpr int kSwatchColourWidth = 3;
constexpr int kSwatchHeight = 10;
const QSize kSwatchSize(kBankColours * kSwatchColourWidth, kSwatchHeight);
constexpr const char* kPlainDelegate = "plainDelegate";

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

// The list's own delegate draws its entries like menu items, with the
// closed list's icon size; the swatches need the open list's own.
void UseSwatchDelegate(QComboBox& list)
{
    if (list.property(kPlainDelegate).isValid()) return;
    list.setProperty(kPlainDelegate, QVariant::fromValue<QObject*>(list.itemDelegate()));
    list.setItemDelegate(new QStyledItemDelegate(&list));
}

void UsePlainDelegate(QComboBox& list)
{
    const QVariant plain = list.property(kPlainDelegate);
    if (!plain.isValid()) return;
    QAbstractItemDelegate* swatches = list.itemDelegate();
    list.setItemDelegate(qobject_cast<QAbstractItemDelegate*>(plain.value<QObject*>()));
    list.setProperty(kPlainDelegate, QVariant());
    delete swatches;
}

}  // namespace

// The swatches show in the open list, which is made wide enough for them
// and the texts; the closed list has no room beside its text, so it draws
// no icon there.
void ShowPaletteSwatches(WindowControls& controls, const ConsolePalette& palette)
{
    QComboBox& list = *controls.cmbPal;
    UseSwatchDelegate(list);
    list.setIconSize(QSize(0, 0));
    list.view()->setIconSize(kSwatchSize);
    for (int bank = 0; bank < list.count(); ++bank) {
        list.setItemIcon(bank, Swatch(palette, bank));
    }
    list.view()->setMinimumWidth(list.view()->sizeHintForColumn(0) + list.view()->verticalScrollBar()->sizeHint().width());
}

void HidePaletteSwatches(WindowControls& controls)
{
    QComboBox& list = *controls.cmbPal;
    for (int bank = 0; bank < list.count(); ++bank) {
        list.setItemIcon(bank, QIcon());
    }
    UsePlainDelegate(list);
    list.view()->setMinimumWidth(0);
    // An invalid size gives the style's own icon size back.
    list.setIconSize(QSize());
}

}  // namespace quil
