// Reads arbitrary bytes as a palette file, under each name that chooses a
// reader when the content does not, and the GIF colour table walk on them.
// Every outcome must be a palette or a problem with a message.
#include <cstddef>
#include <cstdint>
#include <span>

#include "palette/GifColours.h"
#include "palette/PaletteFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    for (const char* name : {"a.pal", "a.act", "a.gpl", "a.png", "a.txt"}) {
        const quil::PaletteRead read = quil::ReadPaletteFile(bytes, name);
        if (read.problem) {
            if (quil::Describe(*read.problem).empty()) __builtin_trap();
        } else if (read.palette.count < 0 || read.palette.count > quil::kPaletteColours) {
            __builtin_trap();
        }
    }
    if (const auto table = quil::GifFirstImageColourTable(bytes)) {
        if (table->triples.empty() || table->triples.size() % 3 != 0) __builtin_trap();
    }
    return 0;
}
