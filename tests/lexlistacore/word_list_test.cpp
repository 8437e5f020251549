#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "list_fixture.h"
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
