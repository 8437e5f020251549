// Interface texts of all eleven languages and the per-language font settings, loaded once
// from the files "Lexmoria.C01" .. "Lexmoria.C11" of the program folder.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "entry.h"
#include "constants.h"

namespace lex {

using LangColumns = std::array<std::string, NumLangs + 1>;  // column L = 1..11
template <int Rows> using TextTable = std::array<LangColumns, Rows + 1>;  // [row][lang]

extern TextTable<MsgRows> UIText;          // message n of language L: UIText[n][L]
extern TextTable<LangNameRows> LangName;   // LangName[k][U]: name of language k in language U
extern TextTable<WordTypeRows> WordTypeName;
extern TextTable<LevelRows> LevelName;
extern TextTable<SentTypeRows> SentTypeName;
extern TextTable<CatRows> CatName;
extern std::array<std::array<bool, NumLangs + 1>, CatRows + 1> CatHidden;  // [code][L]
extern TextTable<GRows> GText;
extern TextTable<ARows> AText;

struct TranRec {
    int32_t Id = 0;
    std::string Text1;
    Byte Flag1 = 0;
    std::string Text2;
    Byte Flag2 = 0;
    std::string Text3;
    Byte Flag3 = 0;
};
// TrlRecs[L][k], k = 1..TrlCount[L]; grown as lines are read (at most TrlRows).
extern std::array<std::vector<TranRec>, NumLangs + 1> TrlRecs;
extern std::array<int, NumLangs + 1> TrlCount;

extern std::array<std::string, NumLangs + 1> FontName;
extern std::array<int32_t, NumLangs + 1> FontCharset;
extern std::array<int32_t, NumLangs + 1> TransLang;
extern std::array<std::string, NumLangs + 1> LangSuffix;

extern int LangCount;  // 0 until the texts are loaded, then 11
extern int MsgCount;
extern int CatCount;
extern int WordTypeCount;
extern int LevelCount;
extern int SentTypeCount;
extern bool UITextsLoaded;

// Reads the interface-text files of all languages from ExePath (once per run).
void LoadUITexts();

// Message n in interface language UiLang (empty for a row outside 1..145 or a language
// outside 1..11).
const std::string& Msg(int n);

// Resets every table of this module to its start state (tests).
void ResetUITexts();

} // namespace lex
