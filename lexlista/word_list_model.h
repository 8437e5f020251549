// The word list's rows as a one-column item model: the headwords of the last build
// (ListRows), decoded for display only when a view asks for them, so that a build costs the
// view the rows it shows and nothing per listed word.
#pragma once

#include <QAbstractTableModel>

#include "byte_decoder.h"

namespace lex {

class TWordListModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    explicit TWordListModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // The text of a row; empty past the listed rows.
    QString Cell(int row) const;

    // Around a rebuild of ListRows: views ask nothing in between. A build that lists
    // nothing keeps the former number of rows, every one empty; charset is that of the
    // listed words.
    void BeginFill();
    void EndFill(int charset);

  private:
    int rows_ = 1;
    ByteDecoder decode_{0};
};

} // namespace lex
