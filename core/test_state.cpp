/*
 * Defines the single copy of the state that the test windows share and starts it with no window
 * open, no set running and no filter. ResetTestState only puts the values back; it closes no
 * window.
 */
#include "test_state.h"

namespace lex {

int SrcLang = 0, TgtLang = 0;
bool TWordOpen = false, TSynOpen = false, TAntOpen = false, TSntOpen = false,
     TestSetOpen = false;
bool TestSetRunning = false;
int16_t TestSetItem = 0;
bool TestSetItemDone = false;
bool TestSetItemRight = false;
bool TestSetStop = false;
Byte TestSetTypeFilter = 0;
std::array<Byte, 4> TestSetNeedCats{};
std::array<Byte, 4> TestSetSkipCats{};
int16_t TestSetLevelFilter = 0;
std::array<std::string, MaxSyn + 1> SynAnswers;
Byte SynAnswerCount = 0;
std::array<std::string, MaxAnt + 1> AntAnswers;
Byte AntAnswerCount = 0;
bool AnswerOK = false;

// A variable added above needs its start value here too, or it keeps its last one across a reset.
void ResetTestState() {
    SrcLang = TgtLang = 0;
    TWordOpen = TSynOpen = TAntOpen = TSntOpen = TestSetOpen = false;
    TestSetRunning = false;
    TestSetItem = 0;
    TestSetItemDone = TestSetItemRight = TestSetStop = false;
    TestSetTypeFilter = 0;
    TestSetNeedCats = {};
    TestSetSkipCats = {};
    TestSetLevelFilter = 0;
    SynAnswers = {};
    SynAnswerCount = 0;
    AntAnswers = {};
    AntAnswerCount = 0;
    AnswerOK = false;
}

} // namespace lex
