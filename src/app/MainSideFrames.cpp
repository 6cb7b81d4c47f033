/*
 * Builds three framed groups of controls: block settings, map size and save settings. Each builder
 * makes a frame, a container inside it, then the controls inside that, so positions are fixed
 * pixels counted from the direct parent. The widgets go into fields of the EditorWindow, through
 * which other code can reach them. No signals are connected here, and no builder uses another's
 * widgets, so they can run in any order.
 */
#include "app/MainSideFrames.h"

#include "app/ControlMaking.h"
#include "window/EditorWindow.h"
#include "platform/PictureArea.h"
#include "platform/TextBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace quil {

namespace {

// One list item for each value of the four palette bits at the top of a map entry, 0 to 15.
constexpr int PaletteCount = 16;
constexpr int PreviewSide = 48;

// The area starts disabled, so it takes no mouse or keyboard input until other code enables it.
PictureArea* makePicture(QWidget* parent, const QString& name, const QRect& place)
{
    auto* picture = new PictureArea(parent);
    picture->setObjectName(name);
    picture->move(place.topLeft());
    picture->setPictureSize(place.width(), place.height());
    picture->setEnabled(false);
    return picture;
}

// Centres the preview in the container, which must already have its final width. For a width of
// 110, left is (110 - 48) / 2 - 2 = 29; the picture inside the border then covers x 31 to 78.
void buildPreview(EditorWindow& form, QWidget* container)
{
    constexpr int border = 2;
    const int left = (container->width() - PreviewSide) / 2 - border;
    auto* frame = new QFrame(container);
    frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    frame->setLineWidth(border);
    frame->setGeometry(left, 16, PreviewSide + 2 * border, PreviewSide + 2 * border);
    form.picBig = makePicture(frame, QStringLiteral("picBig"),
                              QRect(border, border, PreviewSide, PreviewSide));

    // Belongs to the container, not the frame, and as the later sibling would lie above it. Hidden
    // explicitly, or it would appear together with its window.
    form.picSelected = makePicture(container, QStringLiteral("picSelected"),
                                   QRect(left, 16, 10, 10));
    form.picSelected->setVisible(false);
}

}  // namespace

void BuildBlockInfoFrame(EditorWindow& form, QWidget* pane)
{
    form.frmBlockInfo = MakeFrame(pane, QStringLiteral("frmBlockInfo"),
                                  QStringLiteral("Block Settings"), QRect(268, 14, 118, 190));
    form.frpicBlockInfo = MakeContainer(form.frmBlockInfo, QStringLiteral("frpicBlockInfo"),
                                        QRect(4, 18, 110, 166));
    QWidget* box = form.frpicBlockInfo;
    const int width = box->width();
    form.lblSelectedTile = MakeLabel(box, QStringLiteral("lblSelectedTile"),
                                     QStringLiteral("Selected Tile:"), QRect(0, 0, width, 14),
                                     Qt::AlignCenter);
    buildPreview(form, box);
    form.lblTileNr = MakeLabel(box, QStringLiteral("lblTileNr"), QStringLiteral("No. 000"),
                               QRect(0, 72, width, 14), Qt::AlignCenter);
    form.chkFlipH = MakeCheckBox(box, QStringLiteral("chkFlipH"), QStringLiteral("Flip Horizontal"),
                                 QRect(6, 90, width - 8, 18),
                                 QStringLiteral("Flips the tile horizontal"));
    form.chkFlipV = MakeCheckBox(box, QStringLiteral("chkFlipV"), QStringLiteral("Flip Vertical"),
                                 QRect(6, 108, width - 8, 18),
                                 QStringLiteral("Flips the tile vertical"));

    form.cmbPal = new QComboBox(box);
    form.cmbPal->setObjectName(QStringLiteral("cmbPal"));
    form.cmbPal->setGeometry(6, 136, width - 12, 22);
    form.cmbPal->setFont(MainWindowFonts().normal);
    for (int palette = 0; palette < PaletteCount; ++palette) {
        form.cmbPal->addItem(PaletteCaption("Pal ", palette));
    }
    // Adding the first item to an empty combo box makes it current, so the choice is cleared after
    // the loop and the list starts with no palette chosen.
    form.cmbPal->setCurrentIndex(-1);
    form.cmbPal->setEnabled(false);
}

// Offers the size in two ways, stepped by buttons or typed into text boxes, in two containers that
// share one area. The caption's 30 and 20 are also the boxes' starting texts, so change them
// together.
void BuildSizeFrame(EditorWindow& form, QWidget* pane)
{
    const WindowFonts& fonts = MainWindowFonts();
    form.frmSize = MakeFrame(pane, QStringLiteral("frmSize"), QStringLiteral("TileMap (30, 20)"),
                             QRect(396, 0, 180, 108));
    form.frpicSize = MakeContainer(form.frmSize, QStringLiteral("frpicSize"), QRect(4, 18, 172, 86));

    form.picChangeSize = MakeContainer(form.frpicSize, QStringLiteral("picChangeSize"),
                                       QRect(0, 0, 172, 52));
    QWidget* buttons = form.picChangeSize;
    // Index 1 is the label beside the buttons, index 0 the one beside the text box; the height
    // labels are numbered alike.
    form.lblWidth[1] = MakeLabel(buttons, IndexedName("lblWidth", 1), QStringLiteral("Width"),
                                 QRect(6, 3, 54, 20));
    form.cmdWLess = MakeButton(buttons, QStringLiteral("cmdWLess"), QStringLiteral("-"),
                               QRect(64, 2, 26, 22), fonts.smallBold, QStringLiteral("Decrease width"));
    form.cmdWMore = MakeButton(buttons, QStringLiteral("cmdWMore"), QStringLiteral("+"),
                               QRect(94, 2, 26, 22), fonts.smallBold, QStringLiteral("Increase width"));
    form.lblHeight[1] = MakeLabel(buttons, IndexedName("lblHeight", 1), QStringLiteral("Height"),
                                  QRect(6, 28, 54, 20));
    form.cmdHLess = MakeButton(buttons, QStringLiteral("cmdHLess"), QStringLiteral("-"),
                               QRect(64, 27, 26, 22), fonts.smallBold, QStringLiteral("Decrease height"));
    form.cmdHMore = MakeButton(buttons, QStringLiteral("cmdHMore"), QStringLiteral("+"),
                               QRect(94, 27, 26, 22), fonts.smallBold, QStringLiteral("Increase height"));

    // Made after picChangeSize, so it lies above it in the same place. Without the filled
    // background the buttons underneath would show through.
    form.picEnterSize = MakeContainer(form.frpicSize, QStringLiteral("picEnterSize"),
                                      QRect(0, 0, 172, 52));
    form.picEnterSize->setAutoFillBackground(true);
    QWidget* entry = form.picEnterSize;
    form.lblWidth[0] = MakeLabel(entry, IndexedName("lblWidth", 0), QStringLiteral("Width"),
                                 QRect(6, 3, 54, 20));
    form.txtTMW = MakeTextBox(entry, QStringLiteral("txtTMW"), QStringLiteral("30"), QRect(64, 3, 56, 20),
                              2, Qt::AlignCenter, QStringLiteral("Width in blocks"));
    form.lblHeight[0] = MakeLabel(entry, IndexedName("lblHeight", 0), QStringLiteral("Height"),
                                  QRect(6, 28, 54, 20));
    form.txtTMH = MakeTextBox(entry, QStringLiteral("txtTMH"), QStringLiteral("20"), QRect(64, 28, 56, 20),
                              2, Qt::AlignCenter, QStringLiteral("Height in blocks"));
    // Starts disabled and hidden, which leaves the buttons as the view in use.
    form.picEnterSize->setEnabled(false);
    form.picEnterSize->setVisible(false);

    form.lblShift = MakeLabel(form.frpicSize, QStringLiteral("lblShift"), QStringLiteral("Shift"),
                              QRect(6, 59, 40, 20));
    // Captions by button index: the order decides which button gets which letter. The loop runs to
    // the size of cmdShiftTM, so this list needs at least that many entries.
    const char* const directions[] = {"U", "D", "R", "L"};
    for (int i = 0; i < static_cast<int>(form.cmdShiftTM.size()); ++i) {
        // Buttons 26 wide in steps of 30: button 3 starts at 48 + 90 = 138 and ends at 164, within
        // the container's 172.
        form.cmdShiftTM[static_cast<std::size_t>(i)] =
            MakeButton(form.frpicSize, IndexedName("cmdShiftTM", i), QLatin1String(directions[i]),
                       QRect(48 + 30 * i, 58, 26, 22), fonts.small);
    }
}

// Starts at y 112, 4 pixels under the size frame's end at 108, with the same left edge and width;
// a taller size frame means moving this one.
void BuildSaveFrame(EditorWindow& form, QWidget* pane)
{
    form.frmSaveSettings = MakeFrame(pane, QStringLiteral("frmSaveSettings"),
                                     QStringLiteral("Save Settings"), QRect(396, 112, 180, 100));
    form.frpicSettings = MakeContainer(form.frmSaveSettings, QStringLiteral("frpicSettings"),
                                       QRect(4, 18, 172, 78));
    QWidget* box = form.frpicSettings;
    form.chkExtraBytes = MakeCheckBox(box, QStringLiteral("chkExtraBytes"),
                                      QStringLiteral("Add x bytes to end of file.."), QRect(6, 4, 164, 20));
    form.txtExtraBytes = MakeTextBox(box, QStringLiteral("txtExtraBytes"), QStringLiteral("0"),
                                     QRect(6, 32, 80, 20), 6, Qt::AlignRight | Qt::AlignVCenter);
    form.lblBytes = MakeLabel(box, QStringLiteral("lblBytes"), QStringLiteral("Bytes"),
                              QRect(92, 32, 60, 20));
}

}  // namespace quil
