/*
 * Checks a sentence question from its draw to its verdict, then the withdrawal of impossible box
 * choices and the placing of parts and gap boxes. Test lines go into the tables of language 1
 * through SetSentences, DrawSentence picks one by number and marks it as used, and JudgeSentence
 * compares the chosen words with the question it returned. The marks, the current number, AnswerOK
 * and the run filters are globals, so a test sets them before it draws; the fixture resets the
 * core state around each test.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "draw_fixture.h"
#include "sentence_test.h"
#include "sentences.h"
#include "test_state.h"

using namespace lex;
using lextest::ScriptedRandom;

namespace {

// A sentence line: level, text ("|" a gap mark, "/" between options), categories, types.
std::string Sentence(int level, std::string text, std::string cat1 = "", std::string cat2 = "",
                     std::string type1 = "", std::string type2 = "") {
    // Test texts cannot hold "|" or "/" as plain characters, since both become separators here.
    // The category and type fields pass through unchanged; an empty one means none.
    for (auto& c : text) {
        if (c == '|') c = SepItem;
        if (c == '/') c = SepAlt;
    }
    return std::to_string(level) + SepField + text + SepField + cat1 + SepField + cat2 + SepField +
           type1 + SepField + type2;
}

class SentenceTestTest : public lextest::DrawFixture {
  protected:
    static void SetSentences(const std::vector<std::string>& lines) {
        // Slot 0 is a blank placeholder, so sentence numbers run from 1 to SentCount[1].
        Sentences[1].assign(1, std::string());
        Sentences[1].insert(Sentences[1].end(), lines.begin(), lines.end());
        SentCount[1] = static_cast<int32_t>(lines.size());
        // One mark more than there are sentences, because the marks are indexed by the same
        // numbers from 1.
        UsedSent[1].assign(lines.size() + 1, false);
    }

    // The numbers of the sentences drawn in `draws` draws, the marks cleared before each.
    std::set<int> DrawnOver(int draws, const SentenceBoxes& boxes) {
        std::set<int> drawn;
        for (int k = 0; k < draws; ++k) {
            // A drawn sentence stays marked and is not drawn again, so without this the next
            // filter case would start with its sentences used up.
            UsedSent[1].assign(UsedSent[1].size(), false);
            const SentenceQuestion q = DrawSentence(boxes, random);
            if (q.asked) drawn.insert(q.number);
        }
        return drawn;
    }
};

TEST_F(SentenceTestTest, GapsPartsOptionsJudgingAndTheRightSentence) {
    // Parts, shown flags and options are indexed from 1 and leave slot 0 empty, while right and
    // wrong hold the answer for gap 1 at index 0. In these lines the right word is the first
    // option of its gap; the blank option in "sat/sits/ /sit/seat" is dropped.
    struct Case {
        std::string line;
        std::array<std::string, 5> parts;              // 1..4
        std::array<bool, 4> shown;                     // 1..3
        std::vector<std::vector<std::string>> options; // 1..3
        std::array<std::string, 3> right, wrong;
        std::string sentence;
    } cases[] = {
        {Sentence(1, "I |am/is/are| here."),
         {"", "I ", " here.", "", ""},
         {false, true, false, false},
         {{}, {"am", "is", "are"}, {}, {}},
         {"am", "", ""},
         {"is", "", ""},
         "I  am  here.    "},
        {Sentence(1, "He |is/am| at |home/house| now"),
         {"", "He ", " at ", " now", ""},
         {false, true, true, false},
         {{}, {"is", "am"}, {"home", "house"}, {}},
         {"is", "home", ""},
         {"is", "house", ""},
         "He  is  at  home  now  "},
        {Sentence(2, "|A/The| cat |sat/sits/ /sit/seat| on |the/a|.", "3", "", "1"),
         {"", "", " cat ", " on ", "."},
         {false, true, true, true},
         {{}, {"A", "The"}, {"sat", "sits", "sit", "seat"}, {"the", "a"}},
         {"A", "sat", "the"},
         {"A", "sat", "The"},
         " A  cat  sat  on  the ."},
        // Checking without choosing is wrong.
        {Sentence(1, "I |am/is| here."),
         {"", "I ", " here.", "", ""},
         {false, true, false, false},
         {{}, {"am", "is"}, {}, {}},
         {"am", "", ""},
         {"", "", ""},
         "I  am  here.    "},
        // A gap that the sentence does not offer matches by itself only when left empty.
        {Sentence(1, "Go |home|."),
         {"", "Go ", ".", "", ""},
         {false, true, false, false},
         {{}, {"home"}, {}, {}},
         {"home", "", ""},
         {"home", "x", ""},
         "Go  home .    "},
        // A text without marks: one empty gap box, which is right as it stands.
        {Sentence(1, "No gap"),
         {"", "", "No gap", "", ""},
         {false, true, false, false},
         {{}, {}, {}, {}},
         {"", "", ""},
         {"x", "", ""},
         "  No gap    "},
    };
    for (const auto& c : cases) {
        SetSentences({c.line});
        ScriptedRandom script;
        // Draws sentence 1 at the first attempt; a 0 would name no sentence and waste the attempt.
        script.values = {1};
        const SentenceQuestion q = DrawSentence({}, script.Function());
        ASSERT_TRUE(q.asked) << c.line;
        EXPECT_EQ(q.number, 1);
        for (int p = 1; p <= 4; ++p)
            EXPECT_EQ(q.parts[p], c.parts[p]) << c.line << " part " << p;
        for (int g = 1; g <= 3; ++g) {
            EXPECT_EQ(q.gapShown[g], c.shown[g]) << c.line << " gap " << g;
            EXPECT_EQ(q.options[g], c.options[g]) << c.line << " gap " << g;
        }
        Verdict v = JudgeSentence(q, c.right);
        EXPECT_TRUE(v.right) << c.line;
        EXPECT_TRUE(AnswerOK);
        // The right sentence is the four parts with the three right words between them, joined by
        // single spaces whether or not a piece is empty. "I " + "am" + " here." thus gives two
        // spaces on each side of "am", and the four empty pieces after it leave four spaces at the
        // end.
        EXPECT_EQ(v.rightAnswer, c.sentence) << c.line;
        // The same question is judged again, so AnswerOK must go back from true to false.
        v = JudgeSentence(q, c.wrong);
        EXPECT_FALSE(v.right) << c.line;
        EXPECT_FALSE(AnswerOK);
        EXPECT_EQ(v.rightAnswer, c.sentence) << c.line;
    }
}

TEST_F(SentenceTestTest, EverySentenceOnceThenNoSentence) {
    SetSentences({Sentence(1, "a |b| c"), Sentence(1, "d |e| f"), Sentence(1, "g |h| i")});
    std::set<int> drawn;
    // With one sentence left, an attempt hits it one time in four (numbers 0 to 3), and 30
    // attempts miss it in about 0.02 percent of cases. The fixture's fixed seed makes the outcome
    // repeatable.
    for (int k = 0; k < 3; ++k) {
        const SentenceQuestion q = DrawSentence({}, random);
        ASSERT_TRUE(q.asked);
        EXPECT_TRUE(drawn.insert(q.number).second);
        EXPECT_TRUE(UsedSent[1][q.number]);
        EXPECT_EQ(CurIndex[1], q.number);
    }
    const SentenceQuestion none = DrawSentence({}, random);
    EXPECT_FALSE(none.asked);
    // A question that was not asked is judged wrong even with "h", the right word of the third
    // sentence.
    EXPECT_FALSE(JudgeSentence(none, {"h", "", ""}).right);
}

TEST_F(SentenceTestTest, AttemptsAreTenTimesTheSentencesDrawsOfZeroIncluded) {
    SetSentences({Sentence(1, "a |b| c"), Sentence(1, "d |e| f")});
    ScriptedRandom zeros;
    EXPECT_FALSE(DrawSentence({}, zeros.Function()).asked);
    // Two sentences allow 2 * 10 = 20 attempts, each asking for a number below 3, that is 0, 1 or
    // 2. The script gives 0 each time, which uses up an attempt without finding a sentence.
    EXPECT_EQ(zeros.asked, std::vector<int>(20, 3));

    SetSentences({});
    ScriptedRandom none;
    EXPECT_FALSE(DrawSentence({}, none.Function()).asked);
    // No sentences means 0 * 10 attempts, so the generator is not called.
    EXPECT_TRUE(none.asked.empty());
}

TEST_F(SentenceTestTest, BoxesOutsideARunRunFiltersDuringOne) {
    // s1 fills both category and both type fields, s3 none, and s4 just the second ones, so a
    // filter that looked at the first field alone would miss s4.
    SetSentences({
        Sentence(1, "s1 |a|", "3", "4", "1", "2"),
        Sentence(2, "s2 |a|", "5", "", "2"),
        Sentence(1, "s3 |a|"),
        Sentence(2, "s4 |a|", "", "3", "", "1"),
    });
    // A box at index 0 does not filter, nor does a level of 0. Each nonzero code in need must be
    // carried by the sentence, so 3 and 4 together leave s1; a code in skip rules out its
    // carriers, so 3 leaves s2 and s3.
    struct Case {
        const char* what;
        bool running;
        SentenceBoxes boxes;
        int16_t level;
        std::array<Byte, 4> need, skip;
        std::set<int> drawn;
    } cases[] = {
        {"no filter", false, {}, 0, {}, {}, {1, 2, 3, 4}},
        {"level", false, {.level = 2}, 0, {}, {}, {2, 4}},
        {"first category", false, {.catIndex = 1, .cat = 3}, 0, {}, {}, {1, 4}},
        {"second category", false, {.catIndex = 1, .cat = 4}, 0, {}, {}, {1}},
        {"type", false, {.typeIndex = 1, .type = 2}, 0, {}, {}, {1, 2}},
        {"category and type",
         false,
         {.catIndex = 1, .cat = 3, .typeIndex = 1, .type = 1},
         0,
         {},
         {},
         {1, 4}},
        {"category, type and level",
         false,
         {.level = 1, .catIndex = 1, .cat = 3, .typeIndex = 1, .type = 1},
         0,
         {},
         {},
         {1}},
        {"run filters unused outside a run", false, {}, 2, {0, 5, 0, 0}, {}, {1, 2, 3, 4}},
        {"run: level", true, {}, 1, {}, {}, {1, 3}},
        {"run: required", true, {}, 0, {0, 3, 0, 0}, {}, {1, 4}},
        {"run: two required", true, {}, 0, {0, 3, 4, 0}, {}, {1}},
        {"run: avoided", true, {}, 0, {}, {0, 0, 0, 3}, {2, 3}},
        {"run: boxes not looked at",
         true,
         {.catIndex = 1, .cat = 5, .typeIndex = 1, .type = 9},
         0,
         {},
         {},
         {1, 2, 3, 4}},
        {"run: the level box still counts", true, {.level = 2}, 0, {}, {}, {2, 4}},
    };
    for (const auto& c : cases) {
        // Each case writes the four globals anew, so no filter carries over from the case before.
        TestSetRunning = c.running;
        TestSetLevelFilter = c.level;
        TestSetNeedCats = c.need;
        TestSetSkipCats = c.skip;
        // In 100 draws from four sentences, the chance of missing a given one is about 0.75^100,
        // practically nil.
        EXPECT_EQ(DrawnOver(100, c.boxes), c.drawn) << c.what;
    }
}

TEST_F(SentenceTestTest, AnImpossibleChoiceIsWithdrawn) {
    SetSentences({
        Sentence(1, "s1 |a|", "3", "4", "1", "2"),
        Sentence(2, "s2 |a|", "5", "", "3"),
    });
    UsedSent[1].assign(3, true); // marks and levels play no part
    const SentenceBoxes none{};
    // No sentence has level 3, yet category 3 must be kept, which shows that the level is ignored.
    const SentenceBoxes food{.level = 3, .catIndex = 1, .cat = 3};
    const SentenceBoxes nobody{.catIndex = 1, .cat = 6};
    const SentenceBoxes type3{.typeIndex = 1, .type = 3};
    const SentenceBoxes foodType3{.catIndex = 1, .cat = 3, .typeIndex = 1, .type = 3};
    const SentenceBoxes type9{.typeIndex = 1, .type = 9};
    // The category box.
    EXPECT_FALSE(WithdrawSentenceCategory(none));
    EXPECT_FALSE(WithdrawSentenceCategory(food));
    EXPECT_TRUE(WithdrawSentenceCategory(nobody));
    // Both codes sit in the second fields of s1, so one sentence satisfies the pair.
    EXPECT_FALSE(WithdrawSentenceCategory({.catIndex = 1, .cat = 4, .typeIndex = 1, .type = 2}));
    // The type box.
    EXPECT_FALSE(WithdrawSentenceType(none));
    EXPECT_FALSE(WithdrawSentenceType(type3));
    EXPECT_TRUE(WithdrawSentenceType(type9));
    // Of two choices that no single sentence has together, the later one goes: the type
    // chosen after the category, or the category chosen after the type.
    EXPECT_TRUE(WithdrawSentenceType(foodType3));
    // Category 3 is on s1 alone and type 3 on s2 alone: each choice is possible by itself, but not
    // the two together.
    EXPECT_TRUE(WithdrawSentenceCategory(foodType3));
    // The search leaves the last sentence examined as the current one.
    EXPECT_EQ(CurIndex[1], 2);
    // Category 5 belongs to s2, so the fields of the current sentence moved along with its number.
    // Both checks depend on the call just above, which finds no match and so reaches the last
    // sentence.
    EXPECT_EQ(SentCat1, 5);
}

TEST_F(SentenceTestTest, PartsAndGapBoxesGoFromLeftToRight) {
    // The arguments are the widths of part 1, gap box 1, part 2 and gap box 2; each piece starts 5
    // after the end of the one before. The width of part 3 is not passed, so 720 and 840 do not
    // follow from that sum.
    const SentenceLayout at = LayOutSentence(40, 121, 60, 121);
    EXPECT_EQ(at.answer1, 45);
    EXPECT_EQ(at.sent2, 45 + 121 + 5);
    EXPECT_EQ(at.answer2, 171 + 60 + 5);
    EXPECT_EQ(at.sent3, 236 + 121 + 5);
    EXPECT_EQ(at.answer3, 720);
    EXPECT_EQ(at.sent4, 840);
    // Empty parts still take their space of 5: 0 + 5 = 5, 5 + 121 + 5 = 131, 131 + 0 + 5 = 136,
    // 136 + 121 + 5 = 262.
    const SentenceLayout empty = LayOutSentence(0, 121, 0, 121);
    EXPECT_EQ(empty.answer1, 5);
    EXPECT_EQ(empty.sent2, 131);
    EXPECT_EQ(empty.answer2, 136);
    EXPECT_EQ(empty.sent3, 262);
}

} // namespace
