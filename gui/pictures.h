// The pictures of both programs' windows, drawn in code: the flags of the eleven languages,
// the pictures of the search and swap buttons, the OK and cancel glyphs of the verdict
// button and the test menu's picture.
#pragma once

#include <QPixmap>
#include <QSize>

namespace lex {

// The flag of language L (1 English .. 11 Russian) filling the given size; a transparent
// picture for a number outside 1..11.
QPixmap FlagPicture(int L, QSize size);

// A magnifying glass, on a transparent background.
QPixmap SearchPicture(QSize size);

// Two arrows pointing left and right, one above the other, on a transparent background.
QPixmap SwapPicture(QSize size);

// A green tick: the glyph of an OK button.
QPixmap OkGlyph(QSize size);

// A red cross: the glyph of a cancel button.
QPixmap CancelGlyph(QSize size);

// A test sheet with ruled lines, a tick and a pencil, on a transparent background: the
// fixed picture of the test menu.
QPixmap TestSheetPicture(QSize size);

} // namespace lex
