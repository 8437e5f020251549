#include "entry.h"

#include <algorithm>

#include "text.h"
#include "ui_texts.h"

namespace lex {

std::array<std::string, EntrySlots> CurWord;
std::array<std::string, EntrySlots> EntryWord;
std::array<std::string, EntrySlots> EntryVariant;
std::array<Byte, EntrySlots> EntryType{};
std::array<CatCodes, EntrySlots> EntryCats{};
std::array<Byte, EntrySlots> EntryField3{};
std::array<Byte, EntrySlots> EntryField4{};
std::array<std::string, EntrySlots> EntryField5;
std::array<std::string, EntrySlots> EntryField6;
std::array<Byte, EntrySlots> EntryLevel{};
std::array<WordList30, EntrySlots> Synonyms;
std::array<WordList30, EntrySlots> Antonyms;
std::array<TransTable, EntrySlots> Trans;

std::array<std::string, EntrySlots> SavedWord;
std::array<std::string, EntrySlots> SavedVariant;
std::array<Byte, EntrySlots> SavedType{};
std::array<CatCodes, EntrySlots> SavedCats{};
std::array<Byte, EntrySlots> SavedField3{};
std::array<Byte, EntrySlots> SavedField4{};
std::array<std::string, EntrySlots> SavedField5;
std::array<std::string, EntrySlots> SavedField6;
std::array<Byte, EntrySlots> SavedLevel{};
std::array<WordList30, EntrySlots> SavedSyn;
std::array<WordList30, EntrySlots> SavedAnt;
std::array<TransTable, EntrySlots> SavedTrans;

namespace {

// Fields 0..10 are all an entry line holds; what follows a character 17 after field 10 is
// ignored.
constexpr int EntryFields = 11;

bool ValidSlot(int L) {
    return L >= 0 && L < EntrySlots;
}

// The languages the per-language loops cover, never more than the tables hold.
int Langs() {
    return std::clamp(LangCount, 0, NumLangs);
}

// Clears without touching strings that are already empty: most slots of a parsed entry
// stay empty, and the tables are cleared for every entry of a list rebuild.
inline void Clear(std::string& s) {
    if (!s.empty()) s.clear();
}

// Most lists of a parsed entry are empty: a branch-free pass over their lengths finds
// those, and only a list that holds something is cleared string by string.
void ClearList(WordList30& list) {
    size_t a = 0, b = 0, c = 0;
    for (int k = 1; k <= 30; k += 3) {
        a |= list[k].size();
        b |= list[k + 1].size();
        c |= list[k + 2].size();
    }
    if ((a | b | c) == 0) return;
    for (int k = 1; k <= 30; ++k)
        Clear(list[k]);
}

// Appends the items of a field separated by character 18 to list[1..30]; items after the
// 30th are ignored, empty items keep their empty slot.
void ReadItems(std::string_view field, WordList30& list) {
    int s = 1;
    size_t start = 0;
    for (;;) {
        const size_t end = field.find(SepItem, start);
        const size_t len = end == std::string_view::npos ? field.size() - start : end - start;
        if (len > 0) list[s].append(field.substr(start, len));
        if (end == std::string_view::npos) return;
        if (++s > 30) return;
        start = end + 1;
    }
}

// The translation groups of field 10: a character 19 opens the next target language (the
// walk ends after the last language), a character 18 the next alternative; more than 30
// alternatives in one group end the walk of the whole field.
void ReadTranslations(std::string_view field, TransTable& trans) {
    const int langs = Langs();
    int T = 1, k = 1;
    size_t run = 0; // start of the characters not yet appended
    for (size_t i = 0; i <= field.size(); ++i) {
        const bool end = i == field.size();
        const char c = end ? '\0' : field[i];
        if (!end && c != SepGroup && c != SepItem) continue;
        if (i > run) trans[T][k].append(field.substr(run, i - run));
        if (end) return;
        run = i + 1;
        if (c == SepGroup) {
            ++T;
            k = 1;
            if (T > langs) return;
        } else {
            if (++k > MaxTrans) return;
        }
    }
}

// The category codes of field 2 in their own order: code s goes to slot s, a blank code
// leaves its slot 0. A separator at the end opens an empty last code, which counts as none.
void ReadCategories(std::string_view field, CatCodes& cats) {
    int s = 1;
    size_t start = 0;
    for (;;) {
        const size_t end = field.find(SepItem, start);
        const std::string_view code =
            field.substr(start, end == std::string_view::npos ? end : end - start);
        if (!IsBlank(code)) cats[s] = StrToByte(code);
        if (end == std::string_view::npos || ++s > MaxCats) return;
        start = end + 1;
    }
}

// A field that LoadEntry converts when it is not blank: a few plain digits convert; anything
// else goes through the conversion, which raises where LoadEntry raises.
inline void CheckNumber(std::string_view field) {
    if (field.empty() || field.size() > 9) {
        if (!IsBlank(field)) StrToInt(field);
        return;
    }
    for (const char c : field)
        if (static_cast<unsigned>(c - '0') > 9) {
            if (!IsBlank(field)) StrToInt(field);
            return;
        }
}

// The category codes that LoadEntry converts: the first five of the field.
void CheckCategories(std::string_view field) {
    int s = 1;
    size_t start = 0;
    for (;;) {
        const size_t end = field.find(SepItem, start);
        CheckNumber(field.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos || ++s > MaxCats) return;
        start = end + 1;
    }
}

// The headword ends at the first character 18 or 19; after a character 18 the variant runs
// to the next character 19.
std::string_view Headword(std::string_view field0) {
    size_t i = 0;
    while (i < field0.size() && field0[i] != SepItem && field0[i] != SepGroup)
        ++i;
    return field0.substr(0, i);
}

// The first alternative of group target in a translation field, as LoadEntry's walk of the
// field leaves it: a character 19 opens the next group (none after the last language), a
// character 18 the next alternative; more than 30 alternatives in a group end the walk.
std::string_view FirstTranslation(std::string_view field, int target) {
    const int langs = Langs();
    if (target < 1 || target > std::max(1, langs)) return {};
    // The groups before target, counted without a branch per character. Fewer than 30
    // characters 18 in them cannot end the walk early, and then the group starts here.
    int T = 1, items = 0;
    size_t i = 0;
    for (; i < field.size() && T < target; ++i) {
        T += field[i] == SepGroup;
        items += field[i] == SepItem;
    }
    if (items < MaxTrans) {
        if (T < target) return {};
        size_t end = i;
        while (end < field.size() && field[end] != SepItem && field[end] != SepGroup)
            ++end;
        return field.substr(i, end - i);
    }
    T = 1;
    int k = 1;
    size_t start = 0;
    for (i = 0; i <= field.size(); ++i) {
        const bool end = i == field.size();
        const char c = end ? '\0' : field[i];
        if (!end && c != SepGroup && c != SepItem) continue;
        if (T == target && k == 1) return field.substr(start, i - start);
        if (end) return {};
        start = i + 1;
        if (c == SepGroup) {
            if (++T > langs) return {};
            k = 1;
        } else if (++k > MaxTrans) {
            return {};
        }
    }
    return {};
}

} // namespace

void ClearEntry(int L) {
    if (!ValidSlot(L)) return;
    Clear(EntryWord[L]);
    Clear(EntryVariant[L]);
    Clear(EntryField5[L]);
    Clear(EntryField6[L]);
    EntryType[L] = 0;
    EntryField3[L] = 0;
    EntryField4[L] = 0;
    EntryLevel[L] = 0;
    EntryCats[L].fill(0);
    ClearList(Synonyms[L]);
    ClearList(Antonyms[L]);
    // Every group, not only 1..LangCount: before the texts are loaded LangCount is 0, and
    // the first group would otherwise keep growing from one parse to the next.
    for (int T = 1; T <= NumLangs; ++T)
        ClearList(Trans[L][T]);
}

void LoadEntry(int L) {
    if (!ValidSlot(L)) return;
    ClearEntry(L);
    std::array<std::string_view, EntryFields> f;
    SplitView(CurWord[L], SepField, f);

    const std::string_view word = Headword(f[0]);
    EntryWord[L].assign(word);
    if (word.size() < f[0].size() && f[0][word.size()] == SepItem) {
        const std::string_view rest = f[0].substr(word.size() + 1);
        EntryVariant[L].assign(rest.substr(0, rest.find(SepGroup)));
    }
    if (!IsBlank(f[1])) EntryType[L] = StrToByte(f[1]);
    if (!IsBlank(f[2])) ReadCategories(f[2], EntryCats[L]);
    if (!IsBlank(f[3])) EntryField3[L] = StrToByte(f[3]);
    if (!IsBlank(f[4])) EntryField4[L] = StrToByte(f[4]);
    if (!IsBlank(f[7])) EntryLevel[L] = StrToByte(f[7]);
    EntryField5[L].assign(f[5]);
    EntryField6[L].assign(f[6]);
    if (!IsBlank(f[8])) ReadItems(f[8], Synonyms[L]);
    if (!IsBlank(f[9])) ReadItems(f[9], Antonyms[L]);
    if (!IsBlank(f[10])) ReadTranslations(f[10], Trans[L]);
}

void ParseEntryBrief(std::string_view line, std::string& word, int32_t& type, Byte& field3,
                     std::array<Byte, MaxCats + 1>& codes) {
    word.clear();
    type = 0;
    field3 = 0;
    codes.fill(0);
    // The lookup's arrays hold 20 fields and 20 items; only the first few are read.
    std::array<std::string_view, 4> f;
    SplitView(line, SepField, f);
    word.assign(Headword(f[0]));
    if (!IsBlank(f[1])) type = StrToInt(f[1]);
    if (!IsBlank(f[3])) field3 = StrToByte(f[3]);
    // A blank field holds no codes, as for every reader of an entry line.
    if (!IsBlank(f[2])) {
        std::array<std::string_view, MaxCats> items;
        SplitView(f[2], SepItem, items);
        for (int s = 0; s < MaxCats; ++s)
            if (!IsBlank(items[s])) codes[s + 1] = StrToByte(items[s]);
    }
}

void ParseListEntry(std::string_view line, int target, ListEntry& out) {
    out = ListEntry{};
    std::array<std::string_view, EntryFields> f;
    SplitView(line, SepField, f);
    out.word = Headword(f[0]);
    // The same conversions as LoadEntry, in its order, so that the same lines raise.
    if (!IsBlank(f[1])) out.type = StrToByte(f[1]);
    if (!IsBlank(f[2])) ReadCategories(f[2], out.cats);
    if (!IsBlank(f[3])) StrToByte(f[3]);
    if (!IsBlank(f[4])) StrToByte(f[4]);
    if (!IsBlank(f[7])) StrToByte(f[7]);
    if (!IsBlank(f[10])) out.firstTrans = FirstTranslation(f[10], target);
}

void ParseLoadFields(std::string_view line, int target, LoadFields& out) {
    std::array<std::string_view, EntryFields>& f = out.field;
    out.separators = SplitViewQuiet(line, SepField, f);
    if (out.separators > 30) ReportSeparatorsOnce(out.separators, line);
    out.word = Headword(f[0]);
    out.firstTrans = {};
    // The conversions of LoadEntry, in its order; only whether they succeed matters here.
    CheckNumber(f[1]);
    if (!IsBlank(f[2])) CheckCategories(f[2]);
    CheckNumber(f[3]);
    CheckNumber(f[4]);
    CheckNumber(f[7]);
    if (target != 0 && !IsBlank(f[10])) out.firstTrans = FirstTranslation(f[10], target);
}

void ParseEntryBrief(std::string_view line, BriefEntry& out) {
    ParseEntryBrief(line, out.word, out.type, out.field3, out.codes);
}

void SaveEntries() {
    for (int L = 1; L <= Langs(); ++L) {
        SavedWord[L] = EntryWord[L];
        SavedVariant[L] = EntryVariant[L];
        SavedType[L] = EntryType[L];
        SavedField3[L] = EntryField3[L];
        SavedField4[L] = EntryField4[L];
        SavedField5[L] = EntryField5[L];
        SavedField6[L] = EntryField6[L];
        SavedLevel[L] = EntryLevel[L];
        SavedCats[L] = EntryCats[L];
        SavedSyn[L] = Synonyms[L];
        SavedAnt[L] = Antonyms[L];
        SavedTrans[L] = Trans[L];
    }
}

void RestoreEntries() {
    for (int L = 1; L <= Langs(); ++L) {
        EntryWord[L] = SavedWord[L];
        EntryVariant[L] = SavedVariant[L];
        EntryType[L] = SavedType[L];
        EntryField3[L] = SavedField3[L];
        EntryField4[L] = SavedField4[L];
        EntryField5[L] = SavedField5[L];
        EntryField6[L] = SavedField6[L];
        EntryLevel[L] = SavedLevel[L];
        EntryCats[L] = SavedCats[L];
        Synonyms[L] = SavedSyn[L];
        Antonyms[L] = SavedAnt[L];
        Trans[L] = SavedTrans[L];
    }
}

void ResetEntryTables() {
    auto reset = [](auto& table) {
        for (auto& row : table)
            row = {};
    };
    reset(CurWord);
    reset(EntryWord);
    reset(EntryVariant);
    reset(EntryType);
    reset(EntryCats);
    reset(EntryField3);
    reset(EntryField4);
    reset(EntryField5);
    reset(EntryField6);
    reset(EntryLevel);
    reset(Synonyms);
    reset(Antonyms);
    reset(Trans);
    reset(SavedWord);
    reset(SavedVariant);
    reset(SavedType);
    reset(SavedCats);
    reset(SavedField3);
    reset(SavedField4);
    reset(SavedField5);
    reset(SavedField6);
    reset(SavedLevel);
    reset(SavedSyn);
    reset(SavedAnt);
    reset(SavedTrans);
}

} // namespace lex
