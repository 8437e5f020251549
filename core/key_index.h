// The sampled key index of each language and the word lookup built on it.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "constants.h"
#include "entry.h"
#include "entry_key_list.h"

namespace lex {

using IndexCube = std::array<std::array<std::array<std::string, 11>, 11>, 11>; // [i][j][k] 1..10
using IndexPosCube = std::array<std::array<std::array<int32_t, 11>, 11>, 11>;

extern std::array<IndexCube, NumLangs + 1> IndexKey;
extern std::array<IndexPosCube, NumLangs + 1> IndexPos;

// Rebuilds the index of language L from Words[L]. Keys kept for L are dropped.
void BuildIndex(int L);

// Keeps the entry keys of Words[L][1..WordCount[L]] after the index is built, as the load has
// them once the table is in order (ascending, as CheckOrder leaves them): with them a lookup
// skips, by a binary search, the entries that its scan from the index's start would pass
// over anyway, and finds what that scan finds. Keys of another count are not kept. The keys
// stay until the next BuildIndex, sort or load of L.
void KeepEntryKeys(int L, EntryKeyList&& keys);
void DropEntryKeys(int L);
bool EntryKeysKept(int L);

// Entry number from which a scan for the index key of text starts (1 when nothing is below).
int FindStartPos(int L, const std::string& text);

// Looks the word up among the entries of L; index is the entry number or 0.
void FindWord(const std::string& word, int typeFilter, Byte field3Filter, int L, int& index,
              Byte code1, Byte code2, Byte code3, Byte code4, Byte code5);
int FindWordIndex(const std::string& word, int typeFilter, Byte field3Filter, int L, Byte code1,
                  Byte code2, Byte code3, Byte code4, Byte code5);

// Both lists reduced (hidden categories of L left out, the rest packed to the front) and
// compared position by position. Codes above 120 are never hidden.
bool MatchCategories(int L, const std::array<Byte, MaxCats + 1>& wanted,
                     const std::array<Byte, MaxCats + 1>& entry);

// Empties the index of every language (tests).
void ResetKeyIndex();

} // namespace lex
