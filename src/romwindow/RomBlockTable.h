#pragma once

#include "rom/RomBlock.h"

#include <vector>

class QTableWidget;
class QWidget;

namespace quil {

// The table of blocks: offset, kind, packed and unpacked bytes, pointers and
// the guess of what the data are, one row a block, read only.
QTableWidget* MakeRomBlockTable(QWidget* parent);
void ShowRomBlocks(QTableWidget& table, const std::vector<RomBlock>& blocks);

}  // namespace quil
