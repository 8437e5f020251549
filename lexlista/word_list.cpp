#include "word_list.h"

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
std::vector<std::string> ListRowKeys;

void BuildListRows() {
    const int A = LangA;
    const int B = LangB;
    FilterPassCount = 0;
    ListRows.clear();
    ListRowKeys.clear();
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
    std::string last; // the last listed headword
    for (int32_t k = 1; k <= count; ++k) {
        CurWord[A] = Words[A][k];
        LoadEntry(A);
        if (TypeFilter > 0 && EntryType[A] != TypeFilter) continue;
        if (CatFilter > 0) {
            bool hit = false;
            for (int s = 1; s <= MaxCats; ++s)
                if (EntryCats[A][s] == wantedCat) hit = true;
            if (!hit) continue;
        }
        if (searching && !MatchWildcard(UpperAscii(EntryWord[A]), pattern)) continue;
        if (EntryWord[A] != last && ValidLang(B) && !IsBlank(Trans[A][B][1])) {
            RowMap[ListRows.size()] = k;
            ListRows.push_back(EntryWord[A]);
            ListRowKeys.push_back(SortKey(A, EntryWord[A]));
            last = EntryWord[A];
        }
        ++FilterPassCount;
    }
    ListBuilt = true;
}

int FindStartRow(const std::string& text, int gridRowCount) {
    const std::string key = ValidLang(LangA) ? SortKey(LangA, text) : std::string();
    const std::string_view k(key);
    for (int i = 0; i < FilterPassCount && i < gridRowCount; ++i) {
        const std::string_view c = i < static_cast<int>(ListRowKeys.size())
                                       ? std::string_view(ListRowKeys[static_cast<size_t>(i)])
                                       : std::string_view();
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
    ListRowKeys.clear();
}

} // namespace lex
