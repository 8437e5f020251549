/*
 * Compares the score line and the record count line, as whole strings, with the global state they
 * are built from. The tests set the interface language, messages and counters directly, and the
 * fixture resets that state before and after each test because the globals outlive it.
 */
#include <gtest/gtest.h>

#include "core_state.h"
#include "dictionary.h"
#include "identity.h"
#include "score_text.h"
#include "ui_texts.h"

using namespace lex;

namespace {

class ScoreLines : public ::testing::Test {
  protected:
    void SetUp() override { ResetCoreState(); }
    void TearDown() override { ResetCoreState(); }
};

} // namespace

TEST_F(ScoreLines, ScoreTextJoinsFourMessagesAndTheCounts) {
    UiLang = 3;
    UIText[7][3] = "Punkte";
    UIText[16][3] = "Fragen";
    UIText[14][3] = "Richtig";
    UIText[15][3] = "Falsch";
    // After the reset the counters are 0 and still printed. The messages appear in the order 7,
    // 16, 14, 15.
    EXPECT_EQ(ScoreText(), "Punkte-Fragen:0 Richtig:0 Falsch:0");
    CntAsked = 12;
    CntRight = 9;
    CntWrong = 3;
    EXPECT_EQ(ScoreText(), "Punkte-Fragen:12 Richtig:9 Falsch:3");
    // It follows the interface language at every call.
    UiLang = 4;
    UIText[7][4] = "Score";
    UIText[16][4] = "Questions";
    UIText[14][4] = "Bon";
    UIText[15][4] = "Faux";
    EXPECT_EQ(ScoreText(), "Score-Questions:12 Bon:9 Faux:3");
}

TEST_F(ScoreLines, RecordsTextListsLoadedLanguagesInOrder) {
    struct Case {
        int langCount;
        std::vector<std::pair<int, int>> counts; // language, entries
        std::string text;
    } cases[] = {
        {11, {{1, 1200}, {11, 950}}, "Records:en:1200,ru:950 (2150)"},
        {11, {{11, 950}, {6, 3}, {2, 1}}, "Records:nl:1,th:3,ru:950 (954)"},
        {11, {}, "Records: (0)"},
        {11, {{9, 16000}}, "Records:ch:16000 (16000)"},
        // Before the interface texts are loaded no language is counted.
        {0, {{1, 5}}, "Records: (0)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Without this the 1200 entries of the first case would turn up in the second. There the
        // languages are given as 11, 6, 2 but listed by ascending number, those without entries
        // are left out, and 1 + 3 + 950 gives the total 954.
        ResetCoreState();
        LangCount = c.langCount;
        for (const auto& [L, n] : c.counts)
            WordCount[L] = n;
        EXPECT_EQ(RecordsText(), c.text);
    }
}
