#pragma once

namespace quil {

class ConvertHost;

// "&Import Image...": asks for a PNG, BMP or GIF, shows frmImport with the
// conversion's counts, asks for the files' one base name, writes BASE.png,
// BASE.bin and BASE.pal (all or none) and opens all three in the editor.
void mnuImportImage_Click(ConvertHost& host);

}  // namespace quil
