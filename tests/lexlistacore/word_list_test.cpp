#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "list_fixture.h"
#include "sort_key.h"
#include "text.h"
#include "word_list.h"

using namespace lex;
using lextest::EntrySpec;

namespace {

class WordListTest : public lextest::ListFixture {
  protected:
    void SetUp() override {
        ListFixture::SetUp();
        ResetWordList();
        SetCategory(3, "Food");
        SetCategory(4, "Money");
        SetEntries(1,
                   {
                       {.word = "apple", .type = 1, .cats = {3}, .trans = {{11, {"yabloko"}}}},
                       {.word = "bank", .type = 1, .cats = {4}, .trans = {{11, {"bank"}}}},
                       {.word = "bank", .type = 2, .trans = {{11, {"polozhit"}}}},
                       {.word = "Bank", .type = 1, .trans = {{11, {"bereg"}}}},
                       {.word = "bread", .type = 1, .cats = {3, 4}, .trans = {{11, {"hleb"}}}},
                       {.word = "cake", .type = 1, .cats = {3}},
                       {.word = "cake", .type = 2, .trans = {{11, {"pech"}}}},
                       {.word = "x", .type = 1, .cats = {3, 4, 3, 4, 3}, .trans = {{11, {"iks"}}}},
                   });
    }
};

} // namespace

TEST_F(WordListTest, OneRowPerRunOfAHeadwordWithATranslation) {
    BuildListRows();
    EXPECT_EQ(ListRows, (std::vector<std::string>{"apple", "bank", "Bank", "bread", "cake", "x"}));
    // The "cake" row maps to its second entry, the first having no translation into B.
    EXPECT_EQ(RowMap[4], 7);
    EXPECT_EQ(RowMap[1], 2);
    EXPECT_EQ(FilterPassCount, 8);
    EXPECT_TRUE(ListBuilt);
}

TEST_F(WordListTest, FiltersAndTheirCombination) {
    struct Case {
        int type;
        std::string cat; // category filter text; empty = off
        std::string search;
        std::vector<std::string> rows;
    } cases[] = {
        {2, "", "", {"bank", "cake"}},
        {0, "Food", "", {"apple", "bread", "x"}},
        {0, "food", "", {"apple", "bread", "x"}}, // names compare case-blind
        {1, "Money", "", {"bank", "bread", "x"}},
        // The last item "<none>" names no category: entries with an empty category slot.
        {0, "<none>", "", {"apple", "bank", "Bank", "bread", "cake"}},
        {0, "", "B*", {"bank", "Bank", "bread"}},
        {0, "", "*K", {"bank", "Bank"}},
        {1, "", "[A-B]*", {"apple", "bank", "Bank", "bread"}},
        {0, "", "?", {"x"}},
        {0, "", " ", {"apple", "bank", "Bank", "bread", "cake", "x"}}, // blank: no search
        {0, "", "  ", {}},
    };
    for (const auto& c : cases) {
        TypeFilter = c.type;
        CatFilter = c.cat.empty() ? 0 : 1;
        CatFilterText = c.cat;
        SearchText = c.search;
        BuildListRows();
        EXPECT_EQ(ListRows, c.rows) << c.type << "/" << c.cat << "/" << c.search;
    }
}

TEST_F(WordListTest, StartLettersFindTheFirstRowAtOrAfterThem) {
    BuildListRows();
    const int rows = static_cast<int>(ListRows.size());
    struct Case {
        std::string typed;
        int row;
    } cases[] = {{"b", 1}, {"BA", 1}, {"br", 3},   {"bz", 4},
                 {"c", 4}, {"", 0},   {"zzz", -1}, {"a", 0}};
    for (const auto& c : cases)
        EXPECT_EQ(FindStartRow(c.typed, rows), c.row) << c.typed;
}

TEST_F(WordListTest, StartLettersSeeTheRowsOfTheLatestBuild) {
    // Two builds with as many rows but other words: the second must not be searched with
    // the keys of the first.
    SearchText = "[AB]*";
    BuildListRows();
    ASSERT_EQ(ListRows, (std::vector<std::string>{"apple", "bank", "Bank", "bread"}));
    EXPECT_EQ(FindStartRow("zzz", 4), -1); // every row's key made
    SearchText = "*[EK]";
    BuildListRows();
    ASSERT_EQ(ListRows, (std::vector<std::string>{"apple", "bank", "Bank", "cake"}));
    EXPECT_EQ(FindStartRow("c", 4), 3);
    SearchText = "B*"; // fewer rows than keys were made for
    BuildListRows();
    EXPECT_EQ(FindStartRow("bb", 3), 2);
}

TEST_F(WordListTest, EmptyDictionaryListsNothing) {
    SetEntries(1, {});
    BuildListRows();
    EXPECT_TRUE(ListRows.empty());
    // No entry passed the filters: no row qualifies, not even for an empty text.
    EXPECT_EQ(FindStartRow("a", 1), -1);
    EXPECT_EQ(FindStartRow("", 1), -1);
}

TEST_F(WordListTest, EmptyHeadwordComparesWithTheLastListedOne) {
    // The last listed headword starts empty: an empty headword gives a row only after
    // another one was listed.
    SetEntries(1, {
                      {.word = "", .trans = {{11, {"a"}}}},
                      {.word = "apple", .trans = {{11, {"b"}}}},
                      {.word = "", .trans = {{11, {"c"}}}},
                  });
    BuildListRows();
    EXPECT_EQ(ListRows, (std::vector<std::string>{"apple", ""}));
    EXPECT_EQ(RowMap[0], 2);
    EXPECT_EQ(RowMap[1], 3);
    EXPECT_EQ(FilterPassCount, 3);
}

namespace {

// The start-letters rule read straight off: the first row, of those that passed the filters
// as far as the grid has rows, whose sort key cut to the length of the typed key compares
// at or above it; a row past the listed ones has an empty key.
int ScanStartRow(const std::string& text, int gridRowCount) {
    const std::string k = SortKey(LangA, text);
    for (int i = 0; i < FilterPassCount && i < gridRowCount; ++i) {
        const auto row = static_cast<size_t>(i);
        const std::string c = row < ListRows.size() ? SortKey(LangA, ListRows[row]) : "";
        if (std::string_view(c).substr(0, k.size()).compare(k) >= 0) return i;
    }
    return -1;
}

// Headwords that make the keys hard: shared stems longer than the 30 characters the entry
// key looks at, blanks, marks and digits, accented letters, upper and lower case, a
// leading parenthesised text and a reflexive prefix.
std::string RandomWord(std::mt19937& rng) {
    static const std::vector<std::string> stems = {"",
                                                   "",
                                                   "",
                                                   "a",
                                                   "b",
                                                   "ba",
                                                   "bank",
                                                   "be ",
                                                   "(to) ",
                                                   "...",
                                                   "extraordinarilylongcompoundwordstem",
                                                   "extraordinarilylongcompoundwordstep",
                                                   "abcdefghijklmnopqrstuvwxyzabcd",
                                                   "ice cream ",
                                                   "\xe9t\xe9",
                                                   "12",
                                                   "0042"};
    static const std::string letters = "abcdeklmnoxyzABKZ  -'\xe9\xfc\xc4"
                                       "019";
    std::string w = stems[rng() % stems.size()];
    const size_t tail = rng() % 6;
    for (size_t i = 0; i < tail; ++i)
        w += letters[rng() % letters.size()];
    return w;
}

std::vector<std::string> TypedTexts(std::mt19937& rng) {
    std::vector<std::string> typed = {
        "",      " ",    "a", "B",    "BANK",
        "zzzz",  "\xff", "1", "0042", "EXTRAORDINARILYLONGCOMPOUNDWORDSTEP",
        "ice cr"};
    for (size_t r = 0; r < ListRows.size(); r += 1 + rng() % 9) {
        const std::string& w = ListRows[r];
        for (size_t n = 1; n <= w.size(); ++n)
            typed.push_back(w.substr(0, n));
        typed.push_back(w + "z");
        typed.push_back(UpperAscii(w));
    }
    for (int i = 0; i < 50; ++i)
        typed.push_back(RandomWord(rng));
    return typed;
}

} // namespace

TEST_F(WordListTest, StartLettersFindTheRowTheScanFindsOnGeneratedLists) {
    std::mt19937 rng(20240611);
    int compared = 0, found = 0, fallsBack = 0;
    for (int A : {1, 11}) {
        const int B = A == 1 ? 11 : 1;
        for (bool inKeyOrder : {true, false}) {
            std::vector<std::string> lines;
            for (int k = 0; k < 600; ++k) {
                EntrySpec e{.word = RandomWord(rng), .type = static_cast<int>(rng() % 3)};
                // Some entries have no translation into B: they pass the filters but give
                // no row.
                if (rng() % 5) e.trans[B] = {"t" + std::to_string(k)};
                e.trans[A] = {" "};
                lines.push_back(lextest::MakeLine(e));
            }
            if (inKeyOrder)
                std::stable_sort(lines.begin(), lines.end(),
                                 [A](const std::string& x, const std::string& y) {
                                     return EntryKey(A, x) < EntryKey(A, y);
                                 });
            Words[A].assign(1, std::string());
            Words[A].insert(Words[A].end(), lines.begin(), lines.end());
            WordCount[A] = static_cast<int32_t>(lines.size());
            LangA = A;
            LangB = B;
            for (int type : {0, 2}) {
                TypeFilter = type;
                BuildListRows();
                ASSERT_FALSE(ListRows.empty());
                const int rows = static_cast<int>(ListRows.size());
                // Rows in entry-key order whose own keys fall back (ties in the first 30
                // characters, blanks the entry key trims).
                for (size_t r = 1; inKeyOrder && r < ListRows.size(); ++r)
                    fallsBack += SortKey(A, ListRows[r]) < SortKey(A, ListRows[r - 1]);
                for (int grid : {rows, rows + 4, rows / 2, 1})
                    for (const std::string& t : TypedTexts(rng)) {
                        const int expected = ScanStartRow(t, grid);
                        ASSERT_EQ(FindStartRow(t, grid), expected)
                            << "language " << A << ", in key order " << inKeyOrder << ", type "
                            << type << ", grid " << grid << ", typed \"" << t << "\"";
                        ++compared;
                        found += expected > 0;
                    }
            }
        }
    }
    // Enough cases, many of them past the first row, on lists whose keys fall back.
    EXPECT_GT(compared, 20000);
    EXPECT_GT(found, compared / 3);
    EXPECT_GT(fallsBack, 10);
}
