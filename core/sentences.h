// Sentence files "Lexmoria.Snn" and the parsed current sentence.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "entry.h"
#include "constants.h"

namespace lex {

extern std::array<std::vector<std::string>, NumLangs + 1> Sentences;  // 1..SentCount[L]
extern std::array<int32_t, NumLangs + 1> SentCount;
extern std::array<std::vector<bool>, NumLangs + 1> UsedSent;           // 1..SentCount[L]
extern std::array<int32_t, NumLangs + 1> CurIndex;
extern std::array<std::string, NumLangs + 1> SentFileNames;

// The current sentence.
extern Byte SentLevel, SentCat1, SentCat2, SentType1, SentType2;
extern std::string SentPart1, SentPart2, SentPart3, SentPart4;
extern std::array<std::array<std::string, 4>, 6> GapOptions;  // [option 1..5][gap 1..3]

void LoadSentences(int L);
void LoadSentence(int L);

void ResetSentences();

} // namespace lex
