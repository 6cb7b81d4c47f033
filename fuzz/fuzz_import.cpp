// Small pictures within the limits, imported in every mode: an import must
// never crash, a refusal must give its reason, and a result drawn back (by
// the tests' own renderer) must be the picture in 15-bit colour. Bytes:
//   0: bits 0-1 the mode, 2 no flip merging, 3 no merging, 4 no empty tile,
//      5 indexed, 6 an explicit transparent colour (the next colour);
//   1: width in cells (1-8), 2: height in cells (1-8), 3: colours (1-64);
//   then 3 bytes a colour, then one byte a pixel (an index into them).
#include <cstddef>
#include <cstdint>

#include "DrawBack.h"
#include "convert/ImageImport.h"

namespace {

constexpr std::size_t kControlBytes = 4;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < kControlBytes) return 0;
    const std::uint8_t controls = data[0];
    const int width = 8 * (1 + data[1] % 8);
    const int height = 8 * (1 + data[2] % 8);
    const std::size_t colourCount = 1 + data[3] % 64;
    std::size_t at = kControlBytes;
    std::vector<std::uint32_t> colours;
    for (std::size_t k = 0; k < colourCount; ++k, at += 3)
        colours.push_back(at + 2 < size ? 0xff000000u | (std::uint32_t{data[at]} << 16) | (data[at + 1] << 8) | data[at + 2]
                                        : 0xff000000u);
    quil::SourcePicture picture{width, height, {}, {}, {}};
    const bool indexed = (controls & 0x20) != 0;
    for (int k = 0; k < width * height; ++k, ++at) {
        const std::uint8_t index = static_cast<std::uint8_t>((at < size ? data[at] : 0) % colourCount);
        if (indexed)
            picture.indices.push_back(index);
        else
            picture.pixels.push_back(colours[index]);
    }
    if (indexed) picture.colourTable = colours;

    quil::ImportOptions options;
    const quil::TileMode modes[] = {quil::TileMode::FourBpp, quil::TileMode::EightBpp, quil::TileMode::EightBppText,
                                    quil::TileMode::FourBpp};
    options.mode = modes[controls & 3];
    options.mergeFlipped = (controls & 0x04) == 0;
    options.mergeIdentical = (controls & 0x08) == 0;
    options.startWithEmptyTile = (controls & 0x10) == 0;
    if (controls & 0x40) options.transparent = colours[colourCount > 1 ? 1 : 0] & 0xffffffu;
    options.tileSetWidthTiles = 1 + data[1] % 16;

    const quil::ImportOutcome outcome = quil::ImportImage(picture, options);
    if (!outcome.ok()) {
        if (outcome.refusal->empty()) __builtin_trap();
        return 0;
    }
    const quil::ImportResult& r = outcome.result;
    // An indexed picture keeps its indices only with colour 0 transparent;
    // then slot 0 of every 4BPP bank is transparent as well.
    const auto cut = [](std::uint32_t c) { return c & 0xf8f8f8u; };
    const bool keptIndices = indexed && (!options.transparent || cut(*options.transparent) == cut(colours[0]));
    const bool bankSlotsTransparent = keptIndices && options.mode == quil::TileMode::FourBpp;
    if (quil::test::DrawBack(r.tiles, r.mapBytes, r.mapWidthCells, r.mapHeightCells, r.mode, r.palette) !=
        quil::test::Expected15Bit(picture, bankSlotsTransparent))
        __builtin_trap();
    return 0;
}
