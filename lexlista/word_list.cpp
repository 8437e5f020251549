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

// Made once per build: for each row r, the greatest sort key of the rows 0 to r. The rows
// stand in entry-key order, which looks at the first 30 characters of a trimmed key only, so
// a row's own key may fall back where the first 30 characters tie; the greatest keys so far
// never do, which lets the start letters be found by halving.
std::vector<std::string> greatestKey_;
std::string rowKey_; // the key of the row being added

void ClearRowKeys() {
    greatestKey_.clear();
}

void AddRowKey(int L, std::string_view word) {
    SortKeyInto(L, word, rowKey_);
    if (greatestKey_.empty() || greatestKey_.back() < rowKey_)
        greatestKey_.push_back(rowKey_);
    else
        greatestKey_.push_back(greatestKey_.back());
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
    // Rows past the listed ones are empty: their empty key is below the typed one.
    const auto rows =
        static_cast<ptrdiff_t>(std::min(static_cast<size_t>(limit), greatestKey_.size()));
    // A row qualifies when its key, cut to the length of the typed key, is at or above it.
    // Cutting keeps the order of keys, so a row qualifies exactly when the greatest key up
    // to it does, and that is true from some row on: the first row where it holds.
    const auto first = std::partition_point(
        greatestKey_.begin(), greatestKey_.begin() + rows, [&key](const std::string& greatest) {
            return std::string_view(greatest).substr(0, key.size()).compare(key) < 0;
        });
    const ptrdiff_t row = first - greatestKey_.begin();
    return row < rows ? static_cast<int>(row) : -1;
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
