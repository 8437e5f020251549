#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "dictionary.h"
#include "entry.h"
#include "key_index.h"
#include "load_fixture.h"
#include "lookup_fixture.h"
#include "order_repair.h"
#include "random_entries.h"
#include "sort_key.h"
#include "ui_texts.h"

using namespace lex;
using lextest::Fields;
using lextest::Items;

namespace {

// Four letters that sort like n.
std::string Headword(int n) {
    std::string w(4, 'a');
    for (int p = 3; p >= 0; --p, n /= 26)
        w[p] = static_cast<char>('a' + n % 26);
    return w;
}

// Language L holds the lines as its entries 1..n, sorted by entry key as a load leaves them.
void SetEntries(int L, std::vector<std::string> lines) {
    std::stable_sort(lines.begin(), lines.end(), [L](const std::string& a, const std::string& b) {
        return EntryKey(L, a) < EntryKey(L, b);
    });
    Words[L].assign(1, std::string());
    Words[L].insert(Words[L].end(), lines.begin(), lines.end());
    WordCount[L] = static_cast<int32_t>(lines.size());
}

// count headwords, each in entries of the word types 1..types.
void Generate(int L, int count, int types = 1) {
    std::vector<std::string> lines;
    for (int n = 1; n <= count; ++n)
        for (int t = 1; t <= types; ++t)
            lines.push_back(
                Fields({Headword(n), std::to_string(t), "", "", "", "", "", "", "", "", "tr"}));
    SetEntries(L, lines);
}

int TypeOf(int L, int index) {
    if (index <= 0) return -1;
    BriefEntry b;
    ParseEntryBrief(Words[L][index], b);
    return b.type;
}

struct Cell {
    int i, j, k;
};

class KeyIndexTest : public lextest::LookupTest {};

} // namespace

TEST_F(KeyIndexTest, SamplesEveryStepThEntryAndReusesBlockTen) {
    struct Case {
        int count;
        std::vector<std::pair<Cell, int>> cells; // cell, entry number (0: empty)
    } cases[] = {
        // step 0: every entry, from (1,1,2) on; the last entry also in (10,10,10)
        {499,
         {{{1, 1, 1}, 0},
          {{1, 1, 2}, 1},
          {{1, 2, 1}, 10},
          {{5, 10, 10}, 499},
          {{6, 1, 1}, 0},
          {{10, 10, 9}, 0},
          {{10, 10, 10}, 499}}},
        // step 2: every entry from entry 2; samples 1000 to 1499 go round block 10 five times
        {1500,
         {{{1, 1, 1}, 0},
          {{1, 1, 2}, 2},
          {{9, 10, 10}, 900},
          {{10, 1, 1}, 1401},
          {{10, 10, 10}, 1500}}},
        // step 3: entries 3, 5, 7, ...
        {3000,
         {{{1, 1, 1}, 0},
          {{1, 1, 2}, 3},
          {{1, 1, 3}, 5},
          {{9, 10, 10}, 1799},
          {{10, 1, 1}, 2801},
          {{10, 10, 10}, 2999}}},
        // step 16: entries 16, 31, 46, ...; samples 1000 to 1066 overwrite (10,1,1)..(10,7,7)
        {16000,
         {{{1, 1, 1}, 0},
          {{1, 1, 2}, 16},
          {{1, 1, 3}, 31},
          {{9, 10, 10}, 13486},
          {{10, 1, 1}, 15001},
          {{10, 7, 7}, 15991},
          {{10, 7, 8}, 14506},
          {{10, 10, 10}, 16 + 15 * 998}}},
        // the step rounds halves to the even neighbour: 500 gives 0, 2500 gives 2, 3500 gives 4
        {500, {{{1, 1, 2}, 1}, {{1, 1, 3}, 2}}},
        {2500, {{{1, 1, 2}, 2}, {{1, 1, 3}, 3}}},
        {3500, {{{1, 1, 2}, 4}, {{1, 1, 3}, 7}}},
        {0, {{{1, 1, 2}, 0}, {{10, 10, 10}, 0}}},
    };
    for (const auto& c : cases) {
        Generate(1, c.count);
        BuildIndex(1);
        for (const auto& [cell, entry] : c.cells) {
            SCOPED_TRACE(std::to_string(c.count) + " entries, cell " + std::to_string(cell.i) +
                         "," + std::to_string(cell.j) + "," + std::to_string(cell.k));
            EXPECT_EQ(IndexPos[1][cell.i][cell.j][cell.k], entry);
            const std::string key =
                entry ? SortKey(1, Words[1][entry].substr(0, 40)).substr(0, 30) : "";
            EXPECT_EQ(IndexKey[1][cell.i][cell.j][cell.k], key);
        }
    }
}

TEST_F(KeyIndexTest, EveryEntryIsFoundFromItsStart) {
    for (int count : {1, 499, 1500, 3000, 16000}) {
        Generate(2, count);
        BuildIndex(2);
        for (int n = 1; n <= count; ++n) {
            const std::string word = Headword(n);
            const int start = FindStartPos(2, SortKey(2, word));
            ASSERT_GE(start, 1);
            ASSERT_LE(start, n) << word;
            int index = -1;
            FindWord(word, 0, 0, 2, index, 0, 0, 0, 0, 0);
            ASSERT_EQ(index, n) << count << " entries: " << word;
        }
        EXPECT_EQ(FindWordIndex("zzzz", 0, 0, 2, 0, 0, 0, 0, 0), 0);
        EXPECT_EQ(FindWordIndex("a", 0, 0, 2, 0, 0, 0, 0, 0), 0);
    }
    // With 16000 entries a start comes from the index, not from the top; beyond the
    // overwritten part of block 10 it is the older sample of its last row.
    EXPECT_EQ(FindStartPos(2, SortKey(2, Headword(16000))), 16 + 15 * 998);
}

TEST_F(KeyIndexTest, TheFirstOfEntriesWithTheSameKeyIsFound) {
    // Every entry is sampled, so the index holds cells whose key equals the wanted one; the
    // scan must start below them.
    Generate(1, 600, 2);
    BuildIndex(1);
    for (int n = 1; n <= 600; ++n) {
        const std::string word = Headword(n);
        ASSERT_EQ(TypeOf(1, FindWordIndex(word, 0, 0, 1, 0, 0, 0, 0, 0)), 1) << word;
        ASSERT_EQ(TypeOf(1, FindWordIndex(word, 2, 0, 1, 0, 0, 0, 0, 0)), 2) << word;
    }
}

TEST_F(KeyIndexTest, TheScanStopsAtTheFirstGreaterKey) {
    // Both headword parts are cut to the same 30 characters, so the word type orders these
    // two entries; the later one sorts below the earlier and is not reached.
    const std::string stem(30, 'a');
    SetEntries(1, {Fields({stem + "z", "1"}), Fields({stem + "b", "2"})});
    BuildIndex(1);
    EXPECT_EQ(FindWordIndex(stem + "z", 0, 0, 1, 0, 0, 0, 0, 0), 1);
    EXPECT_EQ(FindWordIndex(stem + "b", 0, 0, 1, 0, 0, 0, 0, 0), 0);
}

TEST_F(KeyIndexTest, ALanguageWithoutEntriesFindsNothing) {
    BuildIndex(3);
    EXPECT_EQ(FindStartPos(3, "word"), 1);
    EXPECT_EQ(FindWordIndex("word", 0, 0, 3, 0, 0, 0, 0, 0), 0);
    EXPECT_EQ(FindWordIndex("", 0, 0, 3, 0, 0, 0, 0, 0), 0);
    // Never built, or outside the language table.
    EXPECT_EQ(FindWordIndex("word", 0, 0, 4, 0, 0, 0, 0, 0), 0);
    EXPECT_EQ(FindWordIndex("word", 0, 0, 12, 0, 0, 0, 0, 0), 0);
    EXPECT_EQ(FindStartPos(0, "word"), 1);
}

TEST_F(KeyIndexTest, StartIsOneForAKeyAtOrBelowEveryCell) {
    Generate(1, 3000);
    BuildIndex(1);
    for (const char* text : {"", "...", "1234567890123456", "aaaa", "a"})
        EXPECT_EQ(FindStartPos(1, text), 1) << text;
    EXPECT_GT(FindStartPos(1, "zzzz"), 2900);
}

TEST(MatchCategories, ComparesTheReducedListsPositionByPosition) {
    lextest::ResetLookupTables();
    struct Case {
        std::vector<int> hidden; // in language 1
        std::array<Byte, 6> wanted, entry;
        bool match;
    } cases[] = {
        {{}, {0, 5}, {0, 5}, true},        {{}, {0, 5}, {0, 7, 5}, false},
        {{7}, {0, 5}, {0, 7, 5}, true},    {{7}, {0, 5}, {0, 5, 7}, true},
        {{}, {0, 5, 7}, {0, 7, 5}, false}, // never sorted
        {{}, {0, 0, 5}, {0, 5}, false},    // zero codes keep their place
        {{7}, {0, 7, 5}, {0, 5}, true},    {{}, {}, {}, true},
        {{3}, {}, {0, 3, 3}, true},        {{}, {}, {0, 3}, false},
        {{}, {0, 200}, {0, 200}, true}, // beyond the category table: never hidden
        {{}, {0, 200}, {}, false},         {{120}, {0, 120, 255}, {0, 255}, true},
    };
    for (const auto& c : cases) {
        for (int code : c.hidden)
            CatHidden[code][1] = true;
        EXPECT_EQ(MatchCategories(1, c.wanted, c.entry), c.match);
        EXPECT_EQ(MatchCategories(1, c.entry, c.wanted), c.match);
        for (int code : c.hidden)
            CatHidden[code][1] = false;
    }
    CatHidden[7][1] = true;
    EXPECT_FALSE(MatchCategories(2, {0, 5}, {0, 7, 5})); // hidden marks of the language asked
    EXPECT_FALSE(MatchCategories(99, {0, 5}, {0, 7, 5}));
    lextest::ResetLookupTables();
}

TEST_F(KeyIndexTest, FindWordAppliesSpellingTypeAndCategoryFilters) {
    CatHidden[7][1] = true;
    CatHidden[8][1] = true;
    SetEntries(1, {
                      Fields({"bank", "2", "5"}),
                      Fields({"bank", "3", "5"}),
                      Fields({"Bank", "4", "5"}),
                      Fields({"run", "", Items({"5", "6"})}),
                      Fields({"lock", "1", Items({"7", "5"})}),
                      Fields({"lock", "2", Items({"6", "7"})}),
                      Fields({"hide", "1", Items({"7", "8"})}),
                      Fields({"plain", "1"}),
                      Fields({"plain", "2", "200"}),
                      Fields({"--", "1"}),
                      Fields({"...", "1"}),
                      Fields({"1234567890123456", "1"}),
                      Fields({"42", "1"}),
                  });
    BuildIndex(1);
    struct Case {
        std::string word;
        int type;
        std::array<Byte, 5> codes;
        std::string found; // the entry's headword and type, "" for none
    } cases[] = {
        {"bank", 0, {5}, "bank 2"}, // the first in list order
        {"bank", 2, {5}, "bank 2"},
        {"bank", 3, {5}, "bank 3"},
        {"bank", 9, {5}, ""},
        {"Bank", 0, {5}, "Bank 4"}, // spelled exactly; the key alone is not enough
        {"BANK", 0, {5}, ""},
        {"bank", 0, {}, ""},
        {"bank", 0, {5, 6}, ""},
        {"run", 7, {5, 6}, "run "}, // an entry without a type passes every type filter
        {"run", 0, {6, 5}, ""},
        {"lock", 0, {5}, "lock 1"}, // 7 is hidden in language 1
        {"lock", 0, {6}, "lock 2"},
        {"lock", 0, {7, 6}, "lock 2"},
        {"lock", 0, {5, 7}, "lock 1"},
        {"hide", 0, {}, "hide 1"}, // every category hidden
        {"hide", 0, {8}, "hide 1"},
        {"plain", 0, {}, "plain 1"},
        {"plain", 0, {200}, "plain 2"},
        {"...", 0, {}, "... 1"}, // an empty key starts at entry 1
        {"--", 0, {}, "-- 1"},
        {"1234567890123456", 0, {}, "1234567890123456 1"},
        {"42", 0, {}, "42 1"},
        {"missing", 0, {}, ""},
    };
    CurWord[1] = "current";
    LoadEntry(1);
    for (const auto& c : cases) {
        const auto& w = c.codes;
        int index = -1;
        FindWord(c.word, c.type, 0, 1, index, w[0], w[1], w[2], w[3], w[4]);
        EXPECT_EQ(index, FindWordIndex(c.word, c.type, 0, 1, w[0], w[1], w[2], w[3], w[4]));
        std::string found;
        if (index > 0) {
            BriefEntry b;
            ParseEntryBrief(Words[1][index], b);
            found = b.word + " " + (b.type ? std::to_string(b.type) : "");
        }
        EXPECT_EQ(found, c.found) << c.word << " type " << c.type;
    }
    // The lookup parses its candidates without the parsed-entry tables.
    EXPECT_EQ(CurWord[1], "current");
    EXPECT_EQ(EntryWord[1], "current");
}

TEST_F(KeyIndexTest, FieldThreeFilterAppliesWhenBothAreSet) {
    SetEntries(1, {Fields({"w", "1", "", "2"}), Fields({"w", "1", "", "3"}), Fields({"v", "1"})});
    BuildIndex(1);
    struct Case {
        std::string word;
        Byte field3;
        int entryField3; // of the entry found, -1 for none
    } cases[] = {{"w", 0, 2}, {"w", 3, 3}, {"w", 4, -1}, {"v", 4, 0}};
    for (const auto& c : cases) {
        const int index = FindWordIndex(c.word, 0, c.field3, 1, 0, 0, 0, 0, 0);
        int found = -1;
        if (index > 0) {
            BriefEntry b;
            ParseEntryBrief(Words[1][index], b);
            found = b.field3;
        }
        EXPECT_EQ(found, c.entryField3) << c.word << " " << int(c.field3);
    }
}

namespace {

// The lookup as its steps read: from the index's start, scanning every entry's sort key.
int WalkFromTheIndex(const std::string& word, int typeFilter, int L,
                     const std::array<Byte, MaxCats + 1>& wanted) {
    const std::string key = SortKey(L, word);
    for (int i = std::max(FindStartPos(L, key), 1); i <= WordCount[L]; ++i) {
        const std::string k = SortKey(L, Words[L][i]);
        if (k < key) continue;
        if (k > key) break;
        BriefEntry b;
        ParseEntryBrief(Words[L][i], b);
        if (b.word != word) continue;
        if (typeFilter > 0 && b.type > 0 && typeFilter != b.type) continue;
        if (MatchCategories(L, wanted, b.codes)) return i;
    }
    return 0;
}

class LookupStartTest : public lextest::LoadFixture {};

} // namespace

TEST_F(LookupStartTest, KeptEntryKeysFindWhatTheScanFromTheIndexFinds) {
    for (unsigned seed = 1; seed <= 6; ++seed) {
        lextest::RandomEntries random(seed);
        const int L = seed % 2 ? 1 : 11;
        CatHidden[9][1] = CatHidden[9][11] = seed % 3 == 0;
        FontCharset[11] = seed % 4 < 2 ? 204 : 0;
        // Enough entries that the index's start lies far below most words.
        WriteFile(L, random.Lines(L, 1000 + random.Below(600)));
        LangA = 0; // every entry kept
        LoadDictionary(L);
        ASSERT_TRUE(EntryKeysKept(L));
        SCOPED_TRACE(testing::Message() << "seed " << seed << ", " << WordCount[L] << " entries");

        // The headwords, variants, synonyms and translations of the table, and words
        // that are not in it, with the filters the detail view and the tests pass.
        std::vector<std::string> words;
        for (int i = 1; i <= WordCount[L]; ++i) {
            CurWord[L] = Words[L][i];
            LoadEntry(L);
            words.push_back(EntryWord[L]);
            words.push_back(EntryVariant[L]);
            words.push_back(Synonyms[L][1]);
            words.push_back(Trans[L][L == 1 ? 11 : 1][1]);
        }
        for (int k = 0; k < 300; ++k)
            words.push_back(random.Headword());
        int found = 0;
        for (size_t w = 0; w < words.size(); ++w) {
            const int type = random.Below(3) == 0 ? 1 + random.Below(12) : 0;
            std::array<Byte, MaxCats + 1> wanted{};
            if (random.Below(2) == 0) wanted[1] = random.Below(2) ? 3 : 9;
            const int want = WalkFromTheIndex(words[w], type, L, wanted);
            int got = -1;
            FindWord(words[w], type, 0, L, got, wanted[1], wanted[2], wanted[3], wanted[4],
                     wanted[5]);
            ASSERT_EQ(got, want) << "[" << words[w] << "] type " << type << " code "
                                 << int(wanted[1]);
            found += want > 0;
        }
        EXPECT_GT(found, WordCount[L] / 4);
    }
}

TEST_F(LookupStartTest, KeysAreDroppedWhenTheTableChanges) {
    WriteFile(11, {lextest::Word("apple"), lextest::Word("mango")});
    LoadDictionary(11);
    EXPECT_TRUE(EntryKeysKept(11));
    BuildIndex(11);
    EXPECT_FALSE(EntryKeysKept(11));
    LoadDictionary(11);
    EXPECT_TRUE(EntryKeysKept(11));
    SortDictionary(11);
    EXPECT_FALSE(EntryKeysKept(11));
    LoadDictionary(11);
    WordCount[11] = 1; // a table cut short is not described by the keys
    EXPECT_FALSE(EntryKeysKept(11));
}
