/*
 * Checks how word questions are drawn from the dictionaries in memory and how an answer to them is
 * judged. The tests fill language 1 (English) and language 11 (Russian), let DrawWordQuestion pick
 * an entry and build its list of choices, and pass the resulting question to JudgeWordAnswer. The
 * languages, the test-set filters, the marks of asked entries and AnswerOK are globals shared by
 * both functions. Marks stay set from one draw to the next, so a test that asks the same entry
 * again has to clear them or load the entries anew.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "dictionary.h"
#include "draw_fixture.h"
#include "entry.h"
#include "sort_key.h"
#include "test_state.h"
#include "ui_texts.h"
#include "word_test.h"

using namespace lex;
using lextest::EntrySpec;
using lextest::ScriptedRandom;

namespace {

// Adds two-way dictionaries and a tally of questions to the draw fixture. Unless a test changes
// the languages, the question is in English and the answer in Russian.
class WordTestTest : public lextest::DrawFixture {
  protected:
    // An entry of English translated by an entry of Russian of the same type and
    // categories, which translates it back.
    void Pairs(const std::vector<std::pair<std::string, std::string>>& pairs, int type = 1,
               std::vector<int> cats = {}) {
        std::vector<EntrySpec> en, ru;
        for (const auto& [a, b] : pairs) {
            // The key in trans is the code of the language translated into, here 11 for Russian.
            // The Russian entry points back with key 1.
            en.push_back({.word = a, .type = type, .cats = cats, .trans = {{11, {b}}}});
            ru.push_back({.word = b, .type = type, .cats = cats, .trans = {{1, {a}}}});
        }
        SetEntries(1, en);
        SetEntries(11, ru);
    }

    // The headwords asked in `draws` draws, the marks cleared before each.
    std::map<std::string, int> AskedOver(int draws, const WordBoxes& boxes = {}) {
        std::map<std::string, int> asked;
        for (int k = 0; k < draws; ++k) {
            // Without this, a dictionary of four entries would give only three questions, whatever
            // the number of draws.
            ClearMarks(1);
            const WordQuestion q = DrawWordQuestion(boxes, random);
            // Draws that end without a question are not counted, so the total may be lower than
            // the number of draws.
            if (q.asked) ++asked[q.questionWord];
        }
        return asked;
    }
};

// With n entries the draw covers positions 1 to n - 1, here 1 to 3 of 4. In 400 draws the chance
// that one of three equally likely words never comes up is about (2/3) to the power 400, so the
// test is stable in practice.
TEST_F(WordTestTest, TheLastEntryIsNeverAskedEveryOtherIs) {
    Pairs({{"apple", "yabloko"}, {"bread", "hleb"}, {"cheese", "syr"}, {"dog", "sobaka"}});
    const auto asked = AskedOver(400);
    EXPECT_EQ(asked.size(), 3u);
    EXPECT_EQ(asked.count("dog"), 0u);
    for (const char* w : {"apple", "bread", "cheese"})
        EXPECT_GT(asked.count(w), 0u) << w;
}

TEST_F(WordTestTest, TheAskedEntryOfTheQuestionLanguageIsMarkedEachOnceThenNoQuestion) {
    // The answer language has more entries, at other positions: the marks go to the entry
    // asked in English, never past the end of English's marks, and nothing of Russian's.
    SetEntries(1, {
                      {.word = "apple", .type = 1, .trans = {{11, {"yabloko"}}}},
                      {.word = "bread", .type = 1, .trans = {{11, {"hleb"}}}},
                      {.word = "cheese", .type = 1, .trans = {{11, {"syr"}}}},
                      {.word = "zzz", .type = 1, .trans = {{11, {"zzz-ru"}}}},
                  });
    // The answers sit at positions 4 to 6, while English has only entries 1 to 4. Marking by the
    // answer's position would write slot 6 of an array that ends at slot 4.
    SetEntries(11, {
                       {.word = "a1", .type = 1},
                       {.word = "a2", .type = 1},
                       {.word = "a3", .type = 1},
                       {.word = "hleb", .type = 1},
                       {.word = "syr", .type = 1},
                       {.word = "yabloko", .type = 1},
                   });
    std::set<std::string> asked;
    for (int k = 0; k < 3; ++k) {
        const WordQuestion q = DrawWordQuestion({}, random);
        ASSERT_TRUE(q.asked);
        // insert reports false in second when the word is already in the set, which catches a
        // repeat at the draw that caused it.
        EXPECT_TRUE(asked.insert(q.questionWord).second) << q.questionWord << " asked twice";
        EXPECT_TRUE(UsedWord[1][Position(1, q.questionWord)]);
        // Each draw adds exactly one mark. Entries that were tried and refused must not be marked
        // as well.
        EXPECT_EQ(MarkedPositions(UsedWord[1]).size(), asked.size());
    }
    EXPECT_TRUE(MarkedPositions(UsedWord[11]).empty());
    // Four entries and the unused slot 0, since positions count from 1.
    EXPECT_EQ(UsedWord[1].size(), 5u);
    // Apple, bread and cheese are marked and zzz is last, so nothing can be asked any more.
    EXPECT_FALSE(DrawWordQuestion({}, random).asked);
}

// An entry can be asked when its first translation is, letter for letter, a headword of the answer
// language and differs from the question word. The types must agree unless one side has none. The
// categories must be the same codes in the same order, once those hidden in the answer language
// are dropped: {8, 3} becomes {3} and matches {3}.
TEST_F(WordTestTest, EntriesWhoseFirstTranslationCannotBeAskedNeverAre) {
    CatHidden[8][11] = true; // "Home" is hidden in Russian only
    struct Case {
        const char* what;
        EntrySpec question;
        // The whole Russian dictionary of the case. The last case gives it an entry with an empty
        // headword, which a missing translation must not match.
        std::vector<EntrySpec> answers;
        bool asked;
    } cases[] = {
        {"same type and categories",
         {.word = "apple", .type = 1, .cats = {3}, .trans = {{11, {"yabloko", "x"}}}},
         {{.word = "yabloko", .type = 1, .cats = {3}}},
         true},
        {"headword equal to its first translation",
         {.word = "taxi", .type = 1, .trans = {{11, {"taxi", "x"}}}},
         {{.word = "taxi", .type = 1}},
         false},
        {"equal but for case", // exact comparison: asked
         {.word = "Taxi", .type = 1, .trans = {{11, {"taxi"}}}},
         {{.word = "taxi", .type = 1}},
         true},
        {"translation not an entry",
         {.word = "apple", .type = 1, .trans = {{11, {"yabloko"}}}},
         {{.word = "hleb", .type = 1}},
         false},
        {"translation spelled otherwise",
         {.word = "apple", .type = 1, .trans = {{11, {"yabloko"}}}},
         {{.word = "Yabloko", .type = 1}},
         false},
        {"only a later translation is an entry",
         {.word = "apple", .type = 1, .trans = {{11, {"yabloko", "hleb"}}}},
         {{.word = "hleb", .type = 1}},
         false},
        {"translation of another type",
         {.word = "run", .type = 2, .trans = {{11, {"beg"}}}},
         {{.word = "beg", .type = 1}},
         false},
        {"translation without a type",
         {.word = "run", .type = 2, .trans = {{11, {"beg"}}}},
         {{.word = "beg"}},
         true},
        {"question without a type",
         {.word = "run", .trans = {{11, {"beg"}}}},
         {{.word = "beg", .type = 1}},
         true},
        {"translation of other categories",
         {.word = "apple", .type = 1, .cats = {3}, .trans = {{11, {"yabloko"}}}},
         {{.word = "yabloko", .type = 1, .cats = {4}}},
         false},
        {"translation with one category more",
         {.word = "apple", .type = 1, .cats = {3}, .trans = {{11, {"yabloko"}}}},
         {{.word = "yabloko", .type = 1, .cats = {3, 4}}},
         false},
        {"categories in another order",
         {.word = "apple", .type = 1, .cats = {3, 4}, .trans = {{11, {"yabloko"}}}},
         {{.word = "yabloko", .type = 1, .cats = {4, 3}}},
         false},
        {"a category hidden in the answer language left out",
         {.word = "apple", .type = 1, .cats = {8, 3}, .trans = {{11, {"yabloko"}}}},
         {{.word = "yabloko", .type = 1, .cats = {3}}},
         true},
        {"no translation", {.word = "apple", .type = 1}, {{.word = "", .type = 1}}, false},
    };
    for (const auto& c : cases) {
        // The question is entry 1; the last entry is never asked.
        SetEntries(1, {c.question, {.word = "zzz", .type = 1, .trans = {{11, {"zzz-ru"}}}}});
        SetEntries(11, c.answers);
        const WordQuestion q = DrawWordQuestion({}, random);
        EXPECT_EQ(q.asked, c.asked) << c.what;
        if (q.asked) {
            EXPECT_EQ(q.questionWord, c.question.word) << c.what;
            // The expected answer is the first translation, even when the entry lists more.
            EXPECT_EQ(q.answerWord, c.question.trans.at(11)[0]) << c.what;
        }
    }
}

// An empty question language has to be noticed before the random function is called, which the
// empty record of calls shows.
TEST_F(WordTestTest, NoEntriesGiveNoQuestionAtOnce) {
    SetEntries(1, {});
    SetEntries(11, {{.word = "yabloko"}});
    ScriptedRandom script;
    EXPECT_FALSE(DrawWordQuestion({}, script.Function()).asked);
    EXPECT_TRUE(script.asked.empty());
}

// Each attempt draws one number below n - 1. With 3 entries that makes 9 attempts, each asking for
// a number below 2. Without the limit, filters that no entry passes would keep the draw going
// forever.
TEST_F(WordTestTest, AttemptsAreBoundedByThreeTimesTheEntries) {
    Pairs({{"apple", "yabloko"}, {"bread", "hleb"}, {"cheese", "syr"}});
    ScriptedRandom script;
    // A level no entry has: every attempt is skipped. Entries 1 .. 2 are drawn (n = 2).
    EXPECT_FALSE(DrawWordQuestion({.level = 2}, script.Function()).asked);
    // The parentheses matter: this is nine elements of value 2, while braces would give the two
    // elements 9 and 2.
    EXPECT_EQ(script.asked, std::vector<int>(9, 2));
}

// Ten choices are the answer and nine others. The letters a to p give 16 entries, and 15
// candidates remain without the last, enough to fill the list.
TEST_F(WordTestTest, ElevenItemsTheEmptyOneFirstThenTenOfDistinctKeys) {
    std::vector<std::pair<std::string, std::string>> pairs;
    for (char c = 'a'; c <= 'p'; ++c)
        pairs.push_back({std::string("en-") + c, std::string("ru-") + c});
    Pairs(pairs);
    // The others are drawn at random, so the rules are checked on 20 different lists.
    for (int k = 0; k < 20; ++k) {
        ClearMarks(1);
        const WordQuestion q = DrawWordQuestion({}, random);
        ASSERT_TRUE(q.asked);
        ASSERT_EQ(q.items.size(), 11u);
        EXPECT_EQ(q.items[0], "");
        std::set<std::string> keys;
        for (size_t i = 1; i < q.items.size(); ++i) {
            EXPECT_TRUE(keys.insert(SortKey(1, q.items[i])).second) << q.items[i];
            // Item 0 is the empty one and takes no part in the order. From item 2 on, each key
            // must be strictly greater than the one before, so equal keys fail here as well.
            if (i > 1) {
                EXPECT_LT(SortKey(1, q.items[i - 1]), SortKey(1, q.items[i]));
            }
            EXPECT_NE(q.items[i], "ru-p") << "the last entry is no candidate";
        }
        // The answer must be in the list once by its key and once by its exact spelling, so
        // another word with the same key cannot have taken its place.
        EXPECT_EQ(keys.count(SortKey(1, q.answerWord)), 1u);
        EXPECT_EQ(std::count(q.items.begin(), q.items.end(), q.answerWord), 1);
    }
}

TEST_F(WordTestTest, ChoicesComeFromEntriesOfTheQuestionsTypeWithoutCategoriesToAvoid) {
    // The avoided category counts in any of the five positions, outside a run too.
    TestSetSkipCats = {0, 0, 5, 0};
    // Type is stricter here than for the question's own translation: v2 has no type and still
    // gives no choice. s2 has the avoided code in its fifth position, b1 has only a blank to
    // offer, and zzz is left out as the last entry.
    std::vector<EntrySpec> en = {
        {.word = "apple", .type = 1, .trans = {{11, {"yabloko"}}}},
        {.word = "v1", .type = 2, .trans = {{11, {"verb-1"}}}},
        {.word = "v2", .type = 0, .trans = {{11, {"untyped"}}}},
        {.word = "s1", .type = 1, .cats = {5}, .trans = {{11, {"sport-1"}}}},
        {.word = "s2", .type = 1, .cats = {3, 4, 6, 8, 5}, .trans = {{11, {"sport-2"}}}},
        {.word = "b1", .type = 1, .trans = {{11, {" "}}}},
        {.word = "b2", .type = 1, .trans = {{11, {"yabloko"}}}}, // the answer again
        {.word = "c1", .type = 1, .cats = {6}, .level = 2, .trans = {{11, {"work-1"}}}},
        {.word = "c2", .type = 1, .trans = {{11, {"plain-2"}}}},
        {.word = "zzz", .type = 1, .trans = {{11, {"last"}}}},
    };
    SetEntries(1, en);
    SetEntries(11, {{.word = "yabloko", .type = 1}});
    const WordQuestion q = DrawWordQuestion({}, random);
    ASSERT_TRUE(q.asked);
    // Either word may come up, since both are nouns translated by yabloko and that is the one
    // Russian entry. The choices are the same for both.
    EXPECT_TRUE(q.questionWord == "apple" || q.questionWord == "b2") << q.questionWord;
    // Levels, categories other than those to avoid and marks play no part.
    EXPECT_EQ(q.items, (std::vector<std::string>{"", "plain-2", "work-1", "yabloko"}));
}

// The entry has codes 3, 4, 5, 6 and 8 in this order, level 2 and type 1. A box set to 6 or 8
// finds nothing, since these are the fourth and fifth codes, while a run that requires the same
// two finds the entry.
TEST_F(WordTestTest, BoxesTestTheFirstThreeCodesRunFiltersAllFive) {
    const std::vector<int> five = {3, 4, 5, 6, 8};
    SetEntries(
        1, {{.word = "apple", .type = 1, .cats = five, .level = 2, .trans = {{11, {"yabloko"}}}},
            {.word = "zzz", .type = 1, .trans = {{11, {"x"}}}}});
    // The answer carries the same five codes. With other categories the entry would be refused
    // before any filter mattered.
    SetEntries(11, {{.word = "yabloko", .type = 1, .cats = five}});
    struct Case {
        const char* what;
        bool running;
        // catIndex says whether a category is chosen, with 0 for none, and cat is its code. The
        // fields left out do not filter.
        WordBoxes boxes;
        // The filters of a run. A type or level of 0 filters nothing, and a code of 0 in need or
        // skip is an empty slot.
        Byte type;
        int16_t level;
        // Every code in need must be present, so {0, 3, 9, 0} fails on 9 alone. A single code of
        // skip that is present is enough to refuse the entry.
        std::array<Byte, 4> need, skip;
        bool asked;
    } cases[] = {
        {"no filter", false, {}, 0, 0, {}, {}, true},
        {"box: first code", false, {.catIndex = 1, .cat = 3}, 0, 0, {}, {}, true},
        {"box: third code", false, {.catIndex = 1, .cat = 5}, 0, 0, {}, {}, true},
        {"box: fourth code", false, {.catIndex = 1, .cat = 6}, 0, 0, {}, {}, false},
        {"box: fifth code", false, {.catIndex = 1, .cat = 8}, 0, 0, {}, {}, false},
        {"box: type", false, {.type = 2}, 0, 0, {}, {}, false},
        {"box: level", false, {.level = 1}, 0, 0, {}, {}, false},
        {"box: same level", false, {.level = 2}, 0, 0, {}, {}, true},
        {"run filters unused outside a run", false, {}, 2, 1, {0, 9, 0, 0}, {0, 3, 0, 0}, true},
        {"run: required fifth code", true, {}, 0, 0, {0, 8, 6, 0}, {}, true},
        {"run: required code missing", true, {}, 0, 0, {0, 3, 9, 0}, {}, false},
        {"run: fifth code avoided", true, {}, 0, 0, {}, {0, 0, 0, 8}, false},
        {"run: type", true, {}, 2, 0, {}, {}, false},
        {"run: same type", true, {}, 1, 2, {}, {}, true},
        {"run: level", true, {}, 0, 1, {}, {}, false},
        {"run: boxes not looked at",
         true,
         {.catIndex = 1, .cat = 9, .type = 2},
         0,
         0,
         {},
         {},
         true},
    };
    for (const auto& c : cases) {
        // Apple is the one entry that can be asked, so its mark from the case before would look
        // like a filter at work.
        ClearMarks(1);
        // All the filter globals are set again for each case, so nothing is carried over from the
        // one before.
        TestSetRunning = c.running;
        TestSetTypeFilter = c.type;
        TestSetLevelFilter = c.level;
        TestSetNeedCats = c.need;
        TestSetSkipCats = c.skip;
        EXPECT_EQ(DrawWordQuestion(c.boxes, random).asked, c.asked) << c.what;
    }
}

// The label gives the names of the categories. In a run, the type and the level are put before
// them.
TEST_F(WordTestTest, CategoryLabelInBothModes) {
    SetEntries(
        1, {{.word = "apple", .type = 1, .cats = {3, 4}, .level = 2, .trans = {{11, {"yabloko"}}}},
            {.word = "zzz", .type = 1, .trans = {{11, {"x"}}}}});
    SetEntries(11, {{.word = "yabloko", .type = 1, .cats = {3, 4}}});
    EXPECT_EQ(DrawWordQuestion({}, random).cats, "(Food,Money)");
    // The first draw marked apple, and zzz cannot be asked, so a second draw would find no
    // question.
    ClearMarks(1);
    TestSetRunning = true;
    EXPECT_EQ(DrawWordQuestion({}, random).cats, "noun,hard (Food,Money)");
}

// A choice is right when it is the answer word itself. Otherwise its Russian entry must list the
// question word in some translation slot and must have exactly the categories of the box: tovar
// with {3, 4} fails for category 3, and yabloki with none is right only when no category is
// chosen.
TEST_F(WordTestTest, AChoiceIsRightAsTheAnswerOrThroughItsOwnEntrysTranslations) {
    std::vector<std::string> thirty(30, "other");
    // Index 29 is the 30th slot, so a search that stops earlier would call plod wrong.
    thirty[29] = "apple";
    SetEntries(1, {{.word = "apple", .type = 1, .cats = {3}, .trans = {{11, {"yabloko"}}}},
                   {.word = "zzz", .type = 1, .trans = {{11, {"x"}}}}});
    SetEntries(11,
               {
                   {.word = "yabloko", .type = 1, .cats = {3}, .trans = {{1, {"apple"}}}},
                   // Food only, lists "apple" second.
                   {.word = "frukt", .type = 2, .cats = {3}, .trans = {{1, {"fruit", "apple"}}}},
                   // Food only, "apple" in its 30th slot.
                   {.word = "plod", .cats = {3}, .trans = {{1, thirty}}},
                   // Food and Money: found only with codes 3, 4.
                   {.word = "tovar", .type = 1, .cats = {3, 4}, .trans = {{1, {"apple"}}}},
                   // No category: found only with no category chosen.
                   {.word = "yabloki", .type = 1, .trans = {{1, {"apple"}}}},
                   {.word = "hleb", .type = 1, .cats = {3}, .trans = {{1, {"bread"}}}},
               });
    struct Case {
        int cat; // the category box's code
        std::string choice;
        bool right;
    } cases[] = {
        {3, "yabloko", true},  {3, "frukt", true},    {3, "plod", true},    {3, "tovar", false},
        {3, "yabloki", false}, {3, "hleb", false},    {3, "", false},       {3, " ", false},
        {3, "Yabloko", false}, {3, "nothing", false}, {0, "yabloki", true}, {0, "frukt", false},
        {0, "yabloko", true},
    };
    for (const auto& c : cases) {
        ClearMarks(1);
        const WordQuestion q = DrawWordQuestion({.catIndex = c.cat ? 1 : 0, .cat = c.cat}, random);
        ASSERT_TRUE(q.asked);
        // Apple is the only entry that can be asked, so every case judges the same question. The
        // choices tried need not be in its list of items.
        ASSERT_EQ(q.answerWord, "yabloko");
        const Verdict v = JudgeWordAnswer(q, c.choice);
        EXPECT_EQ(v.right, c.right) << c.cat << " " << c.choice;
        // The result goes into the global as well as the verdict, and a wrong answer must set it
        // to false and not leave the previous value.
        EXPECT_EQ(AnswerOK, c.right) << c.choice;
        // The verdict names the right answer in either case, so it can be shown after a wrong
        // choice.
        EXPECT_EQ(v.rightAnswer, "yabloko");
    }
}

TEST_F(WordTestTest, JudgingUsesTheLanguagesTheQuestionWasDrawnIn) {
    Pairs({{"apple", "yabloko"}, {"zzz", "x"}});
    const WordQuestion q = DrawWordQuestion({}, random);
    ASSERT_TRUE(q.asked);
    // The other direction's button was pressed while the question was shown.
    SrcLang = 11;
    TgtLang = 1;
    EXPECT_TRUE(JudgeWordAnswer(q, "yabloko").right);
    // The first check can pass on the answer word alone. yablok is not that word, so its entry
    // must be looked up: it is found in language 11 and leads back to apple, while a search in the
    // current target language 1 would find no such entry.
    SetEntries(11, {{.word = "yabloko", .type = 1, .trans = {{1, {"apple"}}}},
                    {.word = "yablok", .type = 1, .trans = {{1, {"apple"}}}}});
    EXPECT_TRUE(JudgeWordAnswer(q, "yablok").right);
}

TEST_F(WordTestTest, NoQuestionCannotBeJudgedRight) {
    // After message 61 the previous choices may still be on screen; with no question a
    // choice whose entry has empty translation slots would otherwise match the empty
    // question word.
    Pairs({{"apple", "yabloko"}, {"zzz", "x"}});
    ASSERT_TRUE(DrawWordQuestion({}, random).asked);
    // zzz is the last entry and apple was asked just before, so this draw must come back empty.
    const WordQuestion none = DrawWordQuestion({}, random); // apple is marked now
    ASSERT_FALSE(none.asked);
    EXPECT_FALSE(JudgeWordAnswer(none, "yabloko").right);
    EXPECT_FALSE(JudgeWordAnswer(none, "x").right);
    // The global has to be false too, as a true value could remain from an earlier question.
    EXPECT_FALSE(AnswerOK);
}

// The list is shorter than eleven items when the dictionary has too few candidates. It is not
// padded with repeats, blanks or words of another type.
TEST_F(WordTestTest, TinyDictionariesOfferTheChoicesThereAre) {
    struct Case {
        const char* what;
        std::vector<EntrySpec> en;
        std::vector<std::string> items;
    } cases[] = {
        {"one entry: asked, the answer the only choice",
         {{.word = "apple", .type = 1, .trans = {{11, {"yabloko"}}}}},
         {"", "yabloko"}},
        {"two entries: the first asked, no other candidate",
         {{.word = "apple", .type = 1, .trans = {{11, {"yabloko"}}}},
          {.word = "bread", .type = 1, .trans = {{11, {"hleb"}}}}},
         {"", "yabloko"}},
        {"every entry of its own type",
         {{.word = "apple", .type = 1, .trans = {{11, {"yabloko"}}}},
          {.word = "bread", .type = 2, .trans = {{11, {"hleb"}}}},
          {.word = "cheese", .type = 3, .trans = {{11, {"syr"}}}},
          {.word = "dog", .type = 4, .trans = {{11, {"sobaka"}}}},
          {.word = "zzz", .type = 5, .trans = {{11, {"x"}}}}},
         {"", "yabloko"}},
        {"fewer than nine others, some repeated",
         {{.word = "apple", .type = 1, .trans = {{11, {"yabloko"}}}},
          {.word = "bread", .type = 1, .trans = {{11, {"hleb"}}}},
          {.word = "bun", .type = 1, .trans = {{11, {"hleb"}}}},
          {.word = "cheese", .type = 1, .trans = {{11, {"syr"}}}},
          {.word = "zzz", .type = 1, .trans = {{11, {"x"}}}}},
         {"", "hleb", "syr", "yabloko"}},
    };
    for (const auto& c : cases) {
        SetEntries(1, c.en);
        // One Russian entry for all cases, so the other English entries can offer choices but
        // cannot become the question.
        SetEntries(11, {{.word = "yabloko", .type = 1}});
        // Only "apple" has a translation that is an entry of Russian.
        const WordQuestion q = DrawWordQuestion({}, random);
        ASSERT_TRUE(q.asked) << c.what;
        EXPECT_EQ(q.questionWord, "apple") << c.what;
        // In the last case bread and bun both give hleb, which is listed once, and x is missing
        // because zzz is the last entry. That leaves three words after the empty item.
        EXPECT_EQ(q.items, c.items) << c.what;
    }
}

// Bread has another type and zzz is last, so no second choice exists. The search for one has to
// stop at its limit even though the list is far from full.
TEST_F(WordTestTest, ChoiceDrawsAreBoundedByTheDictionarySize) {
    SetEntries(1, {{.word = "apple", .type = 1, .trans = {{11, {"yabloko"}}}},
                   {.word = "bread", .type = 2, .trans = {{11, {"hleb"}}}},
                   {.word = "zzz", .type = 3, .trans = {{11, {"x"}}}}});
    SetEntries(11, {{.word = "yabloko", .type = 1}});
    // Each draw returns apple, whose translation is already in the list as the answer, so the
    // search never makes progress.
    ScriptedRandom script; // always 0: entry 1
    const WordQuestion q = DrawWordQuestion({}, script.Function());
    ASSERT_TRUE(q.asked);
    EXPECT_EQ(q.items, (std::vector<std::string>{"", "yabloko"}));
    // One draw picks the question. All the others belong to the search for choices, which uses its
    // limit for 3 entries to the full.
    EXPECT_EQ(script.asked.size(), 1u + ChoiceDrawLimit(3));
}

} // namespace
