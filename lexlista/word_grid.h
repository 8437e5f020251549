// The string grid of the word list: a view of one column over the list's rows, fixed-height
// rows without grid lines, whole-row selection, a top row that can be set even before the
// grid was shown, and only whole rows in sight.
#pragma once

#include <QTableView>

#include "word_list_model.h"

namespace lex {

class TWordGrid : public QTableView {
    Q_OBJECT
  public:
    TWordGrid(QWidget* parent, int columnWidth, int rowHeight);

    int rowCount() const { return rows_->rowCount(); }
    // The current row (-1: none) and moving it; the selection follows.
    int currentRow() const;
    void setCurrentCell(int row, int column);

    // The first visible row; setting it scrolls the list (as far as its end allows).
    int TopRow() const;
    void SetTopRow(int row);
    // How many whole rows the grid shows at once.
    int VisibleRowCount() const;

    // Cell (0, row) of each row; rows past the listed ones read as empty.
    QString Cell(int row) const { return rows_->Cell(row); }

    // Around a rebuild of the list's rows (see TWordListModel); the top row stays where it
    // was, as far as the new rows allow.
    void BeginFill();
    void EndFill(int charset);

    // Letters typed into the list do not move it: the start box is the way to a word.
    void keyboardSearch(const QString&) override {}

  signals:
    void currentCellChanged(int currentRow, int currentColumn, int previousRow, int previousColumn);

  protected:
    // Also gives the viewport a whole number of rows: at the end of the list the view would
    // otherwise align the last row with the bottom edge and cut the top row. The rest of
    // the height stays below the viewport.
    void updateGeometries() override;

  private:
    TWordListModel* rows_;
    bool fitting_ = false;
    int topBeforeFill_ = 0;
};

} // namespace lex
