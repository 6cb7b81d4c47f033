#include "platform/PictureArea.h"

#include "platform/OutlineShape.h"
#include "platform/PictureAreaTarget.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>

namespace quil {

namespace {

// The light grey of an empty picture box.
constexpr QRgb EmptyBackground = 0xfff0f0f0;

// One notch of a mouse wheel, in eighths of a degree.
constexpr int WheelNotch = 120;

// Grid lines alternate a dark and a light translucent pixel, so they show
// on dark and light tiles alike and leave the picture visible through them.
// One tile of the grid, step x step screen pixels, holds the line along its
// top and its left edge; a single fill with it draws every line at once,
// which is far cheaper than one fill per line.
QBrush GridTile(int step)
{
    QImage tile(step, step, QImage::Format_ARGB32_Premultiplied);
    tile.fill(Qt::transparent);
    const QRgb dots[2] = {qPremultiply(qRgba(0, 0, 0, 120)), qPremultiply(qRgba(255, 255, 255, 120))};
    for (int i = 0; i < step; ++i) {
        tile.setPixel(i, 0, dots[i % 2]);
        tile.setPixel(0, i, dots[i % 2]);
    }
    return QBrush(tile);
}

// The screen outline stands apart from the grid and the red cell outlines.
const QColor ScreenOutlineColour(255, 200, 0);
constexpr int ScreenOutlineWidth = 2;

int buttonBit(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton:
        return LeftButton;
    case Qt::RightButton:
        return RightButton;
    case Qt::MiddleButton:
        return MiddleButton;
    default:
        return 0;
    }
}

int buttonSum(Qt::MouseButtons buttons)
{
    int sum = 0;
    for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
        if (buttons & button) {
            sum += buttonBit(button);
        }
    }
    return sum;
}

int shiftBits(Qt::KeyboardModifiers modifiers)
{
    int bits = 0;
    if (modifiers & Qt::ShiftModifier) {
        bits |= ShiftKey;
    }
    if (modifiers & Qt::ControlModifier) {
        bits |= CtrlKey;
    }
    if (modifiers & Qt::AltModifier) {
        bits |= AltKey;
    }
    return bits;
}

}  // namespace

PictureArea::PictureArea(QWidget* parent)
    : QWidget(parent),
      background_(QColor::fromRgb(EmptyBackground)),
      target_(std::make_unique<PictureAreaTarget>(*this))
{
    setMouseTracking(true);
    // A click takes the focus, so a text box being edited loses it (and
    // applies its value) before the picture handles the press.
    setFocusPolicy(Qt::ClickFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setPictureSize(1, 1);
}

PictureArea::~PictureArea() = default;

QImage& PictureArea::image() { return image_; }

const QImage& PictureArea::image() const { return image_; }

int PictureArea::pictureWidth() const { return image_.width(); }

int PictureArea::pictureHeight() const { return image_.height(); }

int PictureArea::zoom() const { return zoom_; }

void PictureArea::setZoom(int zoom)
{
    zoom = std::max(zoom, 1);
    if (zoom == zoom_) {
        return;
    }
    const QPoint picturePlace = pos() / zoom_;
    zoom_ = zoom;
    makeGridTile();
    resize(image_.size() * zoom_);
    move(picturePlace * zoom_);
    for (OutlineShape* outline : findChildren<OutlineShape*>(Qt::FindDirectChildrenOnly)) {
        outline->setZoom(zoom_);
    }
    update();
}

void PictureArea::setGridSpacing(int spacing)
{
    gridSpacing_ = std::max(spacing, 0);
    makeGridTile();
    update();
}

void PictureArea::setScreenOutline(const QRect& area)
{
    screenOutline_ = area;
    update();
}

void PictureArea::setPictureSize(int width, int height)
{
    width = std::max(width, 1);
    height = std::max(height, 1);
    if (image_.width() != width || image_.height() != height) {
        QImage resized(width, height, QImage::Format_RGB32);
        resized.fill(background_);
        if (!image_.isNull()) {
            QPainter painter(&resized);
            painter.drawImage(0, 0, image_);
        }
        image_ = resized;
    }
    resize(image_.size() * zoom_);
}

void PictureArea::setPicture(const QImage& picture)
{
    image_ = picture.convertToFormat(QImage::Format_RGB32);
    resize(image_.size() * zoom_);
    keepAsPicture();
}

void PictureArea::setEmptyPicture()
{
    image_.fill(background_);
    hasPicture_ = false;
    refresh();
}

bool PictureArea::hasPicture() const { return hasPicture_; }

void PictureArea::keepAsPicture()
{
    hasPicture_ = true;
    refresh();
}

QColor PictureArea::backgroundColor() const { return background_; }

void PictureArea::setBackgroundColor(const QColor& color) { background_ = color; }

void PictureArea::refresh() { update(); }

void PictureArea::refreshArea(const QRect& pixels)
{
    update(QRect(pixels.topLeft() * zoom_, pixels.size() * zoom_));
}

PictureTarget& PictureArea::target() { return *target_; }

void PictureArea::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    paintPicture(painter, event->rect());
    if (gridSpacing_ > 0) {
        paintGrid(painter, event->rect());
    }
    if (!screenOutline_.isEmpty()) {
        paintScreenOutline(painter);
    }
    if (overlay_) {
        painter.scale(zoom_, zoom_);
        overlay_(painter);
    }
}

// Only the back-buffer pixels under the exposed rectangle are drawn, each
// replicated into its zoom x zoom block (no smoothing is asked for).
void PictureArea::paintPicture(QPainter& painter, const QRect& exposed) const
{
    if (zoom_ == 1) {
        painter.drawImage(exposed.topLeft(), image_, exposed);
        return;
    }
    const QRect source = QRect(QPoint(exposed.left() / zoom_, exposed.top() / zoom_),
                               QPoint(exposed.right() / zoom_, exposed.bottom() / zoom_)) &
                         image_.rect();
    painter.drawImage(QRect(source.topLeft() * zoom_, source.size() * zoom_), image_, source);
}

// The tile's lines on the picture's own edges are left out: the grid runs
// between cells only.
void PictureArea::paintGrid(QPainter& painter, const QRect& exposed) const
{
    const QRect inner = exposed & rect().adjusted(1, 1, 0, 0);
    painter.setBrushOrigin(0, 0);
    painter.fillRect(inner, gridTile_);
}

void PictureArea::makeGridTile()
{
    gridTile_ = gridSpacing_ > 0 ? GridTile(gridSpacing_ * zoom_) : QBrush();
}

// The outline covers the outermost screen pixels of the area, so that it
// shows whole even where the picture ends with the area.
void PictureArea::paintScreenOutline(QPainter& painter) const
{
    const qreal inset = ScreenOutlineWidth / 2.0;
    const QRectF area = QRectF(QPointF(screenOutline_.topLeft() * zoom_), QSizeF(screenOutline_.size() * zoom_))
                            .adjusted(inset, inset, -inset, -inset);
    painter.setPen(QPen(ScreenOutlineColour, ScreenOutlineWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(area);
}

QPointF PictureArea::picturePosition(QPointF widgetPosition) const
{
    return widgetPosition / zoom_;
}

void PictureArea::mousePressEvent(QMouseEvent* event)
{
    const QPointF at = picturePosition(event->position());
    emit mouseDown(buttonBit(event->button()), shiftBits(event->modifiers()), at.x(), at.y());
}

void PictureArea::mouseMoveEvent(QMouseEvent* event)
{
    const QPointF at = picturePosition(event->position());
    emit mouseMove(buttonSum(event->buttons()), shiftBits(event->modifiers()), at.x(), at.y());
}

void PictureArea::mouseReleaseEvent(QMouseEvent* event)
{
    const QPointF at = picturePosition(event->position());
    emit mouseUp(buttonBit(event->button()), shiftBits(event->modifiers()), at.x(), at.y());
}

void PictureArea::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    emit mouseLeft();
}

void PictureArea::setOverlay(std::function<void(QPainter&)> overlay)
{
    overlay_ = std::move(overlay);
    update();
}

// Fine-grained wheels report parts of a notch; they add up to whole ones.
void PictureArea::wheelEvent(QWheelEvent* event)
{
    if (!(event->modifiers() & Qt::ControlModifier)) {
        wheelAngle_ = 0;
        event->ignore();
        return;
    }
    event->accept();
    wheelAngle_ += event->angleDelta().y();
    const int notches = wheelAngle_ / WheelNotch;
    if (notches != 0) {
        wheelAngle_ -= notches * WheelNotch;
        emit zoomWheel(notches, event->position());
    }
}

}  // namespace quil
