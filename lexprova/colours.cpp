#include "colours.h"

namespace lex {

QColor FormColor;
QColor ScoreColor;

} // namespace lex
