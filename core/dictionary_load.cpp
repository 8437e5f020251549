#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <deque>
#include <string>
#include <string_view>
#include <utility>

#include "dictionary.h"
#include "entry.h"
#include "entry_key_list.h"
#include "errors.h"
#include "host.h"
#include "identity.h"
#include "key_index.h"
#include "logs.h"
#include "merge.h"
#include "order_repair.h"
#include "sort_key.h"
#include "text.h"
#include "text_file.h"
#include "ui_texts.h"

namespace lex {

namespace {

bool StartsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

// Element 0 of the 1-based tables is unused; tables that were never set up get it.
void EnsureBase(std::vector<std::string>& table) {
    if (table.empty()) table.emplace_back();
}

// Stores text at position i of a 1-based table, growing it when a file holds more lines
// than the table has room for.
void Store(std::vector<std::string>& table, int i, std::string_view text) {
    if (static_cast<size_t>(i) >= table.size()) table.resize(i + 1);
    table[i].assign(text);
}

// The splash window while it is up; nullptr otherwise.
SplashView* ShownSplash() {
    return SplashShown ? Splash : nullptr;
}

// The splash title: the application's title with the program's name in place of its first
// eight characters, when they occur in it.
void ShowTitle(SplashView& splash) {
    if (IsBlank(ProgName)) return;
    std::string title = ApplicationTitle;
    const std::string first8 = ProgName.substr(0, 8);
    const size_t at = title.find(first8);
    if (at == std::string::npos) return;
    title.replace(at, first8.size(), ProgName);
    splash.SetLabel1(title);
}

// The state of one load between two entry lines. The strings are reused from line to line.
// The entries kept so far are views of the file's lines, and of merged lines kept here; they
// go into Words[L] once they are in order, each line copied once.
struct LoadState {
    int L = 0;
    int n = 0;                           // entries kept so far
    std::vector<std::string_view> lines; // lines[i]: entry i, i = 1..n
    std::deque<std::string> merged;      // the merged lines that lines[] shows
    EntryKeyList keys;                   // keys[i]: the entry key of lines[i]
    std::string prevEntryKey;
    std::string prevSortKey;
    // The sort key of the headword of lines[n], the last entry kept.
    std::string lastWordKey;
    // The current line: its fields, its headword's sort key, that of its whole headword
    // field where the two may differ, and its entry key.
    LoadFields fields;
    std::string wordKey, fieldKey, entryKey;
    std::string later, earlier; // the two lines of a merge
    // The last line whose parse the tables of L would hold had each line been parsed in
    // full; a merge parses into them itself.
    std::string_view unparsed;
    bool pending = false;
};

void LogOrderBreak(const LoadState& s) {
    const int L = s.L, n = s.n;
    LogEvent(L, n - 1, "*", s.lines[n - 1]);
    LogWarning(L, n - 1, "S", s.lines[n - 1]);
    LogEvent(L, n, "*", s.lines[n]);
    LogWarning(L, n, "S", s.lines[n]);
}

// The current line becomes entry n.
void Keep(LoadState& s, std::string_view line) {
    if (static_cast<size_t>(s.n) >= s.lines.size()) s.lines.resize(s.n + 1);
    s.lines[s.n] = line;
}

// Merges the current line into the entry before it, whose place the merged line takes.
void Merge(LoadState& s, std::string_view line) {
    s.later.assign(line);
    s.earlier.assign(s.lines[s.n - 1]);
    MergeWithEarlier(s.L, s.later, s.earlier);
    --s.n;
    s.merged.push_back(CurWord[0]);
    s.lines[s.n] = s.merged.back();
    s.pending = false;
}

// Whether the entries of L are filtered by their translation into B.
bool PairFilters(int L) {
    return LangA >= 1 && LangB >= 1 && LangB <= NumLangs && L == LangA;
}

// The one parse of an entry line. A number that cannot be converted stops the load, with
// the tables of L as a full parse of the line leaves them.
void ParseLine(LoadState& s, std::string_view line) {
    try {
        ParseLoadFields(line, PairFilters(s.L) ? LangB : 0, s.fields);
    } catch (const ConversionError&) {
        CurWord[s.L].assign(line);
        LoadEntry(s.L); // raises the same error
        throw;
    }
    s.unparsed = line;
    s.pending = true;
}

void HandleEntryLine(LoadState& s, std::string_view line) {
    const int L = s.L;
    ++s.n;
    if (SplashView* splash = ShownSplash()) {
        splash->SetLoadProgress(s.n, ProgressMax);
        ProcessPendingMessages();
    }
    Keep(s, line);
    ParseLine(s, line);
    const LoadFields& f = s.fields;

    // Entries of language A without a translation into B are of no use to the pair.
    if (PairFilters(L) && IsBlank(f.firstTrans)) {
        --s.n;
        return;
    }

    // The entry key is built on the sort key of the whole headword field, which is the
    // headword's own unless a variant or mark follows a headword that begins with "(".
    SortKeyInto(L, f.word, s.wordKey);
    const std::string* fieldKey = &s.wordKey;
    if (f.word.size() != f.field[0].size() && f.field[0][0] == '(') {
        SortKeyInto(L, f.field[0], s.fieldKey);
        fieldKey = &s.fieldKey;
    }
    EntryKeyInto(L, *fieldKey, f.field[1], f.field[2], f.field[3], s.entryKey);
    if (s.prevEntryKey.empty()) s.prevEntryKey = s.entryKey;
    const int order = s.prevEntryKey.compare(s.entryKey);
    const bool merged = s.n > 1 && order == 0;
    if (merged) Merge(s, line);

    // The order check takes the sort key of the headword of the entry as it stands: after
    // a merge that is the earlier entry's, whose place the merged line took.
    const std::string& sortKey = merged ? s.lastWordKey : s.wordKey;
    if (s.prevSortKey.empty()) s.prevSortKey = sortKey;
    if (!NeedsSort[L] && (s.prevSortKey > sortKey || order > 0)) {
        NeedsSort[L] = true;
        LogOrderBreak(s);
    }
    s.prevSortKey.assign(sortKey);
    // The merged line carries the later entry's headword.
    s.lastWordKey.swap(s.wordKey);

    // A merged line's categories may stand in other positions than either line's.
    const std::string_view stored = s.lines[s.n];
    if (merged)
        s.keys.Set(s.n, EntryKey(L, stored), LineKeyDiffers(L, stored));
    else
        s.keys.Set(s.n, s.entryKey, LineKeyDiffers(L, stored));
    s.prevEntryKey.swap(s.entryKey);
}

// The tables of L as a full parse of every line would have left them.
void ParseLast(LoadState& s) {
    if (!s.pending) return;
    CurWord[s.L].assign(s.unparsed);
    LoadEntry(s.L);
    s.pending = false;
}

} // namespace

int32_t ReadRecordCount(int L) {
    const std::string& path = DictFileNames[L];
    if (!FileExists(path)) CreateEmptyFile(path);
    // Only the leading "#" lines are read, not the whole file.
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) throw InOutError("Cannot open file \"" + path + "\": " + std::strerror(errno));
    int32_t count = 0;
    std::string line;
    int number = 0;
    bool more = true;
    try {
        while (more) {
            line.clear();
            int c;
            while ((c = std::fgetc(f)) != EOF && c != '\n')
                line.push_back(static_cast<char>(c));
            if (c == EOF) {
                if (std::ferror(f))
                    throw InOutError("Cannot read file \"" + path + "\": " + std::strerror(errno));
                more = false;
                if (line.empty()) break;
            }
            ++number;
            if (!line.empty() && line.back() == '\r') line.pop_back();
            if (line.empty() || line[0] != '#') break;
            if (StartsWith(line, "#R:")) {
                AtLine(path, number, FontCharset[L],
                       [&] { count = StrToInt(Trim(std::string_view(line).substr(3))); });
                break;
            }
        }
    } catch (...) {
        std::fclose(f);
        throw;
    }
    std::fclose(f);
    return count >= 1 ? count : 0;
}

void LoadDictionary(int L) {
    // The table is about to change: lookups go by the index alone until it is built again.
    DropEntryKeys(L);
    const std::string& path = DictFileNames[L];
    if (!FileExists(path)) CreateEmptyFile(path);
    ProgressMax = ReadRecordCount(L);
    TextFileReader reader(path);
    NeedsSort[L] = false;
    EnsureBase(Words[L]);
    EnsureBase(AltLines[L]);
    // The header's count is a hint only; it never makes the table larger than designed.
    Words[L].reserve(static_cast<size_t>(std::min(ProgressMax, MaxWords)) + 1);

    if (SplashView* splash = ShownSplash()) {
        ShowTitle(*splash);
        splash->SetBarMax(ProgressMax);
        splash->SetProgress1Font(FontName[UiLang], FontCharset[UiLang]);
        splash->SetProgress1(Msg(124) + " " + LangName[L][UiLang] + " " + Msg(11) + ".....");
        splash->SetProgress2("");
        ProcessPendingMessages(true);
    }

    LoadState state;
    state.L = L;
    // Most entry keys are 30 characters of headword and 14 of numbers.
    state.keys.Reserve(std::min(ProgressMax, MaxWords), WordKeyLen + 14);
    state.lines.reserve(static_cast<size_t>(std::min(ProgressMax, MaxWords)) + 1);
    std::string_view prevLine; // into the reader's buffer, which holds the whole file
    bool aside = false;
    int asideCount = 0;
    std::string_view line;
    while (reader.ReadLine(line)) {
        if (aside) {
            Store(AltLines[L], ++asideCount, line);
            AltCount[L] = asideCount;
            continue;
        }
        if (StartsWith(line, "#ALTINDEX")) {
            aside = true;
            continue;
        }
        if (StartsWith(line, "#R")) continue;
        if (line == prevLine) continue;
        prevLine = line;
        AtLine(path, reader.LineNumber(), FontCharset[L], [&] { HandleEntryLine(state, line); });
    }

    const int n = state.n;
    WordCount[L] = n;
    ParseLast(state);
    SaveAllowed[L] = true;
    state.keys.Truncate(n);
    state.lines.resize(static_cast<size_t>(n) + 1);
    CheckOrder(L, state.keys, state.lines);
    Words[L].resize(static_cast<size_t>(n) + 1);
    for (int i = 1; i <= n; ++i)
        Words[L][i].assign(state.lines[i]);
    BuildIndex(L);
    KeepEntryKeys(L, std::move(state.keys));
    NeedsSort[L] = false;
    SaveAllowed[L] = false;
    UsedWord[L].assign(static_cast<size_t>(n) + 1, false);
    UsedAnt[L].assign(static_cast<size_t>(n) + 1, false);
    UsedSyn[L].assign(static_cast<size_t>(n) + 1, false);
}

} // namespace lex
