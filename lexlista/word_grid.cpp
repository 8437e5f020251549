#include "word_grid.h"

#include <QHeaderView>
#include <QScrollBar>
#include <algorithm>

namespace lex {

TWordGrid::TWordGrid(QWidget* parent, int columnWidth, int rowHeight) : QTableWidget(parent) {
    setColumnCount(1);
    setRowCount(1);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(rowHeight);
    horizontalHeader()->setMinimumSectionSize(1);
    setColumnWidth(0, columnWidth);
    setShowGrid(false);
    setWordWrap(false);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setTabKeyNavigation(false);
}

int TWordGrid::TopRow() const {
    return verticalScrollBar()->value();
}

int TWordGrid::VisibleRowCount() const {
    const int rowH = std::max(1, verticalHeader()->defaultSectionSize());
    // From the grid's own height: the viewport gets its size only once the grid is shown.
    return std::max(1, (height() - 2 * frameWidth()) / rowH);
}

void TWordGrid::SetTopRow(int row) {
    // The scroll range is otherwise brought up to date only by the next layout pass; a
    // grid that was never shown has not had one yet.
    const int maxTop = std::max(0, rowCount() - VisibleRowCount());
    verticalScrollBar()->setRange(0, maxTop);
    verticalScrollBar()->setValue(std::clamp(row, 0, maxTop));
}

QString TWordGrid::Cell(int row) const {
    const QTableWidgetItem* it = item(row, 0);
    return it ? it->text() : QString();
}

void TWordGrid::SetCell(int row, const QString& text) {
    if (QTableWidgetItem* it = item(row, 0)) {
        if (it->text() != text) it->setText(text);
        return;
    }
    if (text.isEmpty()) return;
    setItem(row, 0, new QTableWidgetItem(text));
}

} // namespace lex
