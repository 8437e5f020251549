// The entry tables of each language and their loading from "Lexmoria.Dnn".
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "constants.h"

namespace lex {

// Words[L][1..WordCount[L]] (element 0 unused). The tables grow past MaxWords for larger files.
extern std::array<std::vector<std::string>, NumLangs + 1> Words;
extern std::array<int32_t, NumLangs + 1> WordCount;
extern std::array<std::vector<std::string>, NumLangs + 1> AltLines;  // 1..AltCount[L]
extern std::array<int32_t, NumLangs + 1> AltCount;
// Asked-once marks, per entry 1..WordCount[L] (element 0 unused).
extern std::array<std::vector<bool>, NumLangs + 1> UsedWord;
extern std::array<std::vector<bool>, NumLangs + 1> UsedAnt;
extern std::array<std::vector<bool>, NumLangs + 1> UsedSyn;
extern std::array<bool, NumLangs + 1> NeedsSort;
extern std::array<bool, NumLangs + 1> SaveAllowed;
extern std::array<std::string, NumLangs + 1> DictFileNames;
extern int32_t ProgressMin;
extern int32_t ProgressMax;

// Loads the dictionary file of language L into Words[L]: line rules, pair filter, merging,
// order check and repair, key index, cleared marks. InOutError / ConversionError go to
// the caller.
void LoadDictionary(int L);

// The entry count of the file's "#R:" header line, or 0.
int32_t ReadRecordCount(int L);

// Empties every table of this module (tests).
void ResetDictionaries();

} // namespace lex
