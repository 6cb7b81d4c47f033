#pragma once

namespace quil {

class frmMain;

// The conversion commands' menu items: File > Import Image... after Save
// Palette As...
void BuildConvertMenus(frmMain& form);
void WireConvertHandlers(frmMain& form);

}  // namespace quil
