#pragma once

#include <QImage>

namespace quil {

// Truecolour pictures of columns x rows cells, made of `patterns` random
// tile patterns placed at random, a quarter of them flipped; colours keep
// low bits the console drops. The top-left pixel has the background colour.
//
// Each cell coloured from one of `groups` groups of 15 colours plus the
// background, so that it fits a 4BPP bank.
QImage BankedPicture(int columns, int rows, int patterns, int groups, unsigned seed);
// Colours from one set of `colours` colours, for 8BPP.
QImage ManyColourPicture(int columns, int rows, int patterns, int colours, unsigned seed);
// An indexed picture of 32 colours: each cell uses indices of bank 0 or of
// bank 1 (whose index 16 has the colour of index 0).
QImage IndexedPicture(int columns, int rows, unsigned seed);

}  // namespace quil
