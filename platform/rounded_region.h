// The rounded window outline: a rectangle whose corners are cut by a quarter ellipse.
#pragma once

#include <QRegion>

namespace lex {

// The pixels of a width by height rectangle at (0, 0) whose corners are rounded by an
// ellipse of cornerW by cornerH (corner sizes are limited to the rectangle's).
QRegion RoundedRectRegion(int width, int height, int cornerW, int cornerH);

} // namespace lex
