// Separators and fixed table sizes shared by the whole system.
#pragma once

namespace lex {

// One-character separators of entry, sentence and test-set lines.
inline constexpr char SepField = '\x11';  // 17: fields of a line
inline constexpr char SepItem = '\x12';   // 18: items inside a field
inline constexpr char SepGroup = '\x13';  // 19: translation groups; mark after the headword
inline constexpr char SepAlt = '\x14';    // 20: alternatives inside a sentence gap

inline constexpr int NumLangs = 11;  // language slots 1..11

// Per-entry limits.
inline constexpr int MaxSyn = 30;
inline constexpr int MaxAnt = 30;
inline constexpr int MaxTrans = 30;
inline constexpr int MaxCats = 5;

// Designed table sizes. The entry and aside tables grow past MaxWords when a file holds more.
inline constexpr int MaxWords = 16000;
inline constexpr int MaxSentences = 500;

// Interface-text table rows.
inline constexpr int MsgRows = 145;
inline constexpr int LangNameRows = 11;
inline constexpr int WordTypeRows = 15;
inline constexpr int LevelRows = 11;
inline constexpr int SentTypeRows = 25;
inline constexpr int CatRows = 120;
inline constexpr int GRows = 6;
inline constexpr int ARows = 3;
inline constexpr int TrlRows = 7999;

// Key widths.
inline constexpr int NumKeyLen = 16;
inline constexpr int WordKeyLen = 30;
inline constexpr int IndexKeyLen = 30;

} // namespace lex
