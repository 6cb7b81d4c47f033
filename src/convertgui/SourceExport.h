#pragma once

namespace quil {

class ConvertHost;

// "Export Sour&ce...": asks for the source file, whose filter entry says C
// or GNU assembler and the compression, and writes it with its header
// (NAME.c or NAME.s, and NAME.h), the arrays named after the file. Needs an
// indexed tile set.
void mnuExportSource_Click(ConvertHost& host);

}  // namespace quil
