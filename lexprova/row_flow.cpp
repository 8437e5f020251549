/*
 * Pushes a control right when its neighbour on the row has grown into its place.
 */
#include "row_flow.h"

#include <algorithm>

namespace lex {

namespace {

int LeftAfter(int designLeft, const QWidget* before) {
    // QRect::right() is the last pixel inside: a neighbour at 10, 100 wide, gives 109, so the
    // control starts at 116 or later.
    return std::max(designLeft, before->geometry().right() + 1 + RowGap);
}

} // namespace

void KeepRightOf(QWidget* w, int designLeft, const QWidget* before) {
    const int left = LeftAfter(designLeft, before);
    if (left != w->x()) w->move(left, w->y());
}

void KeepRightOf(QComboBox* combo, int designLeft, int designWidth, const QWidget* before) {
    const int left = LeftAfter(designLeft, before);
    // Designed at 120 and 200 wide but pushed to 150, the combo becomes 170 wide.
    const int width = std::max(MinComboWidth, designLeft + designWidth - left);
    const QRect place(left, combo->y(), width, combo->height());
    if (place != combo->geometry()) combo->setGeometry(place);
}

} // namespace lex
