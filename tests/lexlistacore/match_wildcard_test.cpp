#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "match_wildcard.h"
#include "wildcard_reference.h"

using lex::MatchWildcard;

TEST(MatchWildcard, PatternsOfTheSearchWindow) {
    struct Case {
        const char* text;
        const char* pattern;
        bool match;
    } cases[] = {
        {"APPLE", "A*", true},
        {"BANANA", "A*", false},
        {"APPLE", "*", true},
        {"", "*", true},
        {"A", "?", true},
        {"AB", "?", false},
        {"", "?", false},
        {"BREAD", "[A-C]*", true},
        {"DOG", "[A-C]*", false},
        {"DOG", "[^A]*", true},
        {"APPLE", "[^A]*", false},
        {"A", "[", false},
        {"A", "[]", false},
        {"[", "[[]", false},
        {"AB", "[AB", false},
        {" A", " A", true},
        {"A", " A", false},
        {"A ", "A", false},
        {"  ", "  ", true},
        {"HOUSE", "H?US*", true},
        {"HOUSE", "*S?", true},
        {"HOUSE", "*S", false},
        {"HOUSE", "HOUSE", true},
        {"HOUSE", "HOUS", false},
        {"HOUSE", "HOUSE*", true},
        {"HOUSE", "HOUSE**", true},
        {"HOUSE", "*O*E", true},
        {"HOUSE", "[GH]OUSE", true},
        {"MOUSE", "[GH]OUSE", false},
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

TEST(MatchWildcard, SetRule) {
    struct Case {
        const char* text;
        const char* pattern;
        bool match;
    } cases[] = {
        // A range whose last character is "]" ends the set when it is the matched member.
        {"A", "[A-]", true},
        {"B", "[A-]", true},
        {"]", "[A-]", true},
        {"^", "[A-]", false}, // "^" lies above "]"
        {"AB", "[A-]B", true},
        {"A", "[A-]B", false},
        {"AB", "[A-]*", true},
        {"]]", "[A-]]", true},
        // A member after such a range ends the set at the next "]" after it.
        {"5ab]", "[0-]ab]", true},
        {"a", "[0-]ab]", true},
        {"b", "[0-]ab]", true},
        {"5", "[0-]ab]", false},
        {"5*X", "*[0-]*]X", true}, // "*" of the pattern for "5", a member for "*"
        {"55X", "*[0-]*]X", false},
        {"5]X", "*[0-]*]X", true},
        // A member before it ends the set at the range's "]" too.
        {"AC]", "[AB-]C]", true},
        {"A", "[AB-]C]", false},
        // Members and ranges.
        {"-", "[A-C-E]", true},
        {"D", "[A-C-E]", false},
        {"E", "[A-C-E]", true},
        {"-", "[-A]", true},
        {"B", "[-A]", false},
        {"B", "[Z-A]", false}, // a range from a higher to a lower character is empty
        {"-", "[A-]", false},
        // Negated sets end at the "]" that ends their members.
        {"X", "[^]", true},
        {"", "[^]", false},
        {"z", "[^A-]]", true},
        {"B", "[^A-]]", false},
        {"z", "[^A-]", false}, // no closing "]"
        {"B", "[^AB]", false},
        {"C", "[^AB]", true},
        {"C", "[^", false},
        // Malformed sets match nothing.
        {"A", "[A", false},
        {"A", "[A-", false},
        {"-", "[A-", false},
        {"[", "[[]", false},
        {"]", "[]]", false},
        {"", "[A]", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MatchWildcard(c.text, c.pattern), c.match) << c.text << " ~ " << c.pattern;
}

TEST(MatchWildcard, AgreesWithTheRuleOnEveryShortPattern) {
    // Every pattern of up to five characters from the characters that make the rules, and
    // many longer ones, against every text of up to three characters: the matcher must give
    // what the rule written down plainly gives.
    const std::string alphabet = "AB*?[]-^";
    const std::string textAlphabet = "AB]-";
    std::vector<std::string> texts{""};
    for (size_t from = 0, len = 1; len <= 3; ++len) {
        const size_t to = texts.size();
        for (size_t i = from; i < to; ++i)
            for (char c : textAlphabet)
                texts.push_back(texts[i] + c);
        from = to;
    }
    std::vector<std::string> patterns{""};
    for (size_t from = 0, len = 1; len <= 5; ++len) {
        const size_t to = patterns.size();
        for (size_t i = from; i < to; ++i)
            for (char c : alphabet)
                patterns.push_back(patterns[i] + c);
        from = to;
    }
    std::mt19937 random(17);
    for (int i = 0; i < 20000; ++i) {
        std::string p(6 + random() % 6, ' ');
        for (auto& c : p)
            c = alphabet[random() % alphabet.size()];
        patterns.push_back(p);
    }
    int failures = 0;
    for (const auto& p : patterns)
        for (const auto& t : texts)
            if (MatchWildcard(t, p) != lextest::WildcardReference(t, p).Match() && ++failures < 10)
                ADD_FAILURE() << "\"" << t << "\" ~ \"" << p << "\"";
    EXPECT_EQ(failures, 0);
}

TEST(MatchWildcard, LongWordsAndLongPatterns) {
    // Patterns that backtracked over every position of the word for every "*".
    const std::string word(20000, 'A');
    EXPECT_FALSE(MatchWildcard(word, "*A*B\\x"));
    EXPECT_TRUE(MatchWildcard(word + "B\\x", "*A*B\\x"));
    std::string stars;
    for (int i = 0; i < 500; ++i)
        stars += "*A";
    EXPECT_FALSE(MatchWildcard(word, stars + "*B"));
    EXPECT_TRUE(MatchWildcard(word + "B", stars + "*B"));
    // The same for a pattern whose sets end at a place that depends on the character.
    EXPECT_FALSE(MatchWildcard(word, "*[0-]*]X*B"));
    EXPECT_TRUE(MatchWildcard(word + "*XB", "*[0-]*]X*B"));
}
