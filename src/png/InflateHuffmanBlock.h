#pragma once

#include "HuffmanDecodeTable.h"
#include "InflateBitReader.h"
#include "InflateOutput.h"

namespace quil {

enum class BlockEnd {
    EndOfBlock,
    BadData,     // input ended, a pattern matched no code, or a distance reached before the output
    OutputFull,  // the output limit was reached; the output holds every byte up to it
};

// Decodes the symbols of one compressed block up to its end-of-block code.
BlockEnd decodeHuffmanBlock(InflateBitReader& reader, InflateOutput& output,
                            const HuffmanDecodeTable& literalLengths,
                            const HuffmanDecodeTable& distances, bool deflate64Lengths);

}  // namespace quil
