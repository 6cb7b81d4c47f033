#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "palette/ConsolePalette.h"

namespace quil {

enum class PaletteProblemKind {
    Unreadable,
    Empty,
    TooBig,
    NotAPalette,
    RawOddLength,
    JascBadHeader,
    JascBadCount,
    JascShort,
    GimpBadHeader,
    BadColourLine,
    NoColours,
    TooManyColours,
    ActBadLength,
    ActBadCount,
    ImageNotIndexed,
    ImageCutShort,
};

// What is wrong with a palette file. `number` and `line` fill in the
// message where it names a count, a length or a line (counted from 1); for
// a JASC-PAL file that ends early, `line` is the number of colours it holds.
struct PaletteProblem {
    PaletteProblemKind kind;
    std::int64_t number = 0;
    int line = 0;

    bool operator==(const PaletteProblem&) const = default;
};

// One line for the user, naming the problem.
std::string Describe(const PaletteProblem& problem);

// A reader's outcome: the palette, or the one problem that stopped it.
struct PaletteRead {
    ConsolePalette palette;
    std::optional<PaletteProblem> problem;

    static PaletteRead Failed(PaletteProblem problem) { return {ConsolePalette{}, problem}; }
    static PaletteRead Read(const ConsolePalette& palette) { return {palette, std::nullopt}; }
};

}  // namespace quil
