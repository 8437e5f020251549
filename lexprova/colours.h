// The colours of the test program's windows, set once at start-up by the test menu.
#pragma once

#include <QColor>

namespace lex {

// The background of every window of the program (the system's button face).
extern QColor FormColor;
// The score line of the test menu.
extern QColor ScoreColor;

} // namespace lex
