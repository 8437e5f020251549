// The string grid of the word list: one column, fixed-height rows without grid lines,
// whole-row selection, and a top row that can be set even before the grid was shown.
#pragma once

#include <QTableWidget>

namespace lex {

class TWordGrid : public QTableWidget {
    Q_OBJECT
  public:
    TWordGrid(QWidget* parent, int columnWidth, int rowHeight);

    // The first visible row; setting it scrolls the list (as far as its end allows).
    int TopRow() const;
    void SetTopRow(int row);
    // How many whole rows the grid shows at once.
    int VisibleRowCount() const;

    // Cell (0, row) of each row; rows without an item read as empty.
    QString Cell(int row) const;
    void SetCell(int row, const QString& text);

    // Letters typed into the list do not move it: the start box is the way to a word.
    void keyboardSearch(const QString&) override {}
};

} // namespace lex
