#include "key_index.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "dictionary.h"
#include "sort_key.h"
#include "text.h"
#include "ui_texts.h"

namespace lex {

std::array<IndexCube, NumLangs + 1> IndexKey;
std::array<IndexPosCube, NumLangs + 1> IndexPos;

namespace {

constexpr int Cells = 10; // per block, row and cell

// The entry keys of a language's table, and the entries whose whole line has another sort
// key than its headword field.
struct KeptKeys {
    bool kept = false;
    EntryKeyList keys;
    std::vector<int32_t> differing; // ascending positions
};
std::array<KeptKeys, NumLangs + 1> g_kept;

bool ValidLanguage(int L) {
    return L >= 1 && L <= NumLangs;
}

// Entries of L that may be read: never more than its table holds.
int EntryCount(int L) {
    const int held = Words[L].empty() ? 0 : static_cast<int>(Words[L].size()) - 1;
    return std::clamp(static_cast<int>(WordCount[L]), 0, held);
}

// The index key of a text: the first 30 characters of the sort key of its first 40.
void IndexKeyInto(int L, std::string_view text, std::string& key) {
    SortKeyInto(L, text.substr(0, 40), key);
    if (key.size() > static_cast<size_t>(IndexKeyLen)) key.resize(IndexKeyLen);
}

bool Qualifies(const std::string& cell, const std::string& key) {
    return !IsBlank(cell) && cell < key;
}

bool Hidden(Byte code, int L) {
    return code >= 1 && code <= CatRows && CatHidden[code][L];
}

// The codes that are not hidden in L, packed to the front in their order, zeros behind.
std::array<Byte, MaxCats + 1> Reduced(int L, const std::array<Byte, MaxCats + 1>& codes) {
    std::array<Byte, MaxCats + 1> out{};
    int n = 1;
    for (int s = 1; s <= MaxCats; ++s)
        if (!Hidden(codes[s], L)) out[n++] = codes[s];
    return out;
}

// Where the scan for key may start instead of start, giving the same result. The table is
// in entry-key order, and an entry key begins with the trimmed sort key of the headword
// field, cut or padded with blanks to 30 characters. When the wanted key has no character
// at or below the blank in its first 30, every entry whose key is below that part (padded
// with zero bytes) has a headword key below the wanted key, and so has its whole line unless
// the two keys differ. The scan from start passes over such entries without stopping, so it
// may begin after the last of them, but not after an entry whose line key differs.
int SkipBelow(int L, const std::string& key, int start) {
    const KeptKeys& kept = g_kept[L];
    const int count = EntryCount(L);
    if (!kept.kept || kept.keys.Count() != count || key.empty()) return start;
    const size_t used = std::min(key.size(), static_cast<size_t>(WordKeyLen));
    char bound[WordKeyLen] = {};
    for (size_t i = 0; i < used; ++i) {
        if (static_cast<unsigned char>(key[i]) <= ' ') return start;
        bound[i] = key[i];
    }
    const std::string_view below(bound, WordKeyLen);
    int lo = start, hi = count + 1; // the first entry from start on whose key is not below
    while (lo < hi) {
        const int mid = lo + (hi - lo) / 2;
        if (kept.keys[mid] < below)
            lo = mid + 1;
        else
            hi = mid;
    }
    const auto odd = std::lower_bound(kept.differing.begin(), kept.differing.end(), start);
    if (odd != kept.differing.end() && *odd < lo) lo = *odd;
    return lo;
}

} // namespace

void KeepEntryKeys(int L, EntryKeyList&& keys) {
    if (!ValidLanguage(L)) return;
    KeptKeys& kept = g_kept[L];
    kept.kept = false;
    const int count = EntryCount(L);
    if (keys.Count() != count) return;
    kept.keys.Swap(keys);
    kept.differing.clear();
    for (int i = 1; i <= count; ++i)
        if (kept.keys.LineKeyDiffers(i)) kept.differing.push_back(i);
    kept.kept = true;
}

void DropEntryKeys(int L) {
    if (ValidLanguage(L)) g_kept[L].kept = false;
}

bool EntryKeysKept(int L) {
    return ValidLanguage(L) && g_kept[L].kept && g_kept[L].keys.Count() == EntryCount(L);
}

void BuildIndex(int L) {
    if (!ValidLanguage(L)) return;
    DropEntryKeys(L);
    for (auto& block : IndexKey[L])
        for (auto& row : block)
            for (auto& cell : row)
                cell.clear();
    for (auto& block : IndexPos[L])
        for (auto& row : block)
            row.fill(0);

    const int count = EntryCount(L);
    // Every step-th entry is sampled, step being count / 1000 rounded half to even.
    int step = count / 1000;
    const int rest = count % 1000;
    if (rest > 500 || (rest == 500 && step % 2 == 1)) ++step;

    int counter = 0;
    int i = 1, j = 1, k = 1;
    for (int r = 1; r <= count; ++r) {
        if (++counter < step) continue;
        // The counter restarts at 1, so after the first sample every (step - 1)-th entry
        // is taken. Once the cells run out, block 10 is written again from its start.
        counter = 1;
        if (++k > Cells) {
            k = 1;
            if (++j > Cells) {
                j = 1;
                if (++i > Cells) i = Cells;
            }
        }
        IndexKeyInto(L, Words[L][r], IndexKey[L][i][j][k]);
        IndexPos[L][i][j][k] = r;
    }
    if (count > 0 && IndexKey[L][Cells][Cells][Cells].empty()) {
        IndexKeyInto(L, Words[L][count], IndexKey[L][Cells][Cells][Cells]);
        IndexPos[L][Cells][Cells][Cells] = count;
    }
}

int FindStartPos(int L, const std::string& text) {
    if (!ValidLanguage(L)) return 1;
    std::string key;
    IndexKeyInto(L, text, key);
    if (key.empty() || static_cast<unsigned char>(key[0]) <= ' ') return 1;
    const auto& cube = IndexKey[L];
    for (int i = Cells; i >= 1; --i) {
        if (!Qualifies(cube[i][1][1], key)) continue;
        for (int j = Cells; j >= 1; --j) {
            if (!Qualifies(cube[i][j][1], key)) continue;
            for (int k = Cells; k >= 1; --k)
                if (Qualifies(cube[i][j][k], key)) return IndexPos[L][i][j][k];
        }
    }
    return 1;
}

bool MatchCategories(int L, const std::array<Byte, MaxCats + 1>& wanted,
                     const std::array<Byte, MaxCats + 1>& entry) {
    if (!ValidLanguage(L)) L = 0; // no category is hidden outside the language table
    const auto w = Reduced(L, wanted);
    const auto e = Reduced(L, entry);
    return std::equal(w.begin() + 1, w.end(), e.begin() + 1);
}

int FindWordIndex(const std::string& word, int typeFilter, Byte field3Filter, int L, Byte code1,
                  Byte code2, Byte code3, Byte code4, Byte code5) {
    if (!ValidLanguage(L)) return 0;
    const std::array<Byte, MaxCats + 1> wanted = {0, code1, code2, code3, code4, code5};
    const std::string key = SortKey(L, word);
    const int count = EntryCount(L);
    std::string entryKey;
    BriefEntry brief;
    for (int i = SkipBelow(L, key, std::max(FindStartPos(L, key), 1)); i <= count; ++i) {
        SortKeyInto(L, Words[L][i], entryKey);
        if (entryKey < key) continue;
        if (entryKey > key) break;
        ParseEntryBrief(Words[L][i], brief);
        if (brief.word != word) continue;
        if (typeFilter > 0 && brief.type > 0 && typeFilter != brief.type) continue;
        if (field3Filter > 0 && brief.field3 > 0 && field3Filter != brief.field3) continue;
        if (MatchCategories(L, wanted, brief.codes)) return i;
    }
    return 0;
}

void FindWord(const std::string& word, int typeFilter, Byte field3Filter, int L, int& index,
              Byte code1, Byte code2, Byte code3, Byte code4, Byte code5) {
    index = 0;
    index = FindWordIndex(word, typeFilter, field3Filter, L, code1, code2, code3, code4, code5);
}

void ResetKeyIndex() {
    for (int L = 0; L <= NumLangs; ++L) {
        g_kept[L] = KeptKeys{};
        for (auto& block : IndexKey[L])
            for (auto& row : block)
                for (auto& cell : row)
                    cell = std::string();
        for (auto& block : IndexPos[L])
            for (auto& row : block)
                row.fill(0);
    }
}

} // namespace lex
