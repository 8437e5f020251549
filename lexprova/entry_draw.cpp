/*
 * Filters, labels and draws choices for questions, reading the entry tables that parsing has
 * filled for language L. The entry must therefore be parsed before EntryPassesBoxes or
 * QuestionCatsLabel is called. DrawChoices leaves the parsing to its callback and keeps only the
 * words it gives.
 */
#include "entry_draw.h"

#include <array>

#include "constants.h"
#include "entry.h"
#include "identity.h"
#include "languages.h"
#include "sort_key.h"
#include "test_state.h"
#include "text.h"
#include "ui_texts.h"

namespace lex {

namespace {

constexpr int ChoiceCount = 10;     // choices of a full list
constexpr int ChoicePositions = 11; // the choices and one position that stays empty
constexpr int ChoiceDrawsPerWord = 10;

// Row `row` of a text table in the interface language; empty outside the table.
template <class Table> const std::string& NameOf(const Table& table, int row) {
    static const std::string none;
    if (row < 0 || static_cast<size_t>(row) >= table.size() || !ValidLang(UiLang)) return none;
    return table[row][UiLang];
}

// Non-blank positions from the first up to the first blank one.
int LeadingChoices(const std::array<std::string, ChoicePositions>& list) {
    // Counts on the sort moving blanks to the end; the count is also the next free position.
    int n = 0;
    while (n < ChoiceCount && !IsBlank(list[n]))
        ++n;
    return n;
}

} // namespace

bool EntryPassesBoxes(int L, const WordBoxes& boxes) {
    if (boxes.type != 0 && boxes.type != EntryType[L]) return false;
    if (boxes.level > 0 && boxes.level != EntryLevel[L]) return false;
    if (boxes.catIndex > 0) {
        const CatCodes& cats = EntryCats[L];
        if (boxes.cat != cats[1] && boxes.cat != cats[2] && boxes.cat != cats[3]) return false;
    }
    return true;
}

// With type "noun", level "basic" and categories "food" and "home", a run gives "noun,basic
// (food,home)"; outside a run only "(food,home)" is left.
std::string QuestionCatsLabel(int L) {
    std::string label;
    if (TestSetRunning) {
        label = NameOf(WordTypeName, EntryType[L]);
        if (EntryLevel[L] > 0)
            label += "," + NameOf(LevelName, EntryLevel[L]) + " ";
        else
            label += " ";
    }
    const CatCodes& cats = EntryCats[L];
    if (cats[1] > 0) {
        label += "(";
        for (int s = 1; s <= MaxCats && cats[s] != 0; ++s) {
            if (s > 1) label += ",";
            label += NameOf(CatName, cats[s]);
        }
        label += ")";
    }
    return label;
}

// If ten filled positions hold two repeated keys, sorting leaves eight words, count drops to 8 and
// drawing goes on at list[8]. Failed draws count towards maxDraws too, so the loop ends even when
// no candidate fits. With maxDraws 0 the answer is returned alone.
std::vector<std::string> DrawChoices(int sortLang, const std::string& answer, long maxDraws,
                                     const CandidateDraw& draw) {
    std::array<std::string, ChoicePositions> list;
    list[0] = answer;
    int count = 1;
    bool unsorted = false; // words were added since the last sort
    std::string word;
    for (long draws = 0; count < ChoiceCount && draws < maxDraws; ++draws) {
        if (!draw(word)) continue;
        list[count++] = word;
        unsorted = true;
        if (count == ChoiceCount) {
            SortUniqueByKey(sortLang, list);
            count = LeadingChoices(list);
            unsorted = false;
        }
    }
    // Draws that run out between two full lists leave words unsorted and perhaps repeated.
    if (unsorted) {
        SortUniqueByKey(sortLang, list);
        count = LeadingChoices(list);
    }
    return std::vector<std::string>(list.begin(), list.begin() + count);
}

// 250 entries allow 2500 draws; a count of 0 or less allows none.
long ChoiceDrawLimit(int wordCount) {
    return static_cast<long>(ChoiceDrawsPerWord) * (wordCount > 0 ? wordCount : 0);
}

} // namespace lex
