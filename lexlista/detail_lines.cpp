/*
 * Turns the entries of one headword into a buffer of coloured lines for display. BuildWordLines
 * walks the entries of LangA from a given one, and BuildWordText appends each line with the
 * character set and font of its language. The notes behind translations, synonyms and antonyms
 * need lookups that load other entries into the shared entry state, so the values still needed are
 * copied before the first lookup.
 */
#include "detail_lines.h"

#include "dictionary.h"
#include "entry.h"
#include "identity.h"
#include "key_index.h"
#include "languages.h"
#include "text.h"
#include "ui_texts.h"

namespace lex {

std::array<std::string, MaxDetailLines + 1> DetailText;
std::array<DetailColour, MaxDetailLines + 1> DetailColor;
std::array<int32_t, MaxDetailLines + 1> DetailCharset{};
std::array<std::string, MaxDetailLines + 1> DetailFont;
int LineCount = 0;
int TopLine = 1;
std::string CurrentTrans;
int DroppedLines = 0;

namespace {

// Category names that begin with "*" (written "**" in the texts file) of entry f of
// language L, as the note " (*a,*b)"; empty when there are none.
std::string CategoryNote(int L, int32_t f) {
    // This moves the current entry of language L to f; callers must not count on the entry they
    // had loaded for L.
    CurWord[L] = Words[L][f];
    LoadEntry(L);
    std::string note;
    for (int s = 1; s <= MaxCats; ++s) {
        const Byte code = EntryCats[L][s];
        // A code below 1 ends the list, while one beyond the name table is merely skipped.
        if (code < 1) break;
        if (code > CatRows) continue;
        const std::string& name = CatName[code][UiLang];
        if (name.empty() || name[0] != '*') continue;
        note = IsBlank(note) ? name : note + "," + name;
    }
    return IsBlank(note) ? std::string() : " (" + note + ")";
}

// The note of a translation, synonym or antonym looked up in language L with the shown
// entry's type and categories.
std::string LookupNote(const std::string& word, int type, const CatCodes& cats, int L) {
    int f = 0;
    FindWord(word, type, 0, L, f, cats[1], cats[2], cats[3], cats[4], cats[5]);
    return f != 0 ? CategoryNote(L, f) : std::string();
}

// Synonym or antonym lines from the saved copy.
void RelatedLines(const WordList30& words, int messageNo, DetailColour colour, int type,
                  const CatCodes& cats) {
    const int A = LangA, U = UiLang;
    if (IsBlank(words[1])) return;
    BuildWordText(U, colour, "  " + LangName[A][U] + "-" + Msg(messageNo) + ":-");
    for (int s = 1; s <= 30; ++s) {
        const std::string word = words[s];
        if (IsBlank(word)) break;
        const std::string note = LookupNote(word, type, cats, A);
        BuildWordText(A, colour, "    " + word);
        if (!IsBlank(note)) BuildWordText(U, ClBlue, "    " + note);
    }
}

} // namespace

void BuildWordText(int lang, DetailColour colour, const std::string& text) {
    if (LineCount >= MaxDetailLines) {
        ++DroppedLines;
        return;
    }
    const int n = ++LineCount;
    const int charset = ValidLang(lang) ? FontCharset[lang] : 0;
    size_t blanks = 0;
    while (blanks < text.size() && text[blanks] == ' ')
        ++blanks;
    // For a text with two leading blanks, a character set above 1 adds 2 and gives 4; any other
    // adds 6 and gives 8.
    DetailText[n] = std::string(blanks * (charset > 1 ? 1 : 3), ' ') + text;
    DetailColor[n] = colour;
    DetailCharset[n] = charset;
    DetailFont[n] = ValidLang(lang) ? FontName[lang] : std::string();
}

void ClearDetailLines() {
    LineCount = 0;
    DroppedLines = 0;
}

void BuildWordLines(int32_t entry) {
    const int A = LangA, B = LangB, U = UiLang;
    CurWord[A] = Words[A][entry];
    LoadEntry(A);
    // A copy, since LoadEntry in the loop below replaces EntryWord[A].
    const std::string W = EntryWord[A];
    CurrentTrans = Trans[A][B][1];

    BuildWordText(U, ClBlack, LangName[A][U] + " " + Msg(10) + ":-");
    BuildWordText(A, ClBlack, "  " + W);

    // Entries with the same headword must stand next to each other, as the first different word
    // ends the walk. The first entry is loaded again here so that SaveEntries runs for it too.
    for (int32_t k = entry; k <= WordCount[A]; ++k) {
        CurWord[A] = Words[A][k];
        LoadEntry(A);
        // RelatedLines looks words up in A itself, which loads other entries over this one; it
        // therefore reads the synonyms and antonyms from the copies saved here.
        SaveEntries();
        if (EntryWord[A] != W) break;
        const int T = EntryType[A];
        const CatCodes C = EntryCats[A];

        BuildWordText(U, ClBlack, " ");
        BuildWordText(U, ClBlue, "  " + Msg(56) + ":-");
        for (int j = 1; j <= MaxCats; ++j) {
            if (C[j] < 1) break;
            BuildWordText(U, ClBlue, "    " + (C[j] <= CatRows ? CatName[C[j]][U] : std::string()));
        }
        BuildWordText(U, ClBlack,
                      "  " + LangName[B][U] + " " +
                          (T <= WordTypeRows ? WordTypeName[T][U] : std::string()) + ":-");
        const WordList30 translations = Trans[A][B];
        for (int t = 1; t <= 30; ++t) {
            const std::string& X = translations[t];
            if (IsBlank(X)) break;
            const std::string note = LookupNote(X, T, C, B);
            BuildWordText(B, ClBlack, "   " + X);
            if (!IsBlank(note)) BuildWordText(U, ClBlue, "   " + note);
        }
        RelatedLines(SavedSyn[A], 62, ClGreen, T, C);
        RelatedLines(SavedAnt[A], 65, ClRed, T, C);
    }
}

int MaxTopLine() {
    return LineCount > VisibleDetailLines ? LineCount - 32 : 1;
}

void ResetDetailLines() {
    ClearDetailLines();
    TopLine = 1;
    CurrentTrans.clear();
}

} // namespace lex
