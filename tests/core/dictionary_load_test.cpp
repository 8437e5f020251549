/*
 * Loads small dictionary files through LoadDictionary and checks what is left in the global
 * tables, the two log files and the splash. The tables count from 1, so element 0 is skipped
 * wherever one is compared. Cases inside one test run on the same globals, which is why some reset
 * them first and others rely on what the load before left. A log is read back only after
 * CloseLogs.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "dictionary.h"
#include "entry.h"
#include "entry_lines.h"
#include "errors.h"
#include "fake_host.h"
#include "host.h"
#include "identity.h"
#include "key_index.h"
#include "load_fixture.h"
#include "logs.h"
#include "temp_dir.h"
#include "text.h"
#include "ui_texts.h"

using namespace lex;
using lextest::Line;
using lextest::Word;

namespace {

using LoadTest = lextest::LoadFixture;

struct LineRuleCase {
    const char* what;
    std::vector<std::string> file;
    std::vector<std::string> words; // the table of language 11 afterwards
    // The lines expected in AltLines, in file order; empty lines and #R lines count here too.
    std::vector<std::string> aside;
    int32_t progressMax; // the header's count; a sort sets the table's size instead
};

TEST_F(LoadTest, LineRules) {
    const std::string apple = Word("apple"), mango = Word("mango"), zebra = Word("zebra");
    // A progressMax of 3 marks the files that needed a sort. In apple, mango, apple the third line
    // breaks the order, so the sort brings the two apples together and sets ProgressMax to the
    // three entries. Files already in order keep the header's count, or 0 without a usable one.
    const LineRuleCase cases[] = {
        {"header count; other header lines are entries",
         {"#Lexmoria", "#R: 250 ", mango, zebra},
         {"#Lexmoria", mango, zebra},
         {},
         250},
        {"#R lines are skipped anywhere; a count below the header is none",
         {apple, "#Records", "#R:9", mango},
         {apple, mango},
         {},
         0},
        {"a negative count is none", {"#R: -5", apple}, {apple}, {}, 0},
        {"empty lines at the top skipped, a later one is an entry",
         {"", "", apple, "", mango},
         {"", apple, mango},
         {},
         3},
        {"repeated lines give one entry",
         {apple, apple, apple, mango, mango},
         {apple, mango},
         {},
         0},
        {"equal lines apart stay two entries and end side by side",
         {apple, mango, apple},
         {apple, apple, mango},
         {},
         3},
        {"lines after #ALTINDEX are set aside, the marker nowhere",
         {apple, "#ALTINDEX 2", mango, "#R:3", "", zebra},
         {apple},
         {mango, "#R:3", "", zebra},
         0},
        {"the marker is case-sensitive", {"#altindex", apple}, {"#altindex", apple}, {}, 0},
        {"empty file", {}, {}, {}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Without the reset, entries and set-aside lines of the case before could hide a load that
        // leaves its tables unfilled.
        ResetDictionaries();
        Load(11, c.file);
        EXPECT_EQ(Table(11), c.words);
        EXPECT_EQ(AltCount[11], static_cast<int32_t>(c.aside.size()));
        EXPECT_EQ(std::vector<std::string>(AltLines[11].begin() + 1,
                                           AltLines[11].begin() + 1 + AltCount[11]),
                  c.aside);
        EXPECT_EQ(ProgressMax, c.progressMax);
        // Holds for the files that start out of order too: the load has sorted them before it
        // returns.
        EXPECT_FALSE(NeedsSort[11]);
        EXPECT_FALSE(SaveAllowed[11]);
    }
}

// Only the first translation into language B decides. "|two" has an empty first one, so that entry
// is dropped like the one holding a single space, and cat is dropped because its translation is
// into language 1. The filter works only while language A itself is loaded and both languages are
// set.
TEST_F(LoadTest, PairFilterDropsEntriesOfAWithoutTranslationIntoB) {
    lextest::EntryFields blank;
    blank.word = "blank";
    blank.trans[11] = " ";
    lextest::EntryFields secondOnly;
    secondOnly.word = "second";
    secondOnly.trans[11] = "|two";
    const std::vector<std::string> file = {Word("bear", 11), Word("cat", 1), Line(blank),
                                           Line(secondOnly), Word("dog", 11)};
    // In table order, not file order: the file has cat before blank and second before dog, so an
    // unfiltered load also sorts.
    const std::vector<std::string> all = {Word("bear", 11), Line(blank), Word("cat", 1),
                                          Word("dog", 11), Line(secondOnly)};
    struct Case {
        int L, langA, langB;
        std::vector<std::string> words;
    } cases[] = {
        {1, 1, 11, {Word("bear", 11), Word("dog", 11)}},
        {11, 1, 11, all}, // the same file as language B
        {1, 1, 0, all},   // no pair yet
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "L " << c.L << " pair " << c.langA << "-" << c.langB);
        LangA = c.langA;
        LangB = c.langB;
        Load(c.L, file);
        EXPECT_EQ(Table(c.L), c.words);
    }
}

TEST_F(LoadTest, MissingFileIsCreatedEmpty) {
    // Only the name is set and no file is written, so the load itself has to create it.
    DictFileNames[3] = dir.File("Lexmoria.D03");
    LoadDictionary(3);
    EXPECT_EQ(WordCount[3], 0);
    EXPECT_TRUE(dir.Exists("Lexmoria.D03"));
    EXPECT_EQ(dir.Read("Lexmoria.D03"), "");
}

// The count is looked for only in the "#" lines at the top. "#R 7" has no colon and is passed
// over, so the "#R:8" after it gives 8, while an entry or an empty line ahead of the count ends
// the search with 0. A negative count reads as 0, and the last line needs no line end.
TEST_F(LoadTest, RecordCount) {
    struct Case {
        std::string bytes;
        int32_t count;
    } cases[] = {
        {"#R: 250 \r\n", 250}, {"#Lexmoria\r\n#R:7\r\n", 7}, {"#R:-5\r\n", 0}, {"x\r\n#R:7\r\n", 0},
        {"\r\n#R:7\r\n", 0},   {"#R 7\r\n#R:8", 8},          {"", 0},          {"#R:0\n", 0},
    };
    for (const auto& c : cases) {
        dir.Write("Lexmoria.D05", c.bytes);
        DictFileNames[5] = dir.File("Lexmoria.D05");
        EXPECT_EQ(ReadRecordCount(5), c.count) << c.bytes;
    }
    // Asking for the count of a missing file creates the file, just as loading it does.
    DictFileNames[6] = dir.File("Lexmoria.D06");
    EXPECT_EQ(ReadRecordCount(6), 0);
    EXPECT_TRUE(dir.Exists("Lexmoria.D06"));
}

TEST_F(LoadTest, BadCountStopsTheLoadBeforeAnyEntry) {
    Load(11, {Word("apple"), Word("mango")});
    ASSERT_EQ(WordCount[11], 2);
    // A count that is empty or not a number raises the error while the earlier table is still
    // whole, so apple stays in place and zebra never gets in.
    for (const char* header : {"#R:", "#R: many"}) {
        WriteFile(11, {header, Word("zebra")});
        EXPECT_THROW(LoadDictionary(11), ConversionError) << header;
        EXPECT_EQ(WordCount[11], 2);
        EXPECT_EQ(Words[11][1], Word("apple"));
    }
}

TEST_F(LoadTest, BadNumberInAnEntryGoesToTheCaller) {
    Load(11, {Word("apple")});
    lextest::EntryFields bad;
    bad.word = "mango";
    // The word type has to convert to a number. The good line banana stands before this one, so
    // the error comes in the middle of the file.
    bad.type = "x";
    WriteFile(11, {Word("banana"), Line(bad)});
    EXPECT_THROW(LoadDictionary(11), ConversionError);
    EXPECT_EQ(WordCount[11], 1);
}

// Splits a log record at sep into its five fields (the last one may hold sep itself).
std::vector<std::string> Fields(const std::string& record, char sep) {
    std::vector<std::string> out;
    size_t from = 0;
    // Four cuts and no more, because the fifth field is a whole dictionary line. The record must
    // hold at least four separators, since each round continues just behind the one it found.
    for (int i = 0; i < 4; ++i) {
        const size_t at = record.find(sep, from);
        out.push_back(record.substr(from, at - from));
        from = at + 1;
    }
    out.push_back(record.substr(from));
    return out;
}

// Cuts a log's text into records at CR LF. The last record must end in one too, because the loop
// moves on by stepping over it. Two records give two strings with no empty third, and an empty log
// gives none.
std::vector<std::string> Records(const std::string& text) {
    std::vector<std::string> out;
    size_t from = 0;
    while (from < text.size()) {
        const size_t end = text.find("\r\n", from);
        out.push_back(text.substr(from, end - from));
        from = end + 2;
    }
    return out;
}

// The order breaks twice, at mango before banana and at zebra before aardvark, but only the first
// break is logged. It gives two records in each log: the entry before the break and the entry that
// breaks the order.
TEST_F(LoadTest, FirstOrderBreakIsLoggedOnceAndTheTableSorted) {
    const std::string apple = Word("apple"), mango = Word("mango"), banana = Word("banana");
    const std::string zebra = Word("zebra"), aardvark = Word("aardvark");
    Load(11, {apple, mango, banana, zebra, aardvark});
    EXPECT_EQ(Table(11), (std::vector<std::string>{aardvark, apple, banana, mango, zebra}));
    EXPECT_FALSE(NeedsSort[11]);

    CloseLogs();
    const auto events = Records(dir.Read("events.log"));
    const auto warnings = Records(dir.Read("warnings.log"));
    // The sizes are asserted, not just expected, because the table below indexes both vectors.
    ASSERT_EQ(events.size(), 2u);
    ASSERT_EQ(warnings.size(), 2u);
    const struct {
        const std::string& record;
        char sep;
        const char* kind;
        const char* recNo;
        const std::string& line;
    } want[] = {{events[0], SepAlt, "*", "2", mango},
                {warnings[0], ',', "S", "2", mango},
                {events[1], SepAlt, "*", "3", banana},
                {warnings[1], ',', "S", "3", banana}};
    for (const auto& w : want) {
        const auto f = Fields(w.record, w.sep);
        EXPECT_EQ(f[1], w.kind);
        EXPECT_EQ(f[2], "11");
        // The number is the entry's place while loading, before the sort: mango is logged as 2
        // although it ends up as entry 4.
        EXPECT_EQ(f[3], w.recNo);
        EXPECT_EQ(f[4], w.line);
    }
}

TEST_F(LoadTest, BreakBeyondTheEntryKeyIsLoggedButNotSorted) {
    // The headwords agree in their first 30 key characters; the word types keep the entries
    // apart and in entry-key order.
    lextest::EntryFields first, second;
    first.word = std::string(30, 'a') + "z";
    first.type = "1";
    first.trans[1] = "t";
    second.word = std::string(30, 'a') + "b";
    second.type = "2";
    second.trans[1] = "t";
    // The full headwords break the order at their 31st letter, z before b, which is enough for the
    // log. By entry key, type 1 comes before type 2, so the table stays as it was read.
    Load(11, {Line(first), Line(second)});
    EXPECT_EQ(Table(11), (std::vector<std::string>{Line(first), Line(second)}));
    CloseLogs();
    EXPECT_EQ(Records(dir.Read("events.log")).size(), 2u);
}

TEST_F(LoadTest, ALineWithTooManySeparatorsIsWarnedAboutOncePerRun) {
    // 31 field separators: the eleven of an entry line and twenty more after it.
    const std::string wide = Word("wide", 11, "t") + std::string(20, SepField);
    Load(11, {Word("apple"), wide, Word("zebra")});
    ASSERT_EQ(Words[11][2], wide);
    // Whatever reads the stored line later: the lookup, a parse, the list's light parse, a
    // second load of the same file.
    EXPECT_EQ(FindWordIndex("wide", 0, 0, 11, 0, 0, 0, 0, 0), 2);
    // LoadEntry parses the line held in CurWord, so the stored line has to be copied there first.
    CurWord[11] = Words[11][2];
    LoadEntry(11);
    BriefEntry brief;
    ParseEntryBrief(Words[11][2], brief);
    ListEntry listed;
    ParseListEntry(Words[11][2], 11, listed);
    // The logs are not reset in between, so the second load also shows that a warning already
    // given is remembered from one load to the next.
    LoadDictionary(11);

    CloseLogs();
    const auto warnings = Records(dir.Read("warnings.log"));
    ASSERT_EQ(warnings.size(), 1u);
    // The first twelve characters of the record are left out of the comparison; the rest ends with
    // the complete line.
    EXPECT_EQ(warnings[0].substr(12), ",W,99,99999,SplitString>30 (31)iString:" + wide);
}

TEST_F(LoadTest, TablesGrowPastTheDesignedSize) {
    // Headwords "aaa", "aab", ... in order: letters only, since digits do not count in keys.
    std::vector<std::string> file;
    const int count = MaxWords + 40;
    std::string last;
    for (int i = 0; i < count; ++i) {
        last = "a";
        // Each letter goes in at position 1, ahead of the one before, so the lowest digit ends up
        // last: i = 27 gives the digits 1, 1, 0 and the word "aabb". The words rise with i, so no
        // sort is needed, and they stay distinct up to 26 * 26 * 26 = 17576 entries.
        for (int v = i, k = 0; k < 3; ++k, v /= 26)
            last.insert(1, 1, static_cast<char>('a' + v % 26));
        file.push_back(Word(last));
    }
    file.push_back("#ALTINDEX");
    // These lines are all equal and yet all counted: repeats are dropped among entries, not among
    // lines set aside.
    for (int i = 0; i < MaxWords + 5; ++i)
        file.push_back("aside");
    Load(11, file);
    ASSERT_EQ(WordCount[11], count);
    EXPECT_EQ(Words[11][count], file[count - 1]);
    EXPECT_EQ(AltCount[11], MaxWords + 5);
    // One element more than there are entries, because the marks are indexed from 1 like the
    // words.
    EXPECT_GE(UsedWord[11].size(), static_cast<size_t>(count) + 1);
    EXPECT_GE(UsedAnt[11].size(), static_cast<size_t>(count) + 1);
    EXPECT_GE(UsedSyn[11].size(), static_cast<size_t>(count) + 1);
    // The key index was built over the whole table.
    EXPECT_EQ(FindWordIndex(last, 0, 0, 11, 0, 0, 0, 0, 0), count);
}

TEST_F(LoadTest, MarksAreClearedAndTheIndexBuilt) {
    Load(11, {Word("apple"), Word("mango")});
    // The marks sit on entries that exist in both loads, so a load that merely enlarged the tables
    // would leave them set.
    UsedWord[11][1] = UsedAnt[11][2] = UsedSyn[11][1] = true;
    Load(11, {Word("apple"), Word("mango"), Word("zebra")});
    for (int i = 1; i <= 3; ++i) {
        EXPECT_FALSE(UsedWord[11][i]);
        EXPECT_FALSE(UsedAnt[11][i]);
        EXPECT_FALSE(UsedSyn[11][i]);
    }
    EXPECT_EQ(FindWordIndex("zebra", 0, 0, 11, 0, 0, 0, 0, 0), 3);
}

// Adds a splash whose log keeps the calls as text, in order, and sets the texts, font and title
// that the load shows on it.
class SplashLoadTest : public LoadTest {
  protected:
    void SetUp() override {
        // The base set-up runs first, so nothing it sets can overwrite the values below.
        LoadTest::SetUp();
        Splash = &splash;
        SplashShown = true;
        ApplicationTitle = "Lexprova Test Words";
        ProgName = "Lexprovaenru";
        FontName[1] = "DejaVu Sans";
        FontCharset[1] = 204;
        LangName[11][1] = "Russian";
        UIText[124][1] = "Loading";
        UIText[11][1] = "dictionary";
        MsgCount = 145;
    }

    lextest::FakeHost host;
    lextest::FakeSplash splash;
};

TEST_F(SplashLoadTest, LoadShowsTitleLanguageAndEachEntry) {
    Load(11, {"#R: 2", Word("apple"), Word("mango")});
    // The whole log is compared, so the order counts as well: the header's 2 sets the maximum,
    // then each entry first shows its number of the total and then moves the bar.
    EXPECT_EQ(splash.log, (std::vector<std::string>{"Label1=Lexprovaenru Test Words", "Max=2",
                                                    "Progress1.Font=DejaVu Sans/204",
                                                    "Progress1=Loading Russian dictionary.....",
                                                    "Progress2=", "Progress2=1/2", "Pos=1",
                                                    "Progress2=2/2", "Pos=2"}));
    EXPECT_GE(host.processed, 1);
}

TEST_F(SplashLoadTest, TitleWithoutTheProgramNameIsLeftAlone) {
    ApplicationTitle = "Something else";
    Load(11, {Word("apple")});
    // The first record is already the maximum, so the label was not touched. Without a header
    // count the maximum is 0, but the position still moves with each entry.
    EXPECT_EQ(splash.log.front(), "Max=0");
    EXPECT_EQ(splash.log.back(), "Pos=1");
}

TEST_F(SplashLoadTest, NothingIsShownOnceTheSplashIsGone) {
    // Splash still points to the form, so the flag alone has to keep the load quiet. The two words
    // are out of order, which takes the sort through the same check.
    SplashShown = false;
    Load(11, {Word("mango"), Word("apple")});
    EXPECT_TRUE(splash.log.empty());
    EXPECT_EQ(WordCount[11], 2);
}

TEST_F(SplashLoadTest, SortShowsItsProgress) {
    const int count = 5;
    std::vector<std::string> file;
    // Words from "eee" down to "aaa", the reverse of table order, so the load has to sort.
    for (char c = 'e'; c >= 'a'; --c)
        file.push_back(Word(std::string(3, c)));
    Load(11, file);
    ASSERT_EQ(WordCount[11], count);
    EXPECT_EQ(Words[11][1], Word("aaa"));
    // The sort's texts follow those of the load.
    const std::vector<std::string> start = {"Max=5", "Progress1.Font=DejaVu Sans/204",
                                            "Progress1=Sorting Russian dictionary....",
                                            "Progress2.Font=DejaVu Sans/204", "Progress2="};
    // The file has no header count, so "Max=5" can only come from the sort, and the search skips
    // the load's own texts before it.
    auto at = std::search(splash.log.begin(), splash.log.end(), start.begin(), start.end());
    ASSERT_NE(at, splash.log.end());
    EXPECT_EQ(at[start.size()], "Progress2.Font=DejaVu Sans/204");
    // The sort writes its progress with a comma, "1,5", where the load writes "1/5".
    EXPECT_EQ(at[start.size() + 1], "Progress2=1,5");
    EXPECT_EQ(splash.log.back(), "Pos=5");
    EXPECT_EQ(ProgressMax, count);
}

} // namespace
