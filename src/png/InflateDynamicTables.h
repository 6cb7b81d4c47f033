#pragma once

#include "HuffmanDecodeTable.h"
#include "InflateBitReader.h"

namespace quil {

enum class DynamicTablesResult {
    Ready,
    InputEnded,  // the header runs past the end of the input
    BadCode,     // the header describes a code no table can be built from
};

// Reads the code description at the start of a dynamic block and builds its
// literal/length and distance tables.
DynamicTablesResult readDynamicTables(InflateBitReader& reader, HuffmanDecodeTable& codeLengths,
                                      HuffmanDecodeTable& literalLengths,
                                      HuffmanDecodeTable& distances);

}  // namespace quil
