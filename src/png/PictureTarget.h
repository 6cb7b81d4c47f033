#pragma once

#include <cstdint>

namespace quil {

// A surface the PNG loader draws into or reads its background from. Pixels
// are 0xffRRGGBB words, rows top-down. The editor's picture area implements
// it; MemoryPicture is a plain in-memory one for tests, tools and fuzzing.
class PictureTarget {
public:
    virtual ~PictureTarget() = default;

    // Size of the drawing surface in pixels.
    virtual int width() const = 0;
    virtual int height() const = 0;
    // Makes the drawing surface exactly width x height pixels.
    virtual void resize(int width, int height) = 0;

    // Throws the current drawing away: the surface shows its persistent
    // picture again, or its background colour where it has none.
    virtual void clear() = 0;
    // Makes the current drawing the persistent picture and shows it.
    virtual void commit() = 0;

    virtual std::uint32_t* scanLine(int y) = 0;
    virtual const std::uint32_t* scanLine(int y) const = 0;
    // Row y for a caller that writes every pixel of it before reading any,
    // so that its present pixels need not be kept.
    virtual std::uint32_t* rowToOverwrite(int y) { return scanLine(y); }
};

}  // namespace quil
