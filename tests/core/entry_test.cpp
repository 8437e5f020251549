/*
 * Checks how one raw dictionary line becomes the parsed values of a slot, and that the lighter
 * parsers read the same line the same way. A case puts the line in CurWord[slot], calls
 * LoadEntry(slot), which fills parallel global tables such as EntryWord, Synonyms and Trans, and
 * compares them, often flattened into one string by Describe. Because those tables outlive a call,
 * several cases load a full line first so that leftovers would show. The later cases save, restore
 * and clear slots, then run the list, brief and key readers on lines that LoadEntry also parses.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "dictionary.h"
#include "entry.h"
#include "errors.h"
#include "key_index.h"
#include "lookup_fixture.h"
#include "sort_key.h"
#include "text.h"
#include "ui_texts.h"

using namespace lex;
using lextest::Fields;
using lextest::Groups;
using lextest::Items;

namespace {

class EntryTest : public lextest::LookupTest {};

// Slot L in one line: word|variant|type|cats|field3|field4|field5|field6|level, then the
// non-empty synonyms, antonyms and translations with their positions.
std::string Describe(int L) {
    std::string d = EntryWord[L] + "|" + EntryVariant[L] + "|" + std::to_string(EntryType[L]) + "|";
    // Category codes sit at positions 1 to MaxCats, so position 0 is not printed.
    for (int s = 1; s <= MaxCats; ++s)
        d += std::to_string(EntryCats[L][s]) + (s < MaxCats ? "," : "|");
    d += std::to_string(EntryField3[L]) + "|" + std::to_string(EntryField4[L]) + "|" +
         EntryField5[L] + "|" + EntryField6[L] + "|" + std::to_string(EntryLevel[L]);
    auto list = [&](const char* name, const WordList30& l) {
        // Empty positions are skipped but the others keep their number, so a gap stays visible: a,
        // empty, b prints as " s1=a s3=b".
        for (int k = 1; k <= 30; ++k)
            if (!l[k].empty()) d += std::string(" ") + name + std::to_string(k) + "=" + l[k];
    };
    list("s", Synonyms[L]);
    list("a", Antonyms[L]);
    // The prefix carries the language, so the second alternative of language 2 prints as "
    // t2.2=nl2". The temporary string behind c_str() lives until the call to list ends.
    for (int T = 1; T <= NumLangs; ++T)
        list(("t" + std::to_string(T) + ".").c_str(), Trans[L][T]);
    return d;
}

// What Describe gives for a slot with no text, zero numbers and no list items.
const std::string Empty = "||0|0,0,0,0,0|0|0|||0";

// A line that fills every table of a slot, parsed before each case so that every case also
// shows what the parse clears.
std::string FullLine() {
    std::vector<std::string> syn, groups;
    for (int k = 1; k <= 30; ++k)
        syn.push_back("syn" + std::to_string(k));
    std::string synField, transField;
    // Character 18 separates the items of a list and character 19, below, the language groups.
    for (int k = 0; k < 30; ++k)
        synField += (k ? "\x12" : "") + syn[k];
    // Two alternatives for each language, so that a position beyond the first is filled as well.
    for (int T = 1; T <= NumLangs; ++T)
        transField += (T > 1 ? "\x13" : "") + Items({"tr" + std::to_string(T), "alt"});
    // The same 30 items serve as synonyms and as antonyms, so a full slot also has syn1 to syn30
    // in Antonyms.
    return Fields({Items({"word", "variant"}), "9", Items({"1", "2", "3", "4", "5"}), "6", "7",
                   "five", "six", "8", synField, synField, transField});
}

// Numbers the items from 1, so item k belongs at position k of a 1-based list: Repeat("s", 3, sep)
// gives s1, s2 and s3 with two separators between them.
std::string Repeat(const std::string& item, int n, char sep) {
    std::string out;
    for (int i = 1; i <= n; ++i)
        out += (i > 1 ? std::string(1, sep) : "") + item + std::to_string(i);
    return out;
}

} // namespace

TEST(SplitString, FillsPartsAndEmptiesTheRest) {
    // Filled beforehand, so that a part the split leaves alone would show as x.
    std::array<std::string, 5> parts = {"x", "x", "x", "x", "x"};
    // The literal is broken before b because a \x escape takes in every hex digit that follows;
    // "\x11b" would be one escape.
    SplitString("a\x11\x11"
                "b",
                SepField, parts);
    EXPECT_EQ(parts, (std::array<std::string, 5>{"a", "", "b", "", ""}));
    // The array still holds b from the first call, which must go. The empty part after the closing
    // separator looks the same as a part that is not there.
    SplitString("a\x11", SepField, parts);
    EXPECT_EQ(parts, (std::array<std::string, 5>{"a", "", "", "", ""}));
}

TEST(SplitString, ViewsMatchTheCopyingSplitWhateverTheSlots) {
    // The texts cover no separator, separators at the start, at the end and alone, and six parts,
    // which is more than the smaller slot counts can hold.
    const std::string texts[] = {"",
                                 "abc",
                                 "a\x11",
                                 "\x11\x11",
                                 "a\x11"
                                 "b\x11"
                                 "c\x11"
                                 "d\x11"
                                 "e\x11"
                                 "f",
                                 "\x11x\x11\x11y\x11"};
    for (const auto& text : texts) {
        for (size_t slots : {1u, 2u, 4u, 8u}) {
            // Both sides start with the same filler, so a slot that only one of the two splits
            // writes makes them differ.
            std::vector<std::string> copies(slots, "junk");
            // The views own no characters; they stay valid here because text outlives the
            // comparison.
            std::vector<std::string_view> views(slots, "junk");
            SplitString(text, SepField, copies);
            SplitView(text, SepField, views);
            for (size_t i = 0; i < slots; ++i)
                EXPECT_EQ(views[i], copies[i]) << i << ":" << text;
        }
    }
}

// A lone space counts as blank in a number, list or translation field, while field 5 keeps the
// spaces of " x ". Only five category codes are read: a sixth is dropped unread, so even "bad"
// raises nothing there.
TEST_F(EntryTest, LoadEntryParsesEveryField) {
    struct Case {
        std::string line;
        std::string parsed;
    } cases[] = {
        {"", Empty},
        {Fields({"go\x12went\x13"
                 "1"}),
         "go|went|0|0,0,0,0,0|0|0|||0"},
        {Fields({"go\x13"
                 "1"}),
         "go||0|0,0,0,0,0|0|0|||0"},
        // a second character 18 stays in the variant; the variant ends at character 19
        {Fields({"a\x12"
                 "b\x12"
                 "c\x13"
                 "d"}),
         "a|b\x12"
         "c|0|0,0,0,0,0|0|0|||0"},
        {Fields({"w", "12"}), "w||12|0,0,0,0,0|0|0|||0"},
        {Fields({"w", "300"}), "w||44|0,0,0,0,0|0|0|||0"}, // bytes keep their low 8 bits
        {Fields({"w", " "}), "w||0|0,0,0,0,0|0|0|||0"},
        {Fields({"w", "",
                 "3\x12\x12"
                 "7"}),
         "w||0|3,0,7,0,0|0|0|||0"},
        {Fields({"w", "", Items({"1", "2", "3", "4", "5", "6"})}), "w||0|1,2,3,4,5|0|0|||0"},
        {Fields({"w", "", Items({"1", "2", "3", "4", "5", "bad"})}), "w||0|1,2,3,4,5|0|0|||0"},
        {Fields({"w", "", "5\x12"}), "w||0|5,0,0,0,0|0|0|||0"}, // a separator at the end
        {Fields({"w", "", Items({" ", "4"})}), "w||0|0,4,0,0,0|0|0|||0"},
        {Fields({"w", "", "", "3", "4", " x ", "y", "11"}), "w||0|0,0,0,0,0|3|4| x |y|11"},
        {Fields({"w", "", "", "", "", "", "", "5"}), "w||0|0,0,0,0,0|0|0|||5"},
        {Fields({"w", "", "", "", "", "", "", "", Items({"a", "", "b"}), Items({"c"})}),
         "w||0|0,0,0,0,0|0|0|||0 s1=a s3=b a1=c"},
        {Fields({"w", "", "", "", "", "", "", "", " ", " "}), "w||0|0,0,0,0,0|0|0|||0"},
        {Fields({"w", "", "", "", "", "", "", "", "", "",
                 Groups({"en", Items({"nl", "nl2"}), "", "fr"})}),
         "w||0|0,0,0,0,0|0|0|||0 t1.1=en t2.1=nl t2.2=nl2 t4.1=fr"},
        {Fields({"w", "", "", "", "", "", "", "", "", "", " "}), "w||0|0,0,0,0,0|0|0|||0"},
        // a character 17 after field 10 and what follows it are ignored
        {Fields({"w", "", "", "", "", "", "", "", "", "", "t", "11", "12"}),
         "w||0|0,0,0,0,0|0|0|||0 t1.1=t"},
    };
    for (const auto& c : cases) {
        // LoadEntry takes its input from CurWord of the same slot, so the line must be in place
        // before each call.
        CurWord[2] = FullLine();
        LoadEntry(2);
        CurWord[2] = c.line;
        LoadEntry(2);
        EXPECT_EQ(Describe(2), c.parsed) << c.line;
    }
}

TEST_F(EntryTest, OverlongListsAreCut) {
    // 31 synonyms keep the first 30.
    CurWord[1] = Fields({"w", "", "", "", "", "", "", "", Repeat("s", 31, SepItem)});
    LoadEntry(1);
    // The list has positions 1 to 30; s31 finds no place and does not push out an earlier item.
    EXPECT_EQ(Synonyms[1][30], "s30");
    EXPECT_EQ(Synonyms[1][1], "s1");

    // 31 alternatives in the first group end the whole field there.
    const std::string group1 = Repeat("a", 31, SepItem);
    // Both lists run over in one line: the antonyms lose only their 31st item and the translations
    // are still read, whereas the overflow in the first translation group also drops the groups
    // after it.
    CurWord[1] = Fields({"w", "", "", "", "", "", "", "", "", Repeat("n", 31, SepItem),
                         Groups({group1, "nl", "de"})});
    LoadEntry(1);
    EXPECT_EQ(Antonyms[1][30], "n30");
    EXPECT_EQ(Trans[1][1][30], "a30");
    // These would hold nl and de if only the overlong group were cut.
    EXPECT_TRUE(Trans[1][2][1].empty());
    EXPECT_TRUE(Trans[1][3][1].empty());

    // Groups beyond the eleventh language are ignored.
    CurWord[1] = Fields({"w", "", "", "", "", "", "", "", "", "", Repeat("g", 13, SepGroup)});
    LoadEntry(1);
    // Each group has one item, so g11 is the first alternative of language 11, and g12 and g13 are
    // dropped.
    EXPECT_EQ(Trans[1][11][1], "g11");
    EXPECT_EQ(Trans[1][1][1], "g1");
}

TEST_F(EntryTest, TranslationsDoNotPileUpBeforeTheTextsAreLoaded) {
    // With a count of 0 the first group still goes to language 1, and language 2 stays empty
    // although the line has a second group.
    LangCount = 0;
    CurWord[3] = Fields({"w", "", "", "", "", "", "", "", "", "", Groups({"first", "second"})});
    LoadEntry(3);
    // The second parse of the same line must replace what the first one stored, not add to it.
    LoadEntry(3);
    EXPECT_EQ(Trans[3][1][1], "first");
    EXPECT_TRUE(Trans[3][2][1].empty());
}

// Values converted before the bad one stay stored, and the rest of the slot is already cleared. In
// the second case type 2 and code 4 remain, 7a raises, and field 3 is never set. The third shows
// that the level is converted before fields 5 and 6 are stored: both are empty although the line
// has them. A number followed by a space, "2 ", is an error, unlike a lone space.
TEST_F(EntryTest, ANumberThatIsNoIntegerStopsTheParseAtItsField) {
    struct Case {
        std::string line;
        std::string bad;
        std::string parsed;
    } cases[] = {
        {Fields({"w", "x1", "5"}), "x1", "w||0|0,0,0,0,0|0|0|||0"},
        {Fields({"w", "2", Items({"4", "7a"}), "3"}), "7a", "w||2|4,0,0,0,0|0|0|||0"},
        {Fields({"w", "2", "", "3", "4", "five", "six", "lv", "syn"}), "lv",
         "w||2|0,0,0,0,0|3|4|||0"},
        {Fields({"w", "", "", "2 "}), "2 ", "w||0|0,0,0,0,0|0|0|||0"},
    };
    for (const auto& c : cases) {
        CurWord[0] = FullLine();
        LoadEntry(0);
        CurWord[0] = c.line;
        try {
            LoadEntry(0);
            // Reached only if LoadEntry did not throw.
            ADD_FAILURE() << "no error for " << c.line;
        } catch (const ConversionError& e) {
            // The message must quote the offending text in single quotes, so that the bad value
            // can be found in the data.
            EXPECT_NE(std::string(e.what()).find("'" + c.bad + "'"), std::string::npos) << e.what();
        }
        // Checked after the catch, since the point is the state the failed parse leaves behind.
        EXPECT_EQ(Describe(0), c.parsed) << c.line;
    }
}

TEST_F(EntryTest, BriefParseReadsWhatTheLookupNeedsAndTouchesNoTable) {
    struct Case {
        std::string line;
        std::string word;
        // Wider than the table's type: 300 stays 300 here, while LoadEntry keeps 44. Field 3 and
        // the codes are bytes in both, so 260 as a code becomes 260 - 256 = 4.
        int32_t type;
        Byte field3;
        // Element 0 is unused and stays 0; the codes start at 1, so 3, empty, 7 gives {0, 3, 0, 7,
        // 0, 0}.
        std::array<Byte, 6> codes;
    } cases[] = {
        {"", "", 0, 0, {}},
        {Fields({"go\x12went\x13"
                 "1",
                 "300", "", "300"}),
         "go",
         300,
         44,
         {}},
        {Fields({"w", "",
                 "3\x12\x12"
                 "7"}),
         "w",
         0,
         0,
         {0, 3, 0, 7, 0, 0}},
        {Fields({"w", "", Items({"1", "2", "3", "4", "5", "6"})}), "w", 0, 0, {0, 1, 2, 3, 4, 5}},
        {Fields({"w", "", "5\x12"}), "w", 0, 0, {0, 5, 0, 0, 0, 0}},
        {Fields({"w", "", " "}), "w", 0, 0, {}},
        {Fields({"w", "", "260"}), "w", 0, 0, {0, 4, 0, 0, 0, 0}},
    };
    // Markers in the raw line and in a parsed table, checked after the loop to show that the brief
    // parse writes to neither.
    CurWord[1] = "untouched";
    EntryWord[1] = "kept";
    for (const auto& c : cases) {
        BriefEntry b;
        // Old values that the parse must overwrite even when the line is empty.
        b.word = "old";
        b.type = 9;
        ParseEntryBrief(c.line, b);
        EXPECT_EQ(b.word, c.word) << c.line;
        EXPECT_EQ(b.type, c.type) << c.line;
        EXPECT_EQ(b.field3, c.field3) << c.line;
        EXPECT_EQ(b.codes, c.codes) << c.line;
    }
    EXPECT_EQ(CurWord[1], "untouched");
    EXPECT_EQ(EntryWord[1], "kept");
    BriefEntry b;
    EXPECT_THROW(ParseEntryBrief(Fields({"w", "two"}), b), ConversionError);
    EXPECT_THROW(ParseEntryBrief(Fields({"w", "", Items({"1", "x"})}), b), ConversionError);
}

TEST_F(EntryTest, RestoreBringsBackWhatSaveCopied) {
    const std::string first = FullLine();
    // Starts at 1, because slot 0 is scratch space outside the saved range.
    for (int L = 1; L <= NumLangs; ++L) {
        CurWord[L] = first;
        LoadEntry(L);
    }
    const std::string before = Describe(4);
    SaveEntries();
    // The last synonym and the second alternative of the last language show that whole lists are
    // copied, not just their first items.
    EXPECT_EQ(SavedSyn[4][30], "syn30");
    EXPECT_EQ(SavedTrans[4][11][2], "alt");

    CurWord[4] = Fields({"other", "1"});
    LoadEntry(4);
    CurWord[0] = Fields({"scratch"});
    LoadEntry(0);
    RestoreEntries();
    EXPECT_EQ(Describe(4), before);
    EXPECT_EQ(EntryWord[0], "scratch"); // slot 0 is neither saved nor restored
    // Restoring leaves the raw line alone, so slot 4 now has the tables of the full entry beside
    // the text of another one. Code that needs the two to agree must set CurWord itself.
    EXPECT_EQ(CurWord[4], Fields({"other", "1"}));

    // Saving again takes the current tables.
    CurWord[4] = Fields({"other", "1"});
    // The restore put the full entry back in the tables, so the short line has to be parsed again
    // before it can be saved.
    LoadEntry(4);
    SaveEntries();
    EXPECT_EQ(SavedWord[4], "other");
    // The second save replaces the first completely: synonyms the new entry lacks become empty in
    // the copy.
    EXPECT_TRUE(SavedSyn[4][1].empty());
}

TEST_F(EntryTest, ClearEntryEmptiesOneSlot) {
    for (int L : {5, 6}) {
        CurWord[L] = FullLine();
        LoadEntry(L);
    }
    const std::string other = Describe(6);
    ClearEntry(5);
    EXPECT_EQ(Describe(5), Empty);
    // Only the parsed tables are emptied; the raw line stays and could be loaded again.
    EXPECT_EQ(CurWord[5], FullLine());
    EXPECT_EQ(Describe(6), other);
}

// The word list reads entries through the light parse: it must see what LoadEntry sees and
// raise where LoadEntry raises.
TEST_F(EntryTest, ListParseAgreesWithLoadEntry) {
    std::vector<std::string> alts; // 31 alternatives in the first group end the walk
    for (int k = 0; k < 31; ++k)
        alts.push_back("a" + std::to_string(k));
    std::string many;
    for (const auto& a : alts)
        many += (many.empty() ? "" : std::string(1, SepItem)) + a;
    const std::string none = "";
    // The good lines place text in groups 1, 2 and 11, some after a blank first group. Each bad
    // line has a non-number in one numeric field: type, category, field 3, field 4 or level.
    const std::vector<std::string> lines = {
        Fields({Items({"go", "went"}), "2", Items({"5", "3"}), "", "", "", "", "", "", "",
                Groups({" ", "", "", "", "", "", "", "", "", "", Items({"idti", "khodit"})})}),
        Fields({"x", "12", Items({"3", "", "7"}), "", "", "", "", "4", "", "",
                Groups({" ", "y", "", "", "", "", "", "", "", "", "z"})}),
        Fields({"empty"}),
        Fields({"blank", "", "", "", "", "", "", "", "", "", " "}),
        Fields({"long", "", "", "", "", "", "", "", "", "", Groups({many, "lost"})}),
        Fields({"w", "", "", "", "", "", "", "", "", "", Groups({" ", "t2", "", ""})}),
        Fields({"first", "", "", "", "", "", "", "", "", "", Items({"only", "two"})}),
        Fields({"bad type", "x"}),
        Fields({"bad cat", "1", Items({"3", "q"})}),
        Fields({"bad f3", "", "", "z"}),
        Fields({"bad f4", "", "", "", "z"}),
        Fields({"bad level", "", "", "", "", "", "", "z"}),
        Fields({"f5 and f6 are text", "", "", "", "", "z", "z"}),
        none,
    };
    for (const auto& line : lines) {
        // The first, the second and the last language. For the line with 31 alternatives, target 2
        // must come out empty, not as "lost", because LoadEntry stops in the first group.
        for (int target : {1, 2, 11}) {
            bool loadRaised = false, listRaised = false;
            CurWord[1] = line;
            try {
                LoadEntry(1);
            } catch (const ConversionError&) {
                loadRaised = true;
            }
            // A fresh entry for each target, so that no value carries over from the round before.
            ListEntry e;
            try {
                ParseListEntry(line, target, e);
            } catch (const ConversionError&) {
                listRaised = true;
            }
            // Ends the test on a mismatch, since comparing values means nothing when only one
            // parser finished.
            ASSERT_EQ(listRaised, loadRaised) << line;
            // When both raised there is nothing to compare; what the list entry holds after an
            // error is left open.
            if (loadRaised) continue;
            EXPECT_EQ(e.word, EntryWord[1]) << line;
            EXPECT_EQ(e.type, EntryType[1]) << line;
            EXPECT_EQ(e.cats, EntryCats[1]) << line;
            EXPECT_EQ(e.firstTrans, Trans[1][target][1]) << line << " target " << target;
        }
    }
}

// A category field is blank, and holds no codes, by one rule in every reader of an entry
// line: the parse into the tables, the list's parse, the lookup's parse and the entry key.
// So an entry that loads cleanly is found by the lookup without an error.
TEST_F(EntryTest, BlankCategoryFieldIsBlankForEveryReader) {
    const std::string below = std::string(1, '\x01');
    // A field that starts with character 1 is blank as a whole: the 5 behind it is not stored, and
    // the x or q behind it raises nothing.
    const std::string fields[] = {"",
                                  " ",
                                  below,
                                  below + "5",
                                  Items({below, "5"}),
                                  Items({below, "x"}),
                                  below + Items({"", "7", "q"})};
    for (const auto& field : fields) {
        SCOPED_TRACE("category field of " + std::to_string(field.size()) + " characters");
        const std::string line = Fields({"blank", "2", field, "", "", "", "", "", "", "",
                                         Groups({"", "", "", "", "", "", "", "", "", "", "t"})});
        CurWord[1] = line;
        ASSERT_NO_THROW(LoadEntry(1));
        EXPECT_EQ(EntryCats[1], CatCodes{});
        ListEntry list;
        ASSERT_NO_THROW(ParseListEntry(line, 11, list));
        EXPECT_EQ(list.cats, CatCodes{});
        BriefEntry brief;
        ASSERT_NO_THROW(ParseEntryBrief(line, brief));
        EXPECT_EQ(brief.codes, (std::array<Byte, MaxCats + 1>{}));
        std::string key;
        ASSERT_NO_THROW(key = EntryKey(1, line));
        // An entry without codes has a key ending in ten zeros. The key must be at least ten
        // characters long, or the start position would wrap round and substr would throw.
        EXPECT_EQ(key.substr(key.size() - 10), "0000000000");

        // The entry loaded, indexed and looked up as the detail view looks up a word.
        Words[1] = {"", line};
        // Element 0 of the word table is a filler and is not counted; entries are numbered from 1.
        WordCount[1] = 1;
        // The index is built from Words and WordCount, so both must be set first.
        BuildIndex(1);
        int index = -1;
        // The five zero codes ask for an entry without categories, so the lookup succeeds only if
        // the odd field is read as holding none. Index starts at -1 to show that FindWord wrote
        // it.
        ASSERT_NO_THROW(FindWord("blank", 2, 0, 1, index, 0, 0, 0, 0, 0));
        EXPECT_EQ(index, 1);
    }
}
