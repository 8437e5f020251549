// Entry lines and the parsed current entry of each language.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "constants.h"

namespace lex {

// Slot 0 is the scratch slot of the merge; slots 1..11 are the languages.
inline constexpr int EntrySlots = NumLangs + 1;

using Byte = uint8_t;
template <class T, int N> using Arr1 = std::array<T, N + 1>; // indexed 1..N (0 unused)

using CatCodes = Arr1<Byte, MaxCats>;
using WordList30 = Arr1<std::string, 30>;
using TransTable = Arr1<WordList30, NumLangs>; // [T][k], T 1..11, k 1..30

// Parsed-entry tables, one row per slot 0..11.
extern std::array<std::string, EntrySlots> CurWord;
extern std::array<std::string, EntrySlots> EntryWord;
extern std::array<std::string, EntrySlots> EntryVariant;
extern std::array<Byte, EntrySlots> EntryType;
extern std::array<CatCodes, EntrySlots> EntryCats;
extern std::array<Byte, EntrySlots> EntryField3;
extern std::array<Byte, EntrySlots> EntryField4;
extern std::array<std::string, EntrySlots> EntryField5;
extern std::array<std::string, EntrySlots> EntryField6;
extern std::array<Byte, EntrySlots> EntryLevel;
extern std::array<WordList30, EntrySlots> Synonyms;
extern std::array<WordList30, EntrySlots> Antonyms;
extern std::array<TransTable, EntrySlots> Trans;

// Saved copies for languages 1..11 (slot 0 unused), made by SaveEntries.
extern std::array<std::string, EntrySlots> SavedWord;
extern std::array<std::string, EntrySlots> SavedVariant;
extern std::array<Byte, EntrySlots> SavedType;
extern std::array<CatCodes, EntrySlots> SavedCats;
extern std::array<Byte, EntrySlots> SavedField3;
extern std::array<Byte, EntrySlots> SavedField4;
extern std::array<std::string, EntrySlots> SavedField5;
extern std::array<std::string, EntrySlots> SavedField6;
extern std::array<Byte, EntrySlots> SavedLevel;
extern std::array<WordList30, EntrySlots> SavedSyn;
extern std::array<WordList30, EntrySlots> SavedAnt;
extern std::array<TransTable, EntrySlots> SavedTrans;

// Parses CurWord[L] into the tables of slot L (0..11). A numeric field that is not blank
// and not a decimal integer raises ConversionError; what was parsed before it stays.
void LoadEntry(int L);

// The fields the word lookup needs, read without touching any global table.
struct BriefEntry {
    std::string word;
    int32_t type = 0;
    Byte field3 = 0;
    std::array<Byte, MaxCats + 1> codes{}; // 1..5
};
void ParseEntryBrief(std::string_view line, BriefEntry& out);
// The same with output parameters, as the lookup is written.
void ParseEntryBrief(std::string_view line, std::string& word, int32_t& type, Byte& field3,
                     std::array<Byte, MaxCats + 1>& codes);

// What the word list reads of an entry line: the headword, word type, category codes and
// the first translation into one target language, without touching any table. A numeric
// field that LoadEntry could not convert raises the same ConversionError, and too many
// separators are reported as LoadEntry reports them, so a list built from this behaves as
// one built by parsing every entry with LoadEntry.
struct ListEntry {
    std::string_view word; // a view into the line
    Byte type = 0;
    CatCodes cats{};
    std::string_view firstTrans; // a view into the line
};
void ParseListEntry(std::string_view line, int target, ListEntry& out);

// What the dictionary load reads of an entry line: fields 0 to 10 as views into the line,
// the number of field separators in the whole line, the headword and the first translation
// into one target language (none for a target 0). More than 30 separators are reported once
// per run for the line (later parses of the stored line stay quiet); then the numeric
// conversions of LoadEntry run in LoadEntry's order, so a line raises here exactly where
// LoadEntry would raise. No table is touched.
struct LoadFields {
    std::array<std::string_view, 11> field;
    int separators = 0;
    std::string_view word;
    std::string_view firstTrans;
};
void ParseLoadFields(std::string_view line, int target, LoadFields& out);

// Empties the parsed-entry tables of slot L (not CurWord).
void ClearEntry(int L);

// Copy the parsed entries of languages 1..LangCount aside and back.
void SaveEntries();
void RestoreEntries();

// Resets every table of this module to its start state (tests).
void ResetEntryTables();

} // namespace lex
