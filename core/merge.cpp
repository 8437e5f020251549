#include "merge.h"

#include <array>

#include "dictionary.h"
#include "entry.h"
#include "key_index.h"
#include "sort_key.h"
#include "text.h"
#include "ui_texts.h"

namespace lex {

namespace {

// Items 1..30 of a 1-based word list as a list of positions 0..29.
std::span<std::string> Items(WordList30& list) {
    return std::span<std::string>(list).subspan(1);
}

// Unites two synonym (or antonym) lists: the later entry's 30 words, then the earlier
// entry's 30, sorted by key with each key once; the first 30 stay in `later`.
void UniteByKey(int L, WordList30& later, const WordList30& earlier) {
    std::array<std::string, 60> work;
    for (int k = 1; k <= 30; ++k) {
        work[k - 1] = std::move(later[k]);
        work[k + 29] = earlier[k];
    }
    SortUniqueByKey(L, work);
    for (int k = 1; k <= 30; ++k)
        later[k] = std::move(work[k - 1]);
}

// A synonym or antonym field: the words from the first up to the first blank one, joined
// by character 18; a single blank when the first is blank.
std::string ListField(const WordList30& list) {
    if (IsBlank(list[1])) return " ";
    std::string out;
    for (int k = 1; k <= 30 && !IsBlank(list[k]); ++k) {
        if (k > 1) out += SepItem;
        out += list[k];
    }
    return out;
}

void AppendNumberIfSet(std::string& line, Byte value) {
    if (value > 0) line += std::to_string(value);
}

} // namespace

void MergeEntry(int L, const std::string& line, int& n) {
    MergeWithEarlier(L, line, Words[L][n - 1]);
    --n;
    Words[L][n] = CurWord[0];
}

void MergeWithEarlier(int L, const std::string& line, const std::string& earlier) {
    CurWord[0] = line;
    LoadEntry(0);
    CurWord[L] = earlier;
    LoadEntry(L);

    if (EntryType[0] == 0) EntryType[0] = EntryType[L];
    if (EntryLevel[0] == 0) EntryLevel[0] = EntryLevel[L];
    for (int c = 1; c <= MaxCats; ++c)
        if (EntryCats[0][c] == 0) EntryCats[0][c] = EntryCats[L][c];

    UniteByKey(L, Synonyms[0], Synonyms[L]);
    UniteByKey(L, Antonyms[0], Antonyms[L]);

    for (int T = 1; T <= LangCount; ++T) {
        const WordList30& earlier = Trans[L][T];
        for (int k = 1; k <= MaxTrans && !IsBlank(earlier[k]); ++k)
            AddUnique(earlier[k], Items(Trans[0][T]));
    }

    BuildEntryLine(0, L);
}

void BuildEntryLine(int S, int L) {
    WordList30& syn = Synonyms[S];
    WordList30& ant = Antonyms[S];
    for (int i = 1; i <= MaxSyn; ++i) {
        if (syn[i] == EntryWord[S]) syn[i].clear();
        if (IsBlank(syn[i])) continue;
        for (int j = 1; j <= MaxAnt; ++j) {
            if (IsBlank(ant[j]) || ant[j] != syn[i]) continue;
            // A word cannot be both: it stays an antonym when the language has an entry of
            // that word with this entry's type and categories, else it stays a synonym.
            const auto& cats = EntryCats[S];
            if (FindWordIndex(syn[i], EntryType[S], 0, L, cats[1], cats[2], cats[3], cats[4],
                              cats[5]) > 0) {
                syn[i].clear();
                break;
            }
            ant[j].clear();
        }
    }
    SortUniqueByKey(L, Items(syn));
    SortUniqueByKey(L, Items(ant));

    std::string line = EntryWord[S];
    if (!IsBlank(EntryVariant[S])) {
        line += SepItem;
        line += EntryVariant[S];
    }
    line += SepField;
    line += std::to_string(EntryType[S]);
    line += SepField;
    for (int c = 1; c <= MaxCats && EntryCats[S][c] != 0; ++c) {
        if (c > 1) line += SepItem;
        line += std::to_string(EntryCats[S][c]);
    }
    line += SepField;
    AppendNumberIfSet(line, EntryField3[S]);
    line += SepField;
    AppendNumberIfSet(line, EntryField4[S]);
    line += SepField;
    line += EntryField5[S];
    line += SepField;
    line += EntryField6[S];
    line += SepField;
    AppendNumberIfSet(line, EntryLevel[S]);
    line += SepField;
    line += ListField(syn);
    line += SepField;
    line += ListField(ant);
    line += SepField;
    for (int T = 1; T <= LangCount; ++T) {
        const WordList30& group = Trans[S][T];
        if (T > 1) line += SepGroup;
        // The first group never starts empty; the others start with their first translation
        // as it stands.
        if (T == 1 && IsBlank(group[1]))
            line += ' ';
        else
            line += group[1];
        for (int k = 2; k <= MaxTrans && !IsBlank(group[k]); ++k) {
            line += SepItem;
            line += group[k];
        }
    }
    line += SepField;
    CurWord[S] = std::move(line);
}

void AddUnique(const std::string& word, std::span<std::string> list) {
    CompactList(list);
    if (IsBlank(word)) return;
    // The last position is never filled here.
    for (size_t i = 0; i + 1 < list.size(); ++i) {
        if (list[i] == word) return;
        if (IsBlank(list[i])) {
            list[i] = word;
            return;
        }
    }
}

void CompactList(std::span<std::string> list) {
    for (size_t i = 0; i < list.size(); ++i) {
        if (IsBlank(list[i])) continue;
        for (size_t j = i + 1; j < list.size(); ++j)
            if (list[j] == list[i]) list[j].clear();
    }
    size_t kept = 0;
    for (size_t i = 0; i < list.size(); ++i) {
        if (IsBlank(list[i])) continue;
        if (kept != i) list[kept] = std::move(list[i]);
        ++kept;
    }
    for (size_t i = kept; i < list.size(); ++i)
        list[i].clear();
}

} // namespace lex
