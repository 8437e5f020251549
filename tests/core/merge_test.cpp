/*
 * Checks how loading a language joins neighbouring entries with the same key into one. Each case
 * describes entries as fields, turns them into file lines, loads them as language 11 and compares
 * the resulting table with the expected lines. Merged entries are rewritten in full while others
 * keep the text they were read with, so expectations pass through Written just where a merge takes
 * place. The last test drives the list routine directly.
 */
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "dictionary.h"
#include "entry.h"
#include "entry_lines.h"
#include "load_fixture.h"
#include "merge.h"
#include "ui_texts.h"

using namespace lex;
using lextest::EntryFields;
using lextest::Line;
using lextest::Word;

namespace {

using MergeTest = lextest::LoadFixture;

// The default translation is in group 11, the language these tests load.
EntryFields Entry(const std::string& word, std::map<int, std::string> trans = {{11, "x"}}) {
    EntryFields e;
    e.word = word;
    e.trans = std::move(trans);
    return e;
}

// The fields as the entry writer leaves them: type always written, empty lists as " ",
// all eleven translation groups, the first one never empty.
EntryFields Written(EntryFields e) {
    if (e.type.empty()) e.type = "0";
    if (e.syn.empty()) e.syn = " ";
    if (e.ant.empty()) e.ant = " ";
    if (e.trans[1].empty()) e.trans[1] = " ";
    e.trans.try_emplace(11, "");
    return e;
}

struct MergeCase {
    const char* what;
    std::vector<EntryFields> file;
    std::vector<EntryFields> table; // expected, already in written form where merged
};

TEST_F(MergeTest, ConsecutiveEntriesWithEqualKeysBecomeOne) {
    // With 9 hidden in language 11, the lists "3|9" and "3" compare as equal, which lets the "red"
    // entries below merge.
    CatHidden[9][11] = true;

    EntryFields earlier = Entry("Apfel", {{11, "yabloko|plod"}});
    earlier.type = "2";
    earlier.level = "3";
    earlier.field4 = "9";
    earlier.syn = "Birne|Kirsche";
    earlier.ant = "x";
    EntryFields later = Entry("apfel|v", {{1, "apple"}, {11, "plod|frukt"}});
    later.type = "2";
    later.field4 = "7";
    later.field5 = "f5";
    later.syn = "birne|Aprikose";
    // The later entry wins and the earlier one fills its gaps: field4 stays "7", while the level
    // comes from the earlier entry. Synonyms are sorted, and of "Birne" and "birne", which share a
    // key, the later spelling stays. Translations are not sorted: the later ones come first, then
    // "yabloko", the earlier one not yet there.
    EntryFields merged = later;
    merged.level = "3";
    merged.syn = "Aprikose|birne|Kirsche";
    merged.ant = "x";
    merged.trans = {{1, "apple"}, {11, "plod|frukt|yabloko"}};

    EntryFields withSelf = Entry("cold");
    withSelf.syn = "cold|chilly";
    EntryFields keepsSelf = Entry("warm");
    keepsSelf.syn = "warm";
    EntryFields selfMerged = Written(Entry("cold"));
    selfMerged.syn = "chilly";

    EntryFields both = Entry("hot"), both2 = Entry("hot", {{11, "y"}});
    both.syn = both2.syn = "warm";
    both.ant = both2.ant = "warm";
    EntryFields bothMerged = Written(Entry("hot", {{11, "y|x"}}));
    // A word that is both synonym and antonym may stay in one list only. Nothing is loaded yet
    // that contains "warm", so here it stays a synonym.
    bothMerged.syn = "warm";

    EntryFields cats39 = Entry("red"), cats3 = Entry("red", {{11, "y"}});
    cats39.cats = "3|9";
    cats3.cats = "3";
    // The hidden category is ignored for the comparison but is kept in the merged entry.
    EntryFields catsMerged = Written(Entry("red", {{11, "y|x"}}));
    catsMerged.cats = "3|9";

    // In the run of three each merge puts the newer translation in front: "b|a" after the second
    // entry, "c|b|a" after the third. In the last case the table is sorted and the two "w" entries
    // end up side by side, yet they stay separate because they were not neighbours in the file.
    const MergeCase cases[] = {
        {"equal sort keys", {earlier, later}, {Written(merged)}},
        {"a run of three",
         {Entry("w", {{1, "a"}}), Entry("w", {{1, "b"}}), Entry("w", {{1, "c"}})},
         {Written(Entry("w", {{1, "c|b|a"}}))}},
        {"synonym equal to the headword: dropped when merged, kept otherwise",
         {Entry("cold"), withSelf, keepsSelf},
         {selfMerged, keepsSelf}},
        {"synonym and antonym at once on a first load", {both, both2}, {bothMerged}},
        {"hidden category", {cats39, cats3}, {catsMerged}},
        {"the mark is lost",
         {Entry("word"), Entry("word\x13*", {{11, "x"}})},
         {Written(Entry("word"))}},
        {"equal keys apart stay apart",
         {Entry("w"), Entry("z"), Entry("w", {{11, "y"}})},
         {Entry("w"), Entry("w", {{11, "y"}}), Entry("z")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case has to be a first load, because words left from an earlier one would change
        // the choice between synonym and antonym.
        ResetDictionaries();
        std::vector<std::string> file, want;
        for (const auto& e : c.file)
            file.push_back(Line(e));
        for (const auto& e : c.table)
            want.push_back(Line(e));
        Load(11, file);
        EXPECT_EQ(Table(11), want);
    }
}

TEST_F(MergeTest, WordTheLanguageAlreadyHasStaysAnAntonym) {
    // The look-up sees the table and index of the language's earlier load.
    Load(11, {Word("a", 11), Word("b", 11), Word("warm", 11)});
    EntryFields both = Entry("hot"), both2 = Entry("hot", {{11, "y"}});
    both.syn = both2.syn = "warm";
    both.ant = both2.ant = "warm";
    Load(11, {Line(both), Line(both2)});
    // The first load knew "warm", so this time the synonym is dropped and the antonym kept, the
    // reverse of a first load.
    EntryFields merged = Written(Entry("hot", {{11, "y|x"}}));
    merged.ant = "warm";
    EXPECT_EQ(Table(11), std::vector<std::string>{Line(merged)});
}

TEST_F(MergeTest, MergedListsHoldAtMostThirtyAndTwentyNineTranslations) {
    EntryFields earlier = Entry("many"), later = Entry("many");
    std::string syn, trans;
    for (int i = 0; i < 30; ++i) {
        // Gives 30 different words: "A" to "Z", then "AA" to "DD".
        syn += (i ? "|" : "") + std::string(i < 26 ? 1 : 2, 'A' + i % 26);
        trans += (i ? "|" : "") + std::string("t") + std::to_string(i);
    }
    earlier.syn = syn;
    earlier.trans = {{11, trans}};
    later.syn = "zz";
    later.trans = {{11, "new"}};
    Load(11, {Line(earlier), Line(later)});
    ASSERT_EQ(WordCount[11], 1);
    // Number 5 serves as a work area for parsing the merged line; the entry itself still belongs
    // to language 11.
    CurWord[5] = Words[11][1];
    LoadEntry(5);
    // "zz" sorts last among 31 distinct keys and is cut off.
    EXPECT_EQ(Synonyms[5][1], "A");
    // Sorting puts "AA" to "DD" behind their single letters, which makes "Z" the 30th word.
    EXPECT_EQ(Synonyms[5][2], "AA");
    EXPECT_EQ(Synonyms[5][30], "Z");
    EXPECT_EQ(Trans[5][11][1], "new");
    // "new" takes the first place, leaving 28 for t0 to t27; t28 and t29 are lost.
    EXPECT_EQ(Trans[5][11][29], "t27");
    EXPECT_EQ(Trans[5][11][30], "");
}

// AddUnique first closes the gaps and removes repeats, then adds the word if it is not blank and
// not yet there: "a", "", "a" becomes "a", and "z" goes second. Five words in six places count as
// full, since the last place is not filled.
TEST(ListRoutines, CompactAndAddUnique) {
    using L6 = std::array<std::string, 6>;
    struct Case {
        const char* what;
        L6 list;
        std::string word;
        L6 want;
    } cases[] = {
        {"repeats cleared, rest to the front", {"a", "", "b", "a", " ", "c"}, "", {"a", "b", "c"}},
        {"a word already there", {"a", "b"}, "b", {"a", "b"}},
        {"a blank word only compacts", {"", "a", "a"}, " ", {"a"}},
        {"added at the first blank place", {"a", "", "a"}, "z", {"a", "z"}},
        {"never into the last place", {"1", "2", "3", "4", "5"}, "z", {"1", "2", "3", "4", "5"}},
        {"exact bytes decide", {"Ab", "ab"}, "AB", {"Ab", "ab", "AB"}},
    };
    // The case is copied because AddUnique changes the list in place.
    for (auto c : cases) {
        SCOPED_TRACE(c.what);
        AddUnique(c.word, c.list);
        EXPECT_EQ(c.list, c.want);
    }
}

} // namespace
