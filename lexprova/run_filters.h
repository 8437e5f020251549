// The filters of a running test set, as the test windows apply them to a question, and the
// categories to avoid that keep entries out of the distractors in any mode.
#pragma once

#include "entry.h"

namespace lex {

// Whether the parsed entry of language L passes the run filters: the word type (when set),
// the level (when above 0), none of the categories to avoid and all the required
// categories, tested against all five category codes.
bool EntryPassesRunFilters(int L);

// Whether one of the five codes equals a category to avoid of the test set started last.
bool CarriesSkipCat(const CatCodes& cats);

// Whether the current sentence passes the run filters: the level (when above 0), none of
// the categories to avoid and all the required categories, tested against its two
// categories. Sentences have no word type.
bool SentencePassesRunFilters();

} // namespace lex
