// A search pattern and a headword (the input is the pattern, a line feed, the headword)
// through the matcher, checked against the rule written down plainly on every input short
// enough for it. Long inputs must stay within the time limit.
#include <cstdint>

#include "fuzz_support.h"
#include "match_wildcard.h"
#include "wildcard_reference.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text = lexfuzz::Text(data, size);
    const std::string_view pattern = lexfuzz::TakeUntil(text, '\n');
    const bool match = lex::MatchWildcard(text, pattern);
    // The plain rule costs pattern times text cells, each up to a pattern's length.
    if (pattern.size() <= 64 && pattern.size() * text.size() <= 1u << 16) {
        lextest::WildcardReference reference(text, pattern);
        LEXFUZZ_CHECK(match == reference.Match());
    }
    return 0;
}
