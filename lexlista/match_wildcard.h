// Whole-text match of a headword against a search pattern with "*", "?" and "[...]" sets.
#pragma once

#include <string_view>

namespace lex {

// Byte-wise and case-sensitive; the word list upper-cases both sides first.
bool MatchWildcard(std::string_view text, std::string_view pattern);

} // namespace lex
