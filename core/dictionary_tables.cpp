/*
 * Defines the per-language tables that LoadDictionary fills, and empties them again together with
 * the entry keys kept for lookups.
 */
#include "dictionary.h"

#include "key_index.h"

namespace lex {

// Before the first reset or load these vectors lack even the unused element 0; LoadDictionary adds
// it when missing.
std::array<std::vector<std::string>, NumLangs + 1> Words;
std::array<int32_t, NumLangs + 1> WordCount{};
std::array<std::vector<std::string>, NumLangs + 1> AltLines;
std::array<int32_t, NumLangs + 1> AltCount{};
std::array<std::vector<bool>, NumLangs + 1> UsedWord;
std::array<std::vector<bool>, NumLangs + 1> UsedAnt;
std::array<std::vector<bool>, NumLangs + 1> UsedSyn;
std::array<bool, NumLangs + 1> NeedsSort{};
std::array<bool, NumLangs + 1> SaveAllowed{};
std::array<std::string, NumLangs + 1> DictFileNames;
int32_t ProgressMin = 0;
int32_t ProgressMax = 0;

void ResetDictionaries() {
    for (int L = 0; L <= NumLangs; ++L) {
        // One blank element stays, so a count of 0 goes with a size of 1 and entry 1 still belongs
        // at index 1.
        Words[L].assign(1, std::string());
        WordCount[L] = 0;
        AltLines[L].assign(1, std::string());
        AltCount[L] = 0;
        UsedWord[L].assign(1, false);
        UsedAnt[L].assign(1, false);
        UsedSyn[L].assign(1, false);
        NeedsSort[L] = false;
        SaveAllowed[L] = false;
        DictFileNames[L].clear();
        DropEntryKeys(L); // the lookup's keys describe the tables no longer
    }
    ProgressMin = 0;
    ProgressMax = 0;
}

} // namespace lex
