#include "colours.h"

namespace lex {

FormColour FormColor;
QColor ScoreColor;

} // namespace lex
