/*
 * Makes the read-only list of blocks and fills it again for each scan. MakeRomBlockTable sets the
 * columns and behaviour once; ShowRomBlocks then replaces all rows and fits the widths. Row k
 * always shows blocks[k], and the ROM window relies on that to turn a selected row back into a
 * block, so the rows must not be sorted.
 */
#include "romwindow/RomBlockTable.h"

#include "rom/RomText.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QTableWidget>

namespace quil {

namespace {

// Sets the number and order of the columns; the cells array in ShowRomBlocks must match it in
// both.
constexpr const char* kColumns[] = {"Offset", "Kind", "Packed", "Unpacked", "Pointers", "Guess"};

// The item has no owner until setItem hands it to the table, which deletes it later.
QTableWidgetItem* Cell(const QString& text, bool number)
{
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(number ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignLeft | Qt::AlignVCenter);
    return item;
}

}  // namespace

QTableWidget* MakeRomBlockTable(QWidget* parent)
{
    auto* table = new QTableWidget(0, static_cast<int>(std::size(kColumns)), parent);
    QStringList headers;
    for (const char* column : kColumns) headers << QLatin1String(column);
    table->setHorizontalHeaderLabels(headers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->verticalHeader()->hide();
    // One line a row, as a list: an image may hold hundreds of blocks.
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Fixed rows don't follow their contents, so the height comes from the font: a font 16 pixels
    // high gives rows of 20.
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 4);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table->horizontalHeader()->setStretchLastSection(true);
    return table;
}

void ShowRomBlocks(QTableWidget& table, const std::vector<RomBlock>& blocks)
{
    // Removes the cells and the selection but keeps the column headers, which clear() would remove
    // too.
    table.clearContents();
    table.setRowCount(static_cast<int>(blocks.size()));
    for (std::size_t k = 0; k < blocks.size(); ++k) {
        const RomBlock& block = blocks[k];
        const int row = static_cast<int>(k);
        const QString cells[] = {
            QString::fromStdString(FormatRomOffset(block.offset)), QString::fromUtf8(KindName(block.kind).data(), static_cast<qsizetype>(KindName(block.kind).size())),
            QString::number(block.packedBytes), QString::number(block.unpackedBytes), QString::number(block.pointers),
            QString::fromUtf8(GuessBlockUse(block.unpackedBytes).data(), static_cast<qsizetype>(GuessBlockUse(block.unpackedBytes).size()))};
        // Columns 2 to 4, the two sizes and the pointer count, are numbers and align right.
        for (int column = 0; column < static_cast<int>(std::size(cells)); ++column)
            table.setItem(row, column, Cell(cells[column], column >= 2 && column <= 4));
    }
    // Every column shows whole, with room for the scroll bar.
    table.resizeColumnsToContents();
    // Measured after the columns were resized: their total width, the scroll bar and the frame on
    // both sides. Columns of 400, a bar of 16 and a frame of 1 give 418.
    table.setMinimumWidth(table.horizontalHeader()->length() + table.verticalScrollBar()->sizeHint().width() +
                          2 * table.frameWidth());
}

}  // namespace quil
