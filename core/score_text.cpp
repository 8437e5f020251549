/*
 * Formats two status lines from global counters: the running score, with labels from Msg, and the
 * number of entries per language.
 */
#include "score_text.h"

#include "dictionary.h"
#include "languages.h"
#include "text.h"
#include "ui_texts.h"

namespace lex {

int32_t CntAsked = 0, CntRight = 0, CntWrong = 0;

std::string ScoreText() {
    return Msg(7) + "-" + Msg(16) + ":" + std::to_string(CntAsked) + " " + Msg(14) + ":" +
           std::to_string(CntRight) + " " + Msg(15) + ":" + std::to_string(CntWrong);
}

std::string RecordsText() {
    std::string text = "Records:";
    int64_t total = 0;
    bool first = true;
    for (int L = 1; L <= LangCount && L <= NumLangs; ++L) {
        // Empty languages are left out: counts of 3 for language 1 and 5 for language 3 give
        // "Records:en:3,de:5 (8)".
        if (WordCount[L] == 0) continue;
        total += WordCount[L];
        if (!first) text += ",";
        first = false;
        text += LangNumToCode(TwoDigits(L)) + ":" + std::to_string(WordCount[L]);
    }
    return text + " (" + std::to_string(total) + ")";
}

} // namespace lex
