/*
 * Runs each core module's own reset, then sets the window positions, answer counters, splash state
 * and application title back by hand.
 */
#include "core_state.h"

#include "dictionary.h"
#include "entry.h"
#include "form_pos.h"
#include "host.h"
#include "identity.h"
#include "key_index.h"
#include "logs.h"
#include "score_text.h"
#include "sentences.h"
#include "test_state.h"
#include "ui_texts.h"

namespace lex {

void ResetCoreState() {
    ResetLogs();
    ResetEntryTables();
    ResetUITexts();
    ResetKeyIndex();
    ResetDictionaries();
    ResetSentences();
    ResetIdentity();
    ResetTestState();
    ListMenuPos = TestMenuPos = AboutPos = TestSetPos = TFormPos{};
    TWordPos = TAntPos = TSynPos = TSntPos = TFormPos{};
    CntAsked = CntRight = CntWrong = 0;
    // Only the pointer is dropped; a splash object it pointed to is not deleted here.
    Splash = nullptr;
    SplashShown = false;
    ApplicationTitle.clear();
}

} // namespace lex
