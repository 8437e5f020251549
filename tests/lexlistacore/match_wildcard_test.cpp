#include <gtest/gtest.h>

#include <string>

#include "match_wildcard.h"

using lex::MatchWildcard;

TEST(MatchWildcard, PatternsOfTheSearchWindow) {
    struct Case {
        const char* text;
        const char* pattern;
        bool match;
    } cases[] = {
        {"APPLE", "A*", true},     {"BANANA", "A*", false},   {"APPLE", "*", true},
        {"", "*", true},           {"A", "?", true},          {"AB", "?", false},
        {"", "?", false},          {"BREAD", "[A-C]*", true}, {"DOG", "[A-C]*", false},
        {"DOG", "[^A]*", true},    {"APPLE", "[^A]*", false}, {"A", "[", false},
        {"A", "[]", false},        {"[", "[[]", false},       {"AB", "[AB", false},
        {" A", " A", true},        {"A", " A", false},        {"A ", "A", false},
        {"  ", "  ", true},        {"HOUSE", "H?US*", true},  {"HOUSE", "*S?", true},
        {"HOUSE", "*S", false},    {"HOUSE", "HOUSE", true},  {"HOUSE", "HOUS", false},
        {"HOUSE", "HOUSE*", true}, {"HOUSE", "HOUSE**", true}, {"HOUSE", "*O*E", true},
        {"HOUSE", "[GH]OUSE", true}, {"MOUSE", "[GH]OUSE", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MatchWildcard(c.text, c.pattern), c.match) << c.text << " ~ " << c.pattern;
}

TEST(MatchWildcard, RangesCompareUnsignedBytes) {
    // Windows-1252 letters above 127 fall inside a range that reaches them.
    EXPECT_TRUE(MatchWildcard("\xC9T\xC9", "[\xC0-\xDF]*"));
    EXPECT_FALSE(MatchWildcard("ZOO", "[\xC0-\xDF]*"));
    EXPECT_TRUE(MatchWildcard("\xE9", "[^A-Z]"));
}

TEST(MatchWildcard, RangeEndingInBracketClosesTheSet) {
    // "[!-]]": the range "!" to "]" closes the set when it matched, so the second "]" is a
    // character that the text must hold next.
    EXPECT_TRUE(MatchWildcard("A]", "[!-]]"));
    EXPECT_FALSE(MatchWildcard("A", "[!-]]"));
}

TEST(MatchWildcard, ManyStarsOnALongWordStayQuick) {
    // Would take exponential time without remembering tried positions.
    const std::string text(60, 'A');
    EXPECT_FALSE(MatchWildcard(text, "*A*A*A*A*A*A*A*A*A*A*A*B"));
    EXPECT_TRUE(MatchWildcard(text + "B", "*A*A*A*A*A*A*A*A*A*A*A*B"));
}
