/*
 * Forwards the PNG loader's surface calls to a PictureArea and holds no pixels itself. Row
 * pointers from scanLine must be fetched again after a resize, which may replace the area's image.
 */
#include "platform/PictureAreaTarget.h"

#include "platform/PictureArea.h"

namespace quil {

PictureAreaTarget::PictureAreaTarget(PictureArea& area) : area_(area) {}

int PictureAreaTarget::width() const { return area_.image().width(); }

int PictureAreaTarget::height() const { return area_.image().height(); }

void PictureAreaTarget::resize(int width, int height) { area_.setPictureSize(width, height); }

void PictureAreaTarget::clear() { area_.image().fill(area_.backgroundColor()); }

void PictureAreaTarget::commit() { area_.keepAsPicture(); }

std::uint32_t* PictureAreaTarget::scanLine(int y)
{
    // The area's Format_RGB32 image stores one 32-bit word per pixel.
    return reinterpret_cast<std::uint32_t*>(area_.image().scanLine(y));
}

const std::uint32_t* PictureAreaTarget::scanLine(int y) const
{
    // A const method does not make the referenced area const, so as_const is needed to pick the
    // const image().
    return reinterpret_cast<const std::uint32_t*>(std::as_const(area_).image().constScanLine(y));
}

}  // namespace quil
