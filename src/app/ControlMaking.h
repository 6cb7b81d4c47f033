#pragma once

#include <QFont>
#include <QRect>
#include <QString>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QWidget;

namespace quil {

class TextBox;

// The fonts of the main window: the toolkit's own family at a small size;
// frames bold; check boxes and the small buttons smaller still.
struct WindowFonts {
    QFont normal;
    QFont bold;
    QFont small;
    QFont smallBold;
};
const WindowFonts& MainWindowFonts();

// The objectName of an element of a control array: "cmdShiftTM(2)".
QString IndexedName(const char* name, int index);
// A palette's caption: the prefix, the palette's hexadecimal digit, then its
// number counted from 1 ("Pal " gives "Pal A [11]" for palette 10).
QString PaletteCaption(const char* prefix, int palette);

// Small factories for the main window's controls: each one names the
// control (objectName), places it at the given rectangle of its parent and
// gives it its font. Every control starts disabled, as the window's do.
QGroupBox* MakeFrame(QWidget* parent, const QString& name, const QString& caption, const QRect& place);
QWidget* MakeContainer(QWidget* parent, const QString& name, const QRect& place);
QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& text, const QRect& place,
                  Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter);
QPushButton* MakeButton(QWidget* parent, const QString& name, const QString& caption,
                        const QRect& place, const QFont& font, const QString& toolTip = {});
QCheckBox* MakeCheckBox(QWidget* parent, const QString& name, const QString& caption,
                        const QRect& place, const QString& toolTip = {});
TextBox* MakeTextBox(QWidget* parent, const QString& name, const QString& text, const QRect& place,
                     int maxLength, Qt::Alignment alignment, const QString& toolTip = {});

}  // namespace quil
