#include "word_grid.h"

#include <QHeaderView>
#include <QScrollBar>
#include <algorithm>

namespace lex {

TWordGrid::TWordGrid(QWidget* parent, int columnWidth, int rowHeight)
    : QTableView(parent), rows_(new TWordListModel(this)) {
    setModel(rows_);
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
    // The strip below the last whole row looks like the list's own background.
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& now, const QModelIndex& before) {
                emit currentCellChanged(now.row(), now.column(), before.row(), before.column());
            });
}

int TWordGrid::currentRow() const {
    return currentIndex().row();
}

void TWordGrid::setCurrentCell(int row, int column) {
    setCurrentIndex(rows_->index(row, column));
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

void TWordGrid::BeginFill() {
    topBeforeFill_ = TopRow();
    rows_->BeginFill();
}

void TWordGrid::EndFill(int charset) {
    rows_->EndFill(charset);
    SetTopRow(topBeforeFill_);
}

void TWordGrid::updateGeometries() {
    // The view lays out its viewport anew (with no margin below it) each time; the margin
    // that leaves whole rows is set after it. Setting it resizes the viewport, which lays
    // out again: that round changes nothing, as the same number of whole rows fits.
    if (fitting_) return;
    QTableView::updateGeometries();
    const int rowH = std::max(1, verticalHeader()->defaultSectionSize());
    const int inside = std::max(0, height() - 2 * frameWidth());
    const int rest = inside % rowH;
    if (viewportMargins().bottom() == rest) return;
    fitting_ = true;
    setViewportMargins(0, 0, 0, rest);
    fitting_ = false;
}

} // namespace lex
