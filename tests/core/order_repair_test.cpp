/*
 * Exercises the sort of a language's word table and the check that decides whether a sort is due.
 * SetTable fills the global table, SortDictionary or CheckOrder works on it in place, and the
 * fixture's Table reads the entries back. For random input the expected order comes from a plain
 * exchange sort over the same EntryKey values, so the tests pin down the order of entries with
 * equal keys and leave the making of the key aside.
 */
#include <gtest/gtest.h>

#include <iterator>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "dictionary.h"
#include "entry.h"
#include "entry_lines.h"
#include "load_fixture.h"
#include "order_repair.h"
#include "sort_key.h"
#include "ui_texts.h"

using namespace lex;
using lextest::EntryFields;
using lextest::Line;

namespace {

using OrderTest = lextest::LoadFixture;

void SetTable(int L, const std::vector<std::string>& lines) {
    // Entries count from 1, so element 0 is an empty filler that WordCount leaves out: two lines
    // give three elements and a count of 2.
    Words[L].assign(1, std::string());
    Words[L].insert(Words[L].end(), lines.begin(), lines.end());
    WordCount[L] = static_cast<int32_t>(lines.size());
}

// The order that passes of neighbour exchanges give: exchange while the key on the left is
// greater than the key on the right, until a pass exchanges nothing.
std::vector<std::string> ExchangeSorted(int L, const std::vector<std::string>& lines) {
    std::vector<std::pair<std::string, std::string>> keyed;
    for (const auto& l : lines)
        keyed.emplace_back(EntryKey(L, l), l);
    bool exchanged = true;
    while (exchanged) {
        exchanged = false;
        for (size_t i = 0; i + 1 < keyed.size(); ++i) {
            // Strictly greater, so entries with equal keys keep their input order. With "greater
            // or equal" two such neighbours would change places in each pass and the loop would
            // never end.
            if (keyed[i].first > keyed[i + 1].first) {
                std::swap(keyed[i], keyed[i + 1]);
                exchanged = true;
            }
        }
    }
    std::vector<std::string> out;
    for (auto& k : keyed)
        out.push_back(std::move(k.second));
    return out;
}

// Entries with many equal keys (few headwords, types and categories) told apart by their
// level and field 5, in random order; some keys agree in more than their first eight bytes.
std::vector<std::string> ShuffledEntries(int count, unsigned seed) {
    const char* heads[] = {"ab",    "Ab", "(to) ab",    "b",         "be b",        "ab c",
                           "...ab", "z",  "abcdefghij", "abcdefghi", "Abcdefghij k"};
    const char* types[] = {"", "1", "12"};
    const char* cats[] = {"", "3", "3|9", "9|3"};
    std::mt19937 gen(seed);
    std::vector<std::string> lines;
    for (int i = 0; i < count; ++i) {
        EntryFields e;
        e.word = heads[gen() % std::size(heads)];
        e.type = types[gen() % 3];
        e.cats = cats[gen() % 4];
        e.level = std::to_string(gen() % 5);
        // The running number makes the lines differ, so equal keys that changed places show up in
        // the comparison.
        e.field5 = std::to_string(i);
        lines.push_back(Line(e));
    }
    return lines;
}

TEST_F(OrderTest, SortGivesTheExchangeOrderOnShuffledInput) {
    // A hidden category gives up its slot in the key, so the lists 3, 3|9 and 9|3 key alike and
    // more entries tie.
    CatHidden[9][1] = true;
    for (int count : {2, 3, 17, 300, 1100}) {
        SCOPED_TRACE(count);
        const auto lines = ShuffledEntries(count, 7u + count);
        SetTable(1, lines);
        SortDictionary(1);
        EXPECT_EQ(Table(1), ExchangeSorted(1, lines));
    }
}

TEST_F(OrderTest, CheckSortsOnlyATableOutOfOrder) {
    const std::string a = lextest::Word("a"), b = lextest::Word("b"), c = lextest::Word("c");
    struct Case {
        std::vector<std::string> in, out;
    } cases[] = {
        {{a, b, c}, {a, b, c}},
        {{a, c, b}, {a, b, c}},
        {{b, c, a}, {a, b, c}},
        {{c}, {c}},
        {{}, {}},
    };
    for (const auto& k : cases) {
        SetTable(1, k.in);
        // Set beforehand because the check has to clear it for ordered and empty tables too.
        NeedsSort[1] = true;
        CheckOrder(1);
        EXPECT_EQ(Table(1), k.out);
        EXPECT_FALSE(NeedsSort[1]);
    }
}

TEST_F(OrderTest, CheckLeavesTheParsedEntriesAsTheyWere) {
    CurWord[1] = lextest::Word("parsed", 2, "trans");
    LoadEntry(1);
    CurWord[2] = lextest::Word("other");
    LoadEntry(2);
    // Out of order on purpose: a sort has to take place for the test to show that the parsed
    // entries survive it.
    SetTable(1, {lextest::Word("zz"), lextest::Word("aa")});
    CheckOrder(1);
    EXPECT_EQ(Table(1)[0], lextest::Word("aa"));
    EXPECT_EQ(CurWord[1], lextest::Word("parsed", 2, "trans"));
    EXPECT_EQ(EntryWord[1], "parsed");
    EXPECT_EQ(Trans[1][2][1], "trans");
    EXPECT_EQ(EntryWord[2], "other");
}

} // namespace
