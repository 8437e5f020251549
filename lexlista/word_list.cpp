#include "word_list.h"

#include <algorithm>

#include "dictionary.h"
#include "entry.h"
#include "identity.h"
#include "languages.h"
#include "match_wildcard.h"
#include "sort_key.h"
#include "text.h"

namespace lex {

int TypeFilter = 0;
uint8_t CatFilter = 0;
std::string CatFilterText;
std::string SearchText;
std::vector<int32_t> RowMap;
bool ListBuilt = false;
int32_t FilterPassCount = 0;
std::vector<std::string> ListRows;

namespace {

// Made once per build: the sort key of each row, and for each row r the row at or before r
// with the greatest key. The rows stand in entry-key order, which looks at the first 30
// characters of a trimmed key only, so the rows' own keys may fall back where their first
// 30 characters tie; the greatest keys so far never do, which lets the start letters be
// found by halving.
std::vector<std::string> rowKeys_;
std::vector<uint32_t> greatestUpTo_;

void ClearRowKeys() {
    rowKeys_.clear();
    greatestUpTo_.clear();
}

void AddRowKey(int L, std::string_view word) {
    const auto row = static_cast<uint32_t>(rowKeys_.size());
    rowKeys_.push_back(SortKey(L, word));
    const bool greater = row == 0 || rowKeys_[greatestUpTo_[row - 1]] < rowKeys_[row];
    greatestUpTo_.push_back(greater ? row : greatestUpTo_[row - 1]);
}

} // namespace

void BuildListRows() {
    const int A = LangA;
    const int B = LangB;
    FilterPassCount = 0;
    ListRows.clear();
    ClearRowKeys();
    const int32_t count = ValidLang(A) ? WordCount[A] : 0;
    RowMap.assign(static_cast<size_t>(count), 0);
    if (count == 0) {
        ListBuilt = true;
        return;
    }
    // The category's number from its name, in the interface language of this build; the
    // same for every entry, so it is looked up once.
    const uint8_t wantedCat = CatFilter > 0 ? FindCategory(UiLang, CatFilterText) : 0;
    const bool searching = !IsBlank(SearchText);
    const std::string pattern = searching ? UpperAscii(SearchText) : std::string();
    std::string_view last; // the last listed headword
    ListEntry e;
    for (int32_t k = 1; k <= count; ++k) {
        // Only the headword, type, categories and first translation into B decide a row:
        // the light parse reads those (and raises where a full parse would).
        ParseListEntry(Words[A][k], B, e);
        if (TypeFilter > 0 && e.type != TypeFilter) continue;
        if (CatFilter > 0) {
            bool hit = false;
            for (int s = 1; s <= MaxCats; ++s)
                if (e.cats[s] == wantedCat) hit = true;
            if (!hit) continue;
        }
        if (searching && !MatchWildcard(UpperAscii(e.word), pattern)) continue;
        if (e.word != last && ValidLang(B) && !IsBlank(e.firstTrans)) {
            RowMap[ListRows.size()] = k;
            ListRows.emplace_back(e.word);
            AddRowKey(A, e.word);
            last = e.word;
        }
        ++FilterPassCount;
    }
    ListBuilt = true;
}

int FindStartRow(const std::string& text, int gridRowCount) {
    // The rows looked at: those that passed the filters, as far as the grid has rows.
    const int limit = std::min(FilterPassCount, gridRowCount);
    if (limit <= 0) return -1;
    const std::string key = ValidLang(LangA) ? SortKey(LangA, text) : std::string();
    // Every key, cut to no characters, is at or above the empty one: the first row.
    if (key.empty()) return 0;
    // Rows past the listed ones are empty; their key is below any other.
    const size_t rows = std::min(static_cast<size_t>(limit), rowKeys_.size());
    // A row qualifies when its key, cut to the length of the typed key, is at or above it.
    // Cutting keeps the order of keys, so a row qualifies exactly when the greatest key up
    // to it does, and that is true from some row on: the first row where it holds.
    const auto qualifies = [&key](uint32_t greatest) {
        return std::string_view(rowKeys_[greatest]).substr(0, key.size()).compare(key) >= 0;
    };
    const auto first = std::partition_point(greatestUpTo_.begin(),
                                            greatestUpTo_.begin() + static_cast<ptrdiff_t>(rows),
                                            [&](uint32_t g) { return !qualifies(g); });
    const auto row = first - greatestUpTo_.begin();
    return static_cast<size_t>(row) < rows ? static_cast<int>(row) : -1;
}

void ResetWordList() {
    TypeFilter = 0;
    CatFilter = 0;
    CatFilterText.clear();
    SearchText.clear();
    RowMap.clear();
    ListBuilt = false;
    FilterPassCount = 0;
    ListRows.clear();
    ClearRowKeys();
}

} // namespace lex
