// The application's hint (tool-tip) window, in the font of the interface language.
#pragma once

#include <QFont>
#include <string>

namespace lex {

// The application's hint text, set by the program's main block; the same in every
// interface language.
extern std::string ApplicationHint;

class TCustHintWindow {
  public:
    // The font a hint window made now gets: the tool-tip font with the face of UiLang.
    static QFont HintFont();
    // Makes it the hint window of the whole application: the hint on screen is taken
    // down, and every hint shown from now on uses the interface language's face as it is
    // now. The main windows install it at start and on each interface-language switch.
    static void Install();
};

} // namespace lex
