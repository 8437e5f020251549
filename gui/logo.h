// The programs' logo: a globe behind an open book, drawn in code.
#pragma once

#include <QPixmap>
#include <QSize>

namespace lex {

// The logo drawn at the given size, on a transparent background.
QPixmap LogoPicture(QSize size);

} // namespace lex
