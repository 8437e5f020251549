#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

#include "dictionary.h"
#include "entry.h"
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

// The state of one load between two entry lines.
struct LoadState {
    int L = 0;
    int n = 0;         // entries kept so far
    EntryKeyList keys; // keys[i]: the entry key of Words[L][i], i = 1..n
    std::string prevEntryKey;
    std::string prevSortKey;
};

void LogOrderBreak(int L, int n) {
    LogEvent(L, n - 1, "*", Words[L][n - 1]);
    LogWarning(L, n - 1, "S", Words[L][n - 1]);
    LogEvent(L, n, "*", Words[L][n]);
    LogWarning(L, n, "S", Words[L][n]);
}

void HandleEntryLine(LoadState& s, std::string_view line) {
    const int L = s.L;
    ++s.n;
    if (SplashView* splash = ShownSplash()) {
        splash->SetProgress2(std::to_string(s.n) + "/" + std::to_string(ProgressMax));
        splash->SetBarPos(s.n);
        ProcessPendingMessages();
    }
    Store(Words[L], s.n, line);
    CurWord[L].assign(line);
    LoadEntry(L);

    // Entries of language A without a translation into B are of no use to the pair.
    if (LangA >= 1 && LangB >= 1 && LangB <= NumLangs && L == LangA &&
        IsBlank(Trans[L][LangB][1])) {
        --s.n;
        return;
    }

    std::string entryKey = EntryKey(L, line);
    if (s.prevEntryKey.empty()) s.prevEntryKey = entryKey;
    const bool merged = s.n > 1 && s.prevEntryKey == entryKey;
    if (merged) MergeEntry(L, Words[L][s.n], s.n);

    std::string sortKey = SortKey(L, EntryWord[L]);
    if (s.prevSortKey.empty()) s.prevSortKey = sortKey;
    if (!NeedsSort[L] && (s.prevSortKey > sortKey || s.prevEntryKey > entryKey)) {
        NeedsSort[L] = true;
        LogOrderBreak(L, s.n);
    }
    s.prevEntryKey.assign(entryKey);
    s.prevSortKey.swap(sortKey);

    // A merged line's categories may stand in other positions than either line's.
    if (merged)
        s.keys.Set(s.n, EntryKey(L, Words[L][s.n]));
    else
        s.keys.Set(s.n, entryKey);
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
    Words[L].resize(static_cast<size_t>(n) + 1);
    SaveAllowed[L] = true;
    state.keys.Truncate(n);
    CheckOrder(L, state.keys);
    BuildIndex(L);
    NeedsSort[L] = false;
    SaveAllowed[L] = false;
    UsedWord[L].assign(static_cast<size_t>(n) + 1, false);
    UsedAnt[L].assign(static_cast<size_t>(n) + 1, false);
    UsedSyn[L].assign(static_cast<size_t>(n) + 1, false);
}

} // namespace lex
