// The pictures of the word-list window, drawn in code: the flags of the eleven languages
// and the pictures of the search and swap buttons.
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

} // namespace lex
