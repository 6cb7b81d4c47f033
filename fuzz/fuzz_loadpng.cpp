// Loads arbitrary bytes as a PNG from memory into in-memory pictures. The
// first byte chooses the settings: bit 0 SetAlpha, bit 1 SetTrans, bit 2 a
// background picture, bit 3 an own background colour, bits 4-7 the drawing
// offset. The target keeps its size, so memory stays bounded by the loader's
// own limits and the input's length.
#include <cstddef>
#include <cstdint>
#include <span>

#include "png/LoadPNG.h"
#include "png/MemoryPicture.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::uint8_t flags = data[0];
    const int offset = (flags >> 4) - 8;

    quil::MemoryPicture target(24, 24);
    quil::MemoryPicture background(16, 16);
    quil::LoadPNG loader;
    loader.PicBox(&target);
    loader.SetToBkgrnd(true, offset, -offset);
    loader.SetAlpha(flags & 1);
    loader.SetTrans(flags & 2);
    if (flags & 4) loader.BackgroundPicture(&background);
    if (flags & 8) loader.SetOwnBkgndColor(true, 0x336699);
    const std::span<const std::uint8_t> png(data + 1, size - 1);
    loader.OpenPNGfromMemory(png);
    // A second load on the same object exercises the state kept between loads.
    loader.OpenPNGfromMemory(png);
    return 0;
}
