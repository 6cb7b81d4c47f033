#include "platform/PictureArea.h"

#include "platform/PictureAreaTarget.h"

#include <QMouseEvent>
#include <QPainter>

namespace quil {

namespace {

// The light grey of an empty picture box.
constexpr QRgb EmptyBackground = 0xfff0f0f0;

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
    resize(width, height);
}

void PictureArea::setPicture(const QImage& picture)
{
    image_ = picture.convertToFormat(QImage::Format_RGB32);
    resize(image_.size());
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

PictureTarget& PictureArea::target() { return *target_; }

void PictureArea::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.drawImage(event->rect().topLeft(), image_, event->rect());
}

void PictureArea::mousePressEvent(QMouseEvent* event)
{
    emit mouseDown(buttonBit(event->button()), shiftBits(event->modifiers()),
                   event->position().x(), event->position().y());
}

void PictureArea::mouseMoveEvent(QMouseEvent* event)
{
    emit mouseMove(buttonSum(event->buttons()), shiftBits(event->modifiers()),
                   event->position().x(), event->position().y());
}

}  // namespace quil
