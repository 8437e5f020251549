// The colours of the test program's windows, set once at start-up by the test menu.
#pragma once

#include <QColor>

#include "form.h"

namespace lex {

// The background of every window of the program: the system's button face, a system colour
// that follows the desktop's colour scheme.
extern FormColour FormColor;
// The score line of the test menu.
extern QColor ScoreColor;

} // namespace lex
