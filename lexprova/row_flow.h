// Keeps the controls of a row of a test window clear of each other. A control stands at its
// designed left edge unless the control before it on its row reaches that far (a
// language's name, a message or a headword longer than the design allowed for); it then
// starts a gap after it.
#pragma once

#include <QComboBox>
#include <QWidget>

namespace lex {

// Pixels between a control and the one before it when that one reaches past its place.
constexpr int RowGap = 6;
// The narrowest an answer combo becomes to keep its right edge.
constexpr int MinComboWidth = 120;

// Moves w to designLeft, or RowGap right of before's right edge when that lies further.
void KeepRightOf(QWidget* w, int designLeft, const QWidget* before);

// The same for a combo, whose right edge stays where it is designed (designLeft +
// designWidth): it narrows instead, to no less than MinComboWidth.
void KeepRightOf(QComboBox* combo, int designLeft, int designWidth, const QWidget* before);

} // namespace lex
