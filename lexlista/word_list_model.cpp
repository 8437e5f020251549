/*
 * Serves the shared ListRows to views as one column, with BeginFill and EndFill bracketing a
 * rebuild as a single model reset.
 */
#include "word_list_model.h"

#include "word_list.h"

namespace lex {

TWordListModel::TWordListModel(QObject* parent) : QAbstractTableModel(parent) {}

int TWordListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : rows_;
}

int TWordListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : 1;
}

QString TWordListModel::Cell(int row) const {
    // rows_ can exceed the list: when a build of 40 rows is followed by an empty one, rows_ stays
    // 40 and rows 0 to 39 read as empty.
    if (row < 0 || static_cast<size_t>(row) >= ListRows.size()) return QString();
    return decode_(ListRows[static_cast<size_t>(row)]);
}

QVariant TWordListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.column() != 0) return {};
    if (role == Qt::DisplayRole) return Cell(index.row());
    return {};
}

Qt::ItemFlags TWordListModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled;
}

void TWordListModel::BeginFill() {
    beginResetModel();
}

void TWordListModel::EndFill(int charset) {
    if (!ListRows.empty()) rows_ = static_cast<int>(ListRows.size());
    // Set before the reset ends, since views read the cells anew from then on.
    decode_ = ByteDecoder(charset);
    endResetModel();
}

} // namespace lex
