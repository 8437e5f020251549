/*
 * Draws synonym and antonym questions from small in-memory dictionaries and checks which entry is
 * asked, which choices are offered, which label is shown and how an answer is judged. A test fills
 * language 1, sets the filters it needs, then calls DrawSynAntQuestion with either a random source
 * or a scripted one. A draw leaves its accepted answers and its marks on answer entries in global
 * tables of its kind, and JudgeSynAntAnswer is then called for the question returned. Because
 * those tables outlive a draw, tests that repeat draws usually clear the marks in between; the
 * tests about marks leave them standing on purpose.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "dictionary.h"
#include "draw_fixture.h"
#include "sort_key.h"
#include "syn_ant_test.h"
#include "test_state.h"

using namespace lex;
using lextest::EntrySpec;
using lextest::ScriptedRandom;

namespace {

class SynAntTestTest : public lextest::DrawFixture {
  protected:
    // The headwords asked in `draws` draws of the kind, the marks cleared before each.
    std::map<std::string, int> AskedOver(const SynAntKind& kind, int draws) {
        // Draws that find no question are left out, so a headword that cannot be asked has no key
        // at all instead of a count of 0.
        std::map<std::string, int> asked;
        for (int k = 0; k < draws; ++k) {
            // A successful draw marks its answer's entry, which later draws then pass over.
            // Without clearing, the askable entries would run out after a few draws and the tally
            // would say nothing about what a fresh draw can reach.
            ClearMarks(1);
            const SynAntQuestion q = DrawSynAntQuestion(kind, {}, random);
            if (q.asked) ++asked[q.questionWord];
        }
        return asked;
    }
};

TEST_F(SynAntTestTest, KindsDifferInTheirTablesAndTexts) {
    // The numbers are written out as literals, so a renumbering of the kinds or messages shows up
    // here.
    EXPECT_EQ(SynonymTest.testSetKind, 3);
    EXPECT_EQ(AntonymTest.testSetKind, 4);
    EXPECT_EQ(SynonymTest.titleMessage, 62);
    EXPECT_EQ(AntonymTest.titleMessage, 65);
    EXPECT_EQ(SynonymTest.answerLabelMessage, 63);
    EXPECT_EQ(AntonymTest.answerLabelMessage, 66);
    // Comparing addresses shows that each kind refers to the global table itself. A copy with
    // equal contents would fail, and marks set through it would not be seen by the rest of the
    // program.
    EXPECT_EQ(&SynonymTest.list, &Synonyms);
    EXPECT_EQ(&AntonymTest.list, &Antonyms);
    EXPECT_EQ(&SynonymTest.marks, &UsedSyn);
    EXPECT_EQ(&AntonymTest.marks, &UsedAnt);
    EXPECT_EQ(&SynonymTest.answers, &SynAnswers);
    EXPECT_EQ(&AntonymTest.answerCount, &AntAnswerCount);
}

TEST_F(SynAntTestTest, EveryEntryCanBeAskedTheLastOneIncluded) {
    // Each entry has a first synonym and a first antonym that are themselves headwords of type 1,
    // so nothing but the draw's range can keep one from being asked.
    SetEntries(1, {
                      {.word = "big", .type = 1, .syn = {"large"}, .ant = {"small"}},
                      {.word = "large", .type = 1, .syn = {"big"}, .ant = {"small"}},
                      {.word = "small", .type = 1, .syn = {"tiny"}, .ant = {"big"}},
                      {.word = "tiny", .type = 1, .syn = {"small"}, .ant = {"large"}},
                  });
    for (const SynAntKind* kind : {&SynonymTest, &AntonymTest}) {
        const auto asked = AskedOver(*kind, 400);
        EXPECT_EQ(asked.size(), 4u) << kind->testSetKind;
        // "tiny" sorts last of the four, so it is the entry lost if the drawn range stops one
        // short of the count.
        EXPECT_GT(asked.count("tiny"), 0u) << kind->testSetKind;
    }
}

TEST_F(SynAntTestTest, TheAnswersEntryIsMarkedSeparatelyPerKind) {
    SetEntries(1, {
                      {.word = "big", .type = 1, .syn = {"large"}, .ant = {"small"}},
                      {.word = "large", .type = 1, .syn = {"huge"}, .ant = {"small"}},
                      {.word = "huge", .type = 1, .ant = {"small"}},
                      {.word = "small", .type = 1},
                  });
    // big asks for large, large for huge: after one question the other's answer entry may
    // still be asked, the entry asked stays available, an answer's entry never comes again.
    ScriptedRandom script;
    // Scripted values count from 0 while index positions count from 1, so 0 picks position 1,
    // "big".
    script.values = {0}; // big
    SynAntQuestion q = DrawSynAntQuestion(SynonymTest, {}, script.Function());
    ASSERT_TRUE(q.asked);
    EXPECT_EQ(q.questionWord, "big");
    EXPECT_EQ(q.answerWord, "large");
    EXPECT_EQ(SynAnswerCount, 1);
    EXPECT_EQ(SynAnswers[1], "large");
    // Only the answer's position is marked, not that of "big", which was asked; this is what lets
    // "big" come again below.
    EXPECT_EQ(MarkedPositions(UsedSyn[1]), std::vector<int>{Position(1, "large")});
    EXPECT_TRUE(MarkedPositions(UsedAnt[1]).empty());
    std::set<std::string> later;
    // The marks are deliberately not cleared here. "large" is marked, and "huge" and "small" have
    // no synonym, so "big" is the one entry left to ask.
    for (int k = 0; k < 50; ++k) {
        q = DrawSynAntQuestion(SynonymTest, {}, random);
        if (q.asked) later.insert(q.questionWord);
    }
    EXPECT_EQ(later, std::set<std::string>{"big"});
    // The antonym test keeps its own marks: "large" (antonym "small") can be asked there.
    std::set<std::string> antonyms;
    for (int k = 0; k < 100; ++k) {
        ClearMarks(1);
        // Every synonym mark is set before the antonym draw. If that draw looked at the wrong
        // table it would find nothing, and the assertion on q.asked would fail.
        UsedSyn[1].assign(UsedSyn[1].size(), true);
        q = DrawSynAntQuestion(AntonymTest, {}, random);
        ASSERT_TRUE(q.asked);
        antonyms.insert(q.questionWord);
        EXPECT_EQ(MarkedPositions(UsedAnt[1]), std::vector<int>{Position(1, "small")});
    }
    // "small" is missing because it has no antonym. The other three all have "small" as their
    // answer, which is why its position is the one marked each time.
    EXPECT_EQ(antonyms, (std::set<std::string>{"big", "huge", "large"}));
}

TEST_F(SynAntTestTest, OnlyAFirstWordThatIsAHeadwordOfItsTypeAndCategoriesIsAsked) {
    // Each question entry stands beside a single possible answer, "fast" of type 1 and category 3.
    // The later synonyms show that the draw does not fall back on them: with "rapid" first, which
    // is no headword, "fast" in second place does not help. A question without a type accepts an
    // answer of type 1, whereas type 2 does not.
    struct Case {
        const char* what;
        EntrySpec question;
        bool asked;
    } cases[] = {
        {"first synonym an entry",
         {.word = "quick", .type = 1, .cats = {3}, .syn = {"fast"}},
         true},
        {"empty first synonym",
         {.word = "quick", .type = 1, .cats = {3}, .syn = {"", "fast"}},
         false},
        {"blank first synonym",
         {.word = "quick", .type = 1, .cats = {3}, .syn = {" ", "fast"}},
         false},
        {"first synonym below the blank",
         {.word = "quick", .type = 1, .cats = {3}, .syn = {"\tfast", "fast"}},
         false},
        {"only a later synonym an entry",
         {.word = "quick", .type = 1, .cats = {3}, .syn = {"rapid", "fast"}},
         false},
        {"other type", {.word = "quick", .type = 2, .cats = {3}, .syn = {"fast"}}, false},
        {"no type", {.word = "quick", .cats = {3}, .syn = {"fast"}}, true},
        {"other categories", {.word = "quick", .type = 1, .cats = {4}, .syn = {"fast"}}, false},
        {"itself", {.word = "quick", .type = 1, .syn = {"quick"}}, true},
    };
    for (const auto& c : cases) {
        SetEntries(1, {c.question, {.word = "fast", .type = 1, .cats = {3}}});
        std::set<std::string> asked;
        // One draw may happen to miss "quick", so a case is judged on whether it turned up in any
        // of 20 draws.
        for (int k = 0; k < 20; ++k) {
            ClearMarks(1);
            const SynAntQuestion q = DrawSynAntQuestion(SynonymTest, {}, random);
            if (q.asked) asked.insert(q.questionWord);
        }
        EXPECT_EQ(asked.count("quick") == 1, c.asked) << c.what;
        EXPECT_EQ(asked.count("fast"), 0u) << c.what << ": has no synonym";
    }
}

TEST_F(SynAntTestTest, BoxesTestTheFirstThreeCodesRunFiltersAllFive) {
    const std::vector<int> five = {3, 4, 5, 6, 8};
    // "apple" is its own antonym, so one entry serves as both question and answer and the filters
    // alone decide whether it is asked.
    SetEntries(1, {{.word = "apple", .type = 1, .cats = five, .level = 2, .ant = {"apple"}}});
    // The boxes are passed to the draw as an argument; type, level, need and skip go into the
    // TestSet globals. A 0 in the need or skip list is an unused slot: {0, 8, 0, 0} requires code
    // 8 alone.
    struct Case {
        const char* what;
        bool running;
        WordBoxes boxes;
        Byte type;
        int16_t level;
        std::array<Byte, 4> need, skip;
        bool asked;
    } cases[] = {
        {"no filter", false, {}, 0, 0, {}, {}, true},
        {"box: third code", false, {.catIndex = 1, .cat = 5}, 0, 0, {}, {}, true},
        {"box: fourth code", false, {.catIndex = 1, .cat = 6}, 0, 0, {}, {}, false},
        {"box: type", false, {.type = 2}, 0, 0, {}, {}, false},
        {"box: level", false, {.level = 1}, 0, 0, {}, {}, false},
        {"run filters unused outside a run", false, {}, 2, 1, {0, 9, 0, 0}, {0, 3, 0, 0}, true},
        {"run: required fifth code", true, {}, 0, 0, {0, 8, 0, 0}, {}, true},
        {"run: fifth code avoided", true, {}, 0, 0, {}, {0, 0, 8, 0}, false},
        {"run: type", true, {}, 2, 0, {}, {}, false},
        {"run: level", true, {}, 0, 1, {}, {}, false},
        {"run: type and category boxes not looked at",
         true,
         {.catIndex = 1, .cat = 9, .type = 2},
         1,
         2,
         {},
         {},
         true},
    };
    for (const auto& c : cases) {
        // The answer marked by a successful case is "apple" itself, so without clearing, every
        // later case would find nothing to ask.
        ClearMarks(1);
        TestSetRunning = c.running;
        TestSetTypeFilter = c.type;
        TestSetLevelFilter = c.level;
        TestSetNeedCats = c.need;
        TestSetSkipCats = c.skip;
        const SynAntQuestion q = DrawSynAntQuestion(AntonymTest, c.boxes, random);
        EXPECT_EQ(q.asked, c.asked) << c.what;
        if (!c.asked || c.skip[2] || c.skip[3]) continue;
        // The answer is offered even where the avoided codes include its own category 3, as in the
        // case with run filters set outside a run.
        EXPECT_EQ(q.items, std::vector<std::string>{"apple"}) << c.what;
    }
}

TEST_F(SynAntTestTest, CategoryLabelInBothModes) {
    // Outside a run the label is the bracketed categories alone. During a run the type comes
    // first, then a comma and the level if one is set, then a space. Type 200, level 99 and
    // category 250 have no names but keep their separators, giving ", (Food,)".
    struct Case {
        bool running;
        EntrySpec entry;
        std::string label;
    } cases[] = {
        {false, {.word = "a", .type = 1, .cats = {3, 4}, .level = 2, .syn = {"a"}}, "(Food,Money)"},
        {false, {.word = "a", .type = 1, .level = 2, .syn = {"a"}}, ""},
        {true,
         {.word = "a", .type = 1, .cats = {3, 4}, .level = 2, .syn = {"a"}},
         "noun,hard (Food,Money)"},
        {true, {.word = "a", .type = 2, .syn = {"a"}}, "verb "},
        {true, {.word = "a", .type = 1, .cats = {5}, .syn = {"a"}}, "noun (Sport)"},
        // Names outside the tables are empty.
        {true,
         {.word = "a", .type = 200, .cats = {3, 250}, .level = 99, .syn = {"a"}},
         ", (Food,)"},
    };
    for (const auto& c : cases) {
        // The entry "a" is its own synonym and so gets marked by each draw; the loop relies on
        // SetEntries to leave the new dictionary unmarked.
        SetEntries(1, {c.entry});
        TestSetRunning = c.running;
        const SynAntQuestion q = DrawSynAntQuestion(SynonymTest, {}, random);
        ASSERT_TRUE(q.asked);
        EXPECT_EQ(q.cats, c.label);
    }
}

TEST_F(SynAntTestTest, CategoriesUpToTheFirstEmptyCode) {
    // A category field "3", 18, 18, "4" gives the codes 3, 0, 4.
    Words[1] = {"", "a\x11"
                    "1\x11"
                    "3\x12\x12"
                    "4\x11\x11\x11\x11\x11\x11"
                    "a\x11\x11 \x11"};
    // The raw record above bypasses SetEntries, so the count, the index and the marks are set up
    // by hand. Its literal is split after the escapes because a hex escape would otherwise swallow
    // a following digit or letter such as "1" or "a".
    WordCount[1] = 1;
    BuildIndex(1);
    ClearMarks(1);
    const SynAntQuestion q = DrawSynAntQuestion(SynonymTest, {}, random);
    ASSERT_TRUE(q.asked);
    // The label stops at the 0 in 3, 0, 4, so code 4, "Money", is not shown although it is stored.
    EXPECT_EQ(q.cats, "(Food)");
}

TEST_F(SynAntTestTest, TenChoicesOfTheQuestionsTypeWithoutCategoriesToAvoid) {
    // These codes bar wrong choices even with no run on, unlike the question filters, which then
    // have no effect. "s1" carries code 5 in its fifth place, so all five codes count here.
    TestSetSkipCats = {0, 5, 0, 0}; // the last test set started; no run is on
    std::vector<EntrySpec> entries = {{.word = "big", .type = 1, .syn = {"large"}},
                                      {.word = "large", .type = 1},
                                      {.word = "Large", .type = 1},
                                      {.word = "v1", .type = 2},
                                      {.word = "v2", .type = 0},
                                      {.word = "s1", .type = 1, .cats = {3, 4, 6, 8, 5}},
                                      {.word = "", .type = 1}};
    // The fourteen words "wa" to "wn" make sixteen possible choices together with "big" and
    // "large", more than the ten a question holds, so the limit of ten is really reached.
    for (char c = 'a'; c <= 'n'; ++c)
        entries.push_back({.word = std::string("w") + c, .type = 1, .cats = {3}, .level = 2});
    SetEntries(1, entries);
    std::set<std::string> offered;
    for (int k = 0; k < 30; ++k) {
        ClearMarks(1);
        const SynAntQuestion q =
            DrawSynAntQuestion(SynonymTest, {}, FirstThen(Position(1, "big") - 1));
        ASSERT_TRUE(q.asked);
        ASSERT_EQ(q.questionWord, "big");
        ASSERT_EQ(q.items.size(), 10u);
        std::set<std::string> keys;
        for (const auto& w : q.items) {
            // Choices must differ by sort key, not merely by spelling. "Large" counts as a repeat
            // of "large", which is always present as the answer, so it can never appear.
            EXPECT_TRUE(keys.insert(SortKey(1, w)).second) << w;
            offered.insert(w);
        }
        EXPECT_EQ(std::count(q.items.begin(), q.items.end(), "large"), 1);
        EXPECT_EQ(std::count(q.items.begin(), q.items.end(), "Large"), 0);
    }
    for (const char* never : {"v1", "v2", "s1", ""})
        EXPECT_EQ(offered.count(never), 0u) << never;
    // The question's own headword is a candidate like any other.
    EXPECT_EQ(offered.count("big"), 1u);
}

TEST_F(SynAntTestTest, JudgingComparesWithTheAcceptedAnswersOnly) {
    // "huge" is a genuine second synonym, yet only the first one is an accepted answer, so
    // choosing it is wrong.
    SetEntries(1, {{.word = "big", .type = 1, .syn = {"large", "huge"}},
                   {.word = "large", .type = 1},
                   {.word = "huge", .type = 1}});
    ScriptedRandom script;
    const SynAntQuestion q = DrawSynAntQuestion(SynonymTest, {}, script.Function());
    ASSERT_TRUE(q.asked);
    ASSERT_EQ(q.questionWord, "big");
    // The comparison is exact: another case or a trailing space makes the choice wrong. Starting
    // with the right choice also shows that AnswerOK is set back to false by the wrong ones after
    // it.
    struct Case {
        std::string choice;
        bool right;
    } cases[] = {{"large", true}, {"Large", false}, {"huge", false},
                 {"big", false},  {"", false},      {"large ", false}};
    for (const auto& c : cases) {
        const Verdict v = JudgeSynAntAnswer(SynonymTest, q, c.choice);
        EXPECT_EQ(v.right, c.right) << c.choice;
        EXPECT_EQ(AnswerOK, c.right) << c.choice;
        // The right answer is reported whether or not the choice was right.
        EXPECT_EQ(v.rightAnswer, "large");
    }
}

TEST_F(SynAntTestTest, NoQuestionCannotBeJudgedRight) {
    SetEntries(1, {{.word = "big", .type = 1, .syn = {"large"}}, {.word = "large", .type = 1}});
    ScriptedRandom script;
    ASSERT_TRUE(DrawSynAntQuestion(SynonymTest, {}, script.Function()).asked);
    // Every entry is marked now (large as an answer; big's answer is marked), so the next
    // draw finds nothing while the accepted answers still hold "large".
    UsedSyn[1].assign(3, true);
    const SynAntQuestion none = DrawSynAntQuestion(SynonymTest, {}, random);
    ASSERT_FALSE(none.asked);
    EXPECT_EQ(SynAnswers[1], "large");
    // The choice does match the answer left over from the previous draw, so judging has to look at
    // whether the question was asked and not at the table alone.
    EXPECT_FALSE(JudgeSynAntAnswer(SynonymTest, none, "large").right);
    EXPECT_FALSE(AnswerOK);
}

TEST_F(SynAntTestTest, TinyDictionariesAndNoEntries) {
    // One entry, its own synonym: asked, the answer the only choice.
    SetEntries(1, {{.word = "same", .type = 1, .syn = {"same"}}});
    ScriptedRandom script;
    SynAntQuestion q = DrawSynAntQuestion(SynonymTest, {}, script.Function());
    ASSERT_TRUE(q.asked);
    EXPECT_EQ(q.items, std::vector<std::string>{"same"});
    // One number is drawn for the question. The only entry is already offered as the answer, so
    // the search for further choices fails each time and ends only at its limit for one entry.
    EXPECT_EQ(script.asked.size(), 1u + ChoiceDrawLimit(1));

    // Every entry of its own type.
    SetEntries(1, {{.word = "a", .type = 1, .syn = {"a"}},
                   {.word = "b", .type = 2},
                   {.word = "c", .type = 3}});
    q = DrawSynAntQuestion(SynonymTest, {}, random);
    ASSERT_TRUE(q.asked);
    EXPECT_EQ(q.items, std::vector<std::string>{"a"});

    SetEntries(1, {});
    ScriptedRandom none;
    EXPECT_FALSE(DrawSynAntQuestion(AntonymTest, {}, none.Function()).asked);
    // With no entries the random source must not be called at all, since there is no valid range
    // to draw from.
    EXPECT_TRUE(none.asked.empty());
}

TEST_F(SynAntTestTest, AttemptsAreBoundedByThreeTimesTheEntries) {
    // Neither entry has a synonym, so every attempt fails and only the limit can end the draw.
    SetEntries(1, {{.word = "a", .type = 1}, {.word = "b", .type = 1}});
    ScriptedRandom script;
    EXPECT_FALSE(DrawSynAntQuestion(SynonymTest, {}, script.Function()).asked);
    // Entries 1 .. 2 are drawn (n = 2); the attempt after the sixth ends the draw.
    EXPECT_EQ(script.asked, std::vector<int>(7, 2));
}

} // namespace
