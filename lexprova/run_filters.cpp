/*
 * Tests a parsed entry or sentence against the filters of a test set. Both kinds of question pass
 * their category codes to PassesCategories, so the same rules hold for each.
 */
#include "run_filters.h"

#include <algorithm>

#include "sentences.h"
#include "test_state.h"

namespace lex {

namespace {

// Whether code is one of the given category codes.
template <class Codes> bool Holds(const Codes& codes, Byte code) {
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

// The test on categories to avoid and required categories, over the codes of a question.
template <class Codes> bool PassesCategories(const Codes& codes) {
    // One avoided category is enough to reject a question, while all the required ones must be
    // present. A slot holding 0 sets no condition.
    for (int k = 1; k <= 3; ++k) {
        const Byte skip = TestSetSkipCats[k];
        if (skip > 0 && Holds(codes, skip)) return false;
        const Byte need = TestSetNeedCats[k];
        if (need > 0 && !Holds(codes, need)) return false;
    }
    return true;
}

} // namespace

bool EntryPassesRunFilters(int L) {
    if (TestSetTypeFilter != 0 && TestSetTypeFilter != EntryType[L]) return false;
    if (TestSetLevelFilter > 0 && TestSetLevelFilter != EntryLevel[L]) return false;
    // EntryCats is read from index 1, so its five codes are copied into a plain array that Holds
    // can search whole.
    const std::array<Byte, MaxCats> codes = {EntryCats[L][1], EntryCats[L][2], EntryCats[L][3],
                                             EntryCats[L][4], EntryCats[L][5]};
    return PassesCategories(codes);
}

bool CarriesSkipCat(const CatCodes& cats) {
    for (int k = 1; k <= 3; ++k) {
        const Byte skip = TestSetSkipCats[k];
        // Without this, an empty slot would match any unused category code of 0.
        if (skip == 0) continue;
        for (int s = 1; s <= MaxCats; ++s)
            if (cats[s] == skip) return true;
    }
    return false;
}

bool SentencePassesRunFilters() {
    if (TestSetLevelFilter > 0 && TestSetLevelFilter != SentLevel) return false;
    const std::array<Byte, 2> codes = {SentCat1, SentCat2};
    return PassesCategories(codes);
}

} // namespace lex
