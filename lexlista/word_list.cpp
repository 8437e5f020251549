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
// The sort keys of the rows, made when the start letters first need them:
// rowKeys_[0 .. keysMade_ - 1] hold the keys of their rows.
std::vector<std::string> rowKeys_;
size_t keysMade_ = 0;
} // namespace

void BuildListRows() {
    const int A = LangA;
    const int B = LangB;
    FilterPassCount = 0;
    ListRows.clear();
    rowKeys_.clear();
    keysMade_ = 0;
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
            last = e.word;
        }
        ++FilterPassCount;
    }
    ListBuilt = true;
}

int FindStartRow(const std::string& text, int gridRowCount) {
    const std::string key = ValidLang(LangA) ? SortKey(LangA, text) : std::string();
    const std::string_view k(key);
    if (rowKeys_.size() != ListRows.size()) rowKeys_.resize(ListRows.size());
    keysMade_ = std::min(keysMade_, rowKeys_.size());
    for (int i = 0; i < FilterPassCount && i < gridRowCount; ++i) {
        const auto row = static_cast<size_t>(i);
        if (row < ListRows.size() && row >= keysMade_) {
            // Keys are made in row order, once per build.
            for (; keysMade_ <= row; ++keysMade_)
                rowKeys_[keysMade_] = SortKey(LangA, ListRows[keysMade_]);
        }
        const std::string_view c =
            row < rowKeys_.size() ? std::string_view(rowKeys_[row]) : std::string_view();
        if (c.substr(0, k.size()).compare(k) >= 0) return i;
    }
    return -1;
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
    rowKeys_.clear();
    keysMade_ = 0;
}

} // namespace lex
