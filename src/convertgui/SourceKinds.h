#pragma once

#include "convert/CompressionKind.h"

namespace quil {

// The kinds of source Export Source writes, one entry of its save dialog's
// filter each, in this order.
struct SourceKind {
    const char* description;
    const char* pattern;
    const char* suffix;  // of the body; the header is always ".h"
    bool assembler;
    CompressionKind compression;
};

inline constexpr SourceKind kSourceKinds[] = {
    {"C Source and Header (*.c)", "*.c", ".c", false, CompressionKind::None},
    {"C Source and Header, LZ77 Compressed (*.c)", "*.c", ".c", false, CompressionKind::Lz77},
    {"C Source and Header, Run-Length Compressed (*.c)", "*.c", ".c", false, CompressionKind::RunLength},
    {"GNU Assembler Source and Header (*.s)", "*.s", ".s", true, CompressionKind::None},
    {"GNU Assembler Source and Header, LZ77 Compressed (*.s)", "*.s", ".s", true, CompressionKind::Lz77},
    {"GNU Assembler Source and Header, Run-Length Compressed (*.s)", "*.s", ".s", true, CompressionKind::RunLength},
};

}  // namespace quil
