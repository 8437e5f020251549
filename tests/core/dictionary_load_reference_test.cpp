// The load reads each line once and parses in full only what needs it. These tests hold it
// against a load written step by step as the entry handling reads (a full parse of every
// line, its entry key and its headword's sort key), on random dictionaries: the same tables,
// the same parsed entries left behind, the same log records.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "dictionary.h"
#include "entry.h"
#include "errors.h"
#include "key_index.h"
#include "load_fixture.h"
#include "logs.h"
#include "merge.h"
#include "order_repair.h"
#include "random_entries.h"
#include "sort_key.h"
#include "text.h"
#include "text_file.h"
#include "ui_texts.h"

using namespace lex;

namespace {

// The entry handling step by step, on lines of which none begins with "#" or is empty.
void ReferenceLoad(int L, const std::vector<std::string>& lines) {
    Words[L].assign(1, std::string());
    int n = 0;
    std::string prevLine, prevEntryKey, prevSortKey;
    NeedsSort[L] = false;
    for (const std::string& line : lines) {
        if (line == prevLine) continue;
        prevLine = line;
        ++n;
        if (static_cast<int>(Words[L].size()) <= n) Words[L].resize(n + 1);
        Words[L][n] = line;
        CurWord[L] = line;
        LoadEntry(L);
        if (LangA >= 1 && LangB >= 1 && L == LangA && IsBlank(Trans[L][LangB][1])) {
            --n;
            continue;
        }
        const std::string entryKey = EntryKey(L, line);
        if (prevEntryKey.empty()) prevEntryKey = entryKey;
        if (n > 1 && prevEntryKey == entryKey) MergeEntry(L, Words[L][n], n);
        const std::string sortKey = SortKey(L, EntryWord[L]);
        if (prevSortKey.empty()) prevSortKey = sortKey;
        if (!NeedsSort[L] && (prevSortKey > sortKey || prevEntryKey > entryKey)) {
            NeedsSort[L] = true;
            LogEvent(L, n - 1, "*", Words[L][n - 1]);
            LogWarning(L, n - 1, "S", Words[L][n - 1]);
            LogEvent(L, n, "*", Words[L][n]);
            LogWarning(L, n, "S", Words[L][n]);
        }
        prevEntryKey = entryKey;
        prevSortKey = sortKey;
    }
    WordCount[L] = n;
    Words[L].resize(n + 1);
    CheckOrder(L);
    BuildIndex(L);
}

// Everything a load leaves behind that a caller may read.
struct Snapshot {
    std::vector<std::string> words;
    std::vector<std::string> parsed; // slot L and the scratch slot, and the saved copies
    std::vector<std::string> events, orderWarnings;
    std::set<std::string> separatorWarnings;

    bool operator==(const Snapshot&) const = default;
};

std::string Describe(int S) {
    std::string out = CurWord[S] + "#" + EntryWord[S] + "#" + EntryVariant[S] + "#" +
                      std::to_string(EntryType[S]) + "#" + std::to_string(EntryField3[S]) + "#" +
                      std::to_string(EntryField4[S]) + "#" + EntryField5[S] + "#" + EntryField6[S] +
                      "#" + std::to_string(EntryLevel[S]);
    for (int c = 1; c <= MaxCats; ++c)
        out += "," + std::to_string(EntryCats[S][c]);
    for (int k = 1; k <= 30; ++k)
        out += "|" + Synonyms[S][k] + "|" + Antonyms[S][k];
    for (int T = 1; T <= NumLangs; ++T)
        for (int k = 1; k <= 30; ++k)
            out += "/" + Trans[S][T][k];
    return out;
}

std::string DescribeSaved(int L) {
    std::string out = SavedWord[L] + "#" + SavedVariant[L] + "#" + std::to_string(SavedType[L]);
    for (int k = 1; k <= 30; ++k)
        out += "|" + SavedSyn[L][k] + "|" + SavedAnt[L][k];
    for (int T = 1; T <= NumLangs; ++T)
        out += "/" + SavedTrans[L][T][1];
    return out;
}

class LoadReferenceTest : public lextest::LoadFixture {
  protected:
    Snapshot Take(int L) {
        Snapshot s;
        s.words.assign(Words[L].begin() + 1, Words[L].begin() + 1 + WordCount[L]);
        s.parsed = {Describe(L), Describe(0), DescribeSaved(1), DescribeSaved(11)};
        CloseLogs();
        for (const std::string& record : Records("events.log"))
            s.events.push_back(record.substr(12));
        for (const std::string& record : Records("warnings.log")) {
            const std::string rest = record.substr(12);
            if (rest.starts_with(",W,"))
                s.separatorWarnings.insert(rest);
            else
                s.orderWarnings.push_back(rest);
        }
        std::remove(dir.File("events.log").c_str());
        std::remove(dir.File("warnings.log").c_str());
        return s;
    }
    std::vector<std::string> Records(const char* name) {
        return dir.Exists(name) ? ReadAllLines(dir.File(name)) : std::vector<std::string>{};
    }
    // The parsed tables and the logs back to the same start for both loads.
    void Fresh() {
        ResetEntryTables();
        ResetLogs();
        SetLogPaths(dir.File("events.log"), dir.File("warnings.log"));
        WordCount[1] = WordCount[11] = 0;
        Words[1].clear();
        Words[11].clear();
        LangCount = NumLangs;
    }
};

TEST_F(LoadReferenceTest, TablesParsedEntriesAndLogsAreThoseOfAFullParseOfEveryLine) {
    for (unsigned seed = 1; seed <= 40; ++seed) {
        lextest::RandomEntries random(seed);
        const int L = seed % 2 ? 1 : 11;
        // Hidden categories and the Russian character set change the keys.
        CatHidden[9][1] = CatHidden[9][11] = seed % 3 == 0;
        FontCharset[11] = seed % 4 < 2 ? 204 : 0;
        TransLang[1] = seed % 5 == 0 ? 1 : 0;
        std::vector<std::string> lines = random.Lines(L, 60 + random.Below(200));
        // Half of the dictionaries in entry-key order, with runs of equal keys to merge.
        if (seed % 4 >= 2)
            std::stable_sort(lines.begin(), lines.end(), [L](const auto& a, const auto& b) {
                return EntryKey(L, a) < EntryKey(L, b);
            });
        SCOPED_TRACE(testing::Message() << "seed " << seed << ", language " << L);

        Fresh();
        ReferenceLoad(L, lines);
        const Snapshot want = Take(L);

        Fresh();
        WriteFile(L, lines);
        LoadDictionary(L);
        const Snapshot got = Take(L);

        EXPECT_EQ(got.words, want.words);
        EXPECT_EQ(got.parsed, want.parsed);
        EXPECT_EQ(got.events, want.events);
        EXPECT_EQ(got.orderWarnings, want.orderWarnings);
        // The full parse writes a line's warning at every split, the load once.
        EXPECT_EQ(got.separatorWarnings, want.separatorWarnings);
    }
}

TEST_F(LoadReferenceTest, ALineThatCannotBeConvertedLeavesWhatAFullParseLeaves) {
    lextest::EntryFields bad;
    bad.word = "mango";
    bad.type = "2";
    bad.cats = "3|x";
    bad.trans[11] = "t";
    const std::vector<std::string> lines = {lextest::Word("apple", 11), lextest::Line(bad)};
    Fresh();
    EXPECT_THROW(ReferenceLoad(1, lines), ConversionError);
    const std::string want = Describe(1);
    Fresh();
    WriteFile(1, lines);
    EXPECT_THROW(LoadDictionary(1), ConversionError);
    EXPECT_EQ(Describe(1), want);
    EXPECT_EQ(EntryType[1], 2);
    EXPECT_EQ(EntryCats[1][1], 3);
}

} // namespace
