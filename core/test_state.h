// The state that the test program's windows share: the question and answer languages, which
// test windows are open, the running test set's marks and filters, and the accepted answers
// of the synonym and antonym tests. Window bounds are in form_pos.h, the score in
// score_text.h.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "constants.h"
#include "entry.h"

namespace lex {

// The question language (the only language of the synonym, antonym and sentence tests) and
// the answer language of the word test; 0 until a test button has set them.
extern int SrcLang, TgtLang;

// Which windows exist: set by a window's creation, cleared by its close.
extern bool TWordOpen, TSynOpen, TAntOpen, TSntOpen, TestSetOpen;

// The running test set. The test-set window writes them before it opens an item's window;
// the test windows report the item's outcome back through the three marks.
extern bool TestSetRunning;
extern int16_t TestSetItem;       // position of the current item, 0 = none
extern bool TestSetItemDone;      // the current item was answered
extern bool TestSetItemRight;     // ... and answered right
extern bool TestSetStop;          // stop the run at the test-set window's next step
// The run filters; they keep their last values after a run ends.
extern Byte TestSetTypeFilter;                 // word type of the asked entry, 0 = any
extern std::array<Byte, 4> TestSetNeedCats;    // 1..3: categories a question must carry
extern std::array<Byte, 4> TestSetSkipCats;    // 1..3: categories a question must not carry
extern int16_t TestSetLevelFilter;             // level of the asked question, 0 = any

// The accepted answers of the question shown in the synonym and antonym tests (1..30).
extern std::array<std::string, MaxSyn + 1> SynAnswers;
extern Byte SynAnswerCount;
extern std::array<std::string, MaxAnt + 1> AntAnswers;
extern Byte AntAnswerCount;
// The verdict of the answer judged last.
extern bool AnswerOK;

// Puts all of the above back to its start state (tests).
void ResetTestState();

} // namespace lex
