// The sample program folder data/ loads cleanly with the core: interface texts, the
// dictionaries of every pair of English, Dutch and Russian, sentences and test sets.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "core_state.h"
#include "dictionary.h"
#include "entry.h"
#include "fake_host.h"
#include "host.h"
#include "identity.h"
#include "key_index.h"
#include "logs.h"
#include "sentences.h"
#include "temp_dir.h"
#include "test_set_file.h"
#include "text.h"
#include "ui_texts.h"

using namespace lex;

namespace {

constexpr int En = 1, Nl = 2, Ru = 11;

// Gives a test its own copy of the sample folder, with ExePath pointing there, so the loaders that
// take only a name or a language number find their files. The copy is made and ExePath set before
// LoadUITexts runs.
class SampleData : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetCoreState();
        dir.CopyFrom(LEX_SAMPLE_DATA_DIR);
        ExePath = dir.Folder();
        SetLogPaths(dir.File("events.log"), dir.File("warnings.log"));
        LoadUITexts();
        Splash = &splash;
        SplashShown = true;
    }
    // Splash points at a member of this fixture, so it is cleared before that member is destroyed.
    // The logs are closed while the folder that holds them still exists.
    void TearDown() override {
        SplashShown = false;
        Splash = nullptr;
        CloseLogs();
    }

    // Sets both languages and both file names before the first load, because an entry is kept or
    // dropped by its translation into the other language of the pair. The first language also
    // becomes the interface language. Language 11 gives the file Lexmoria.D11.
    void LoadPair(int a, int b) {
        LangA = a;
        LangB = b;
        UiLang = a;
        for (int L : {a, b}) {
            DictFileNames[L] = ExePath + "Lexmoria.D" + TwoDigits(L);
            NeedsSort[L] = false;
            SaveAllowed[L] = false;
        }
        LoadDictionary(a);
        LoadDictionary(b);
    }

    // Nothing was logged: the diagnostic logs are written only at an order break or when
    // a text holds more than 30 separators.
    void ExpectNoLogRecords() {
        // Closed before reading, so that a record still in a buffer reaches the file. A log that
        // was never created passes as empty.
        CloseLogs();
        for (const char* log : {"events.log", "warnings.log"}) {
            EXPECT_TRUE(!dir.Exists(log) || dir.Read(log).empty()) << log << ":\n" << dir.Read(log);
        }
    }

    // The splash window shows "Sorting ..." only while a table out of order is sorted.
    bool Sorted() const {
        return std::any_of(splash.log.begin(), splash.log.end(), [](const std::string& t) {
            return t.starts_with("Progress1=Sorting ");
        });
    }

    lextest::TempDir dir;
    lextest::FakeSplash splash;
};

// The entry of language L at position i has its translations into T, its synonyms and its
// antonyms as entries with its own word type and categories.
void ExpectLinksResolve(int L, int T, int i) {
    CurWord[L] = Words[L][i];
    LoadEntry(L);
    // Copies are taken so that the comparisons below don't depend on the parsed-entry globals
    // staying unchanged during the lookups.
    const std::string word = EntryWord[L];
    const int type = EntryType[L];
    const CatCodes cats = EntryCats[L];
    const WordList30 trans = Trans[L][T], syn = Synonyms[L], ant = Antonyms[L];

    // A fatal assertion leaves only the function or lambda it stands in, so one bad entry or link
    // is reported and the caller's loop goes on with the next.
    ASSERT_FALSE(IsBlank(trans[1])) << word << " has no translation into " << T;
    auto expectFound = [&](const std::string& w, int lang, const char* what) {
        int index = 0;
        FindWord(w, type, 0, lang, index, cats[1], cats[2], cats[3], cats[4], cats[5]);
        // Must hold before index is used: element 0 of a table is the filler, not an entry.
        ASSERT_GT(index, 0) << what << " " << w << " of " << word << " is no entry alike";
        BriefEntry found;
        // Headword and type are read back from the entry found, because different headwords can
        // share a sort key: "go" and "(to) go" both key as GO.
        ParseEntryBrief(Words[lang][index], found);
        EXPECT_EQ(found.word, w);
        EXPECT_EQ(found.type, type) << what << " " << w << " of " << word;
    };
    // The lists start at 1 and end at the first blank or at their maximum. The bound is tested
    // first, so a full list is not read past its last element.
    for (int k = 1; k <= MaxTrans && !IsBlank(trans[k]); ++k)
        expectFound(trans[k], T, "translation");
    for (int k = 1; k <= MaxSyn && !IsBlank(syn[k]); ++k)
        expectFound(syn[k], L, "synonym");
    for (int k = 1; k <= MaxAnt && !IsBlank(ant[k]); ++k)
        expectFound(ant[k], L, "antonym");
}

} // namespace

TEST_F(SampleData, InterfaceTextsOfEveryLanguageLoad) {
    EXPECT_EQ(LangCount, NumLangs);
    // Indexed by language number with a filler at 0: language 6 expects 222, language 9 expects
    // 134, language 11 expects 204 and the rest 0. The value also steers sorting, since above 100
    // the sort key is made from the word itself.
    const std::array<int, NumLangs + 1> charsets = {0, 0, 0, 0, 0, 0, 222, 0, 0, 134, 0, 204};
    for (int L = 1; L <= NumLangs; ++L) {
        SCOPED_TRACE("language " + std::to_string(L));
        EXPECT_FALSE(IsBlank(FontName[L]));
        EXPECT_NE(FontName[L], "MS Sans Serif"); // the file set it
        EXPECT_EQ(FontCharset[L], charsets[L]);
        EXPECT_EQ(TransLang[L], 0);
        for (int k = 1; k <= NumLangs; ++k)
            EXPECT_FALSE(IsBlank(LangName[k][L])) << k;
        for (int k = 1; k <= WordTypeCount; ++k)
            EXPECT_FALSE(IsBlank(WordTypeName[k][L])) << k;
        for (int k = 1; k <= LevelCount; ++k)
            EXPECT_FALSE(IsBlank(LevelName[k][L])) << k;
        for (int k = 1; k <= SentTypeCount; ++k)
            EXPECT_FALSE(IsBlank(SentTypeName[k][L])) << k;
        for (int k = 1; k <= CatCount; ++k) {
            EXPECT_FALSE(IsBlank(CatName[k][L])) << k;
            // Sort keys skip the categories hidden in their own language. If the flags differed,
            // the same category codes would give different keys in the two languages of a pair.
            EXPECT_EQ(CatHidden[k][L], CatHidden[k][En]) << "category " << k;
        }
        for (int n = 1; n <= MsgCount; ++n)
            EXPECT_FALSE(IsBlank(UIText[n][L])) << "message " << n;
    }
    EXPECT_EQ(WordTypeCount, 9);
    EXPECT_EQ(LevelCount, 6);
    EXPECT_EQ(SentTypeCount, 12);
    EXPECT_EQ(CatCount, 34);
    // Hidden categories, some of them shown as notes ("**" in the files).
    int hidden = 0, notes = 0;
    // The flags add up as 0 or 1. English can stand for the other languages because the loop above
    // compared their flags with it. Six hidden, four of them starting with an asterisk, leave two
    // hidden without one.
    for (int k = 1; k <= CatCount; ++k) {
        hidden += CatHidden[k][En];
        notes += CatHidden[k][En] && CatName[k][En].starts_with("*");
    }
    EXPECT_EQ(hidden, 6);
    EXPECT_EQ(notes, 4);

    // Every message the programs show has its own Russian wording, not the English fallback.
    for (int n : {1,   2,   4,   7,   9,   10,  11,  13,  14,  15,  16,  17,  22,  28, 39, 42,
                  45,  50,  56,  60,  61,  62,  63,  65,  66,  68,  73,  74,  79,  93, 96, 100,
                  101, 102, 103, 104, 105, 107, 114, 118, 119, 124, 125, 126, 127, 128}) {
        EXPECT_NE(UIText[n][Ru], UIText[n][En]) << "message " << n;
    }
    for (int L : {En, Nl, Ru}) {
        // The marker has to stand in the translated wording literally, untranslated.
        EXPECT_NE(UIText[125][L].find("<lang>"), std::string::npos) << L;
        EXPECT_NE(UIText[126][L].find("<lang>"), std::string::npos) << L;
        const std::string& m = UIText[128][L];
        EXPECT_GE(std::count(m.begin(), m.end(), '\\'), 2) << L;
    }
}

TEST_F(SampleData, DictionariesLoadInOrderWithEveryLinkAnEntry) {
    // Both directions of a pair are loaded, since the first language is also the interface
    // language and the first dictionary to be read.
    const std::array<std::array<int, 2>, 6> pairs = {
        {{En, Ru}, {En, Nl}, {Ru, En}, {Nl, En}, {Nl, Ru}, {Ru, Nl}}};
    for (const auto& [a, b] : pairs) {
        SCOPED_TRACE("pair " + std::to_string(a) + "-" + std::to_string(b));
        ResetDictionaries();
        ResetKeyIndex();
        // Sorted searches the whole splash log, so a sorting message left from one pair would make
        // the following pairs fail as well.
        splash.log.clear();
        LoadPair(a, b);
        for (int L : {a, b}) {
            // Nothing dropped (every entry translates into the pair's other language),
            // nothing merged; nothing sorted nor logged (below): nothing out of order.
            EXPECT_GT(WordCount[L], 400);
            // A dropped or merged entry would leave WordCount below the record count.
            EXPECT_EQ(WordCount[L], ReadRecordCount(L));
            const int other = L == a ? b : a;
            for (int i = 1; i <= WordCount[L]; ++i)
                ExpectLinksResolve(L, other, i);
        }
        EXPECT_FALSE(Sorted());
        ExpectNoLogRecords();
    }
}

TEST_F(SampleData, EverySentenceParses) {
    for (int L : {En, Ru}) {
        SCOPED_TRACE("language " + std::to_string(L));
        SentFileNames[L] = ExePath + "Lexmoria.S" + TwoDigits(L);
        LoadSentences(L);
        EXPECT_GE(SentCount[L], 30);
        EXPECT_LE(SentCount[L], 60);
        std::set<int> gapCounts;
        for (int i = 1; i <= SentCount[L]; ++i) {
            // LoadSentence takes its position from CurIndex and leaves the result in globals, so
            // the index is set first and the fields are checked before the next call.
            CurIndex[L] = i;
            // Ends the test at the first bad sentence, because an error midway leaves the globals
            // partly filled.
            ASSERT_NO_THROW(LoadSentence(L)) << "sentence " << i;
            EXPECT_GE(SentLevel, 1);
            EXPECT_LE(SentLevel, LevelCount);
            EXPECT_GE(SentCat1, 1);
            // One comparison bounds both categories from above. Only the first must be at least 1;
            // the second may be 0, the value of an empty field. The types below follow the same
            // rule.
            EXPECT_LE(std::max(SentCat1, SentCat2), CatCount);
            EXPECT_GE(SentType1, 1);
            EXPECT_LE(std::max(SentType1, SentType2), SentTypeCount);
            int gaps = 0;
            for (int g = 1; g <= 3; ++g) {
                // The first index is the option and the second the gap. A blank first option means
                // the gap is absent; a gap that is present needs at least a second option to
                // choose from.
                if (IsBlank(GapOptions[1][g])) continue;
                ++gaps;
                EXPECT_FALSE(IsBlank(GapOptions[2][g])) << "sentence " << i << " gap " << g;
            }
            EXPECT_GE(gaps, 1) << "sentence " << i;
            gapCounts.insert(gaps);
        }
        // Equality of the sets asks for sentences with one, with two and with three gaps in each
        // of the two languages.
        EXPECT_EQ(gapCounts, (std::set<int>{1, 2, 3}));
    }
    ExpectNoLogRecords();
}

TEST_F(SampleData, TestSetsRead) {
    std::vector<std::string> names;
    // The folder is listed in no particular order, so nothing below relies on which set comes
    // first. Only the stem is kept, because ReadTestSet adds the extension itself.
    for (const auto& f : std::filesystem::directory_iterator(dir.Folder())) {
        if (f.path().extension() == ".LXT") names.push_back(f.path().stem().string());
    }
    ASSERT_EQ(names.size(), 3u);
    std::set<int> kinds;
    int partlyAnswered = 0;
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        std::array<TestRec, MaxTestItems + 1> items;
        TestHdr header;
        // ReadTestSet leaves the title alone when it finds no file, so a changed title shows that
        // the file was read.
        std::string title = "none";
        ASSERT_NO_THROW(ReadTestSet(name, title, MaxTestItems - 1, items, header));
        EXPECT_NE(title, "none");
        EXPECT_FALSE(IsBlank(header.Desc[1]));
        int count = 0, right = 0, wrong = 0;
        for (int i = 1; i <= MaxTestItems; ++i) {
            // A number below 1 marks a position without an item.
            if (items[i].Number < 1) continue;
            ++count;
            EXPECT_EQ(items[i].Number, i);
            kinds.insert(items[i].Kind);
            right += items[i].Result == 1;
            wrong += items[i].Result == 2;
        }
        EXPECT_EQ(header.Count, count);
        EXPECT_EQ(header.Right, right);
        EXPECT_EQ(header.Wrong, wrong);
        // Adds 1 for a set with some answers but not all: 3 right and 2 wrong of 10 items count, 0
        // or 10 answers of 10 don't.
        partlyAnswered += right + wrong > 0 && right + wrong < count;
    }
    EXPECT_EQ(kinds, (std::set<int>{1, 2, 3, 4}));
    EXPECT_EQ(partlyAnswered, 1);
}
