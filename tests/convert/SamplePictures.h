#pragma once

#include <cstdint>

#include "convert/SourcePicture.h"

namespace quil::test {

// A truecolour picture of `columns` x `rows` cells built from `baseTiles`
// distinct patterns, each coloured from one of `groups` groups of 15
// colours (plus a shared background colour, the top-left pixel), placed at
// random, a quarter of them flipped.
SourcePicture TiledPicture(int columns, int rows, int baseTiles, int groups, unsigned seed);

// The 512 x 512 picture of the speed goal: 4096 cells, 300 patterns, 12 groups.
SourcePicture LargePicture();

}  // namespace quil::test
