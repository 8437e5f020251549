// The font of a menu bar of fixed height, fitted so that every menu stands on the bar.
#pragma once

#include <QFont>

class QMenuBar;

namespace lex {

// Gives bar the font, made smaller where its items would be too high for the bar (scripts
// with tall letters, as Thai and Devanagari have), so that no menu moves into the bar's
// overflow button. The size is never below smallest pixels.
void FitMenuBarFont(QMenuBar* bar, QFont font, int smallest = 8);

} // namespace lex
