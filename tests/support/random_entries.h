// Random entry lines for tests that compare two ways of doing one thing on many inputs: few
// headwords spelled in ways the keys treat alike or apart (case, accents, notes in
// parentheses, particles, digits, blanks, control characters), word types, categories,
// synonyms, antonyms and translations into languages 1 and 11, and now and then a line with
// more separators than an entry has.
#pragma once

#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "entry_lines.h"

namespace lextest {

class RandomEntries {
  public:
    explicit RandomEntries(unsigned seed) : rng_(seed) {}

    // A headword: a plain word most of the time, else one of the spellings the keys treat
    // in special ways.
    std::string Headword() {
        static const char* const odd[] = {"Ab",
                                          "(to) ab",
                                          "(a)b",
                                          "(ab",
                                          "(x) (be) go",
                                          "be ab",
                                          "be",
                                          "...ab",
                                          "ab c",
                                          "123",
                                          "12345678901234567",
                                          "\xC4pfel",
                                          "apfel",
                                          "ab ",
                                          " ab",
                                          "a\x01"
                                          "b",
                                          "ab\x01"
                                          "c",
                                          "AB\x05",
                                          "abcdefghijklmnopqrstuvwxyzabcdefgh",
                                          "abcdefghijklmnopqrstuvwxyzabcdefgz",
                                          "",
                                          "zz",
                                          "z(z)"};
        if (Below(3) == 0) return odd[Below(std::size(odd))];
        static const char* const syllables[] = {"ab", "ba", "ka", "lo", "mi", "ne", "ru", "st"};
        std::string w;
        for (int s = 1 + Below(3); s > 0; --s)
            w += syllables[Below(std::size(syllables))];
        return w;
    }

    // One entry line of language L (1 or 11) with translations into the other.
    std::string Line(int L) {
        EntryFields e;
        e.word = Headword();
        if (Below(6) == 0) e.word += "|" + Headword(); // a variant
        if (Below(8) == 0)
            e.word += "\x13"
                      "x"; // the mark
        static const char* const types[] = {"", "", "1", "2", "12", " "};
        e.type = types[Below(std::size(types))];
        static const char* const cats[] = {"",    "",     "3", "9",          "3|9",
                                           "9|3", "3||7", " ", "9|9|9|9|9|4"};
        e.cats = cats[Below(std::size(cats))];
        static const char* const third[] = {"", "", "2", "\x01"};
        e.field3 = third[Below(std::size(third))];
        e.level = Below(3) == 0 ? std::to_string(Below(12)) : "";
        if (Below(3) == 0) e.syn = Headword() + "|" + Headword();
        if (Below(4) == 0) e.ant = Headword();
        const int other = L == 1 ? 11 : 1;
        switch (Below(5)) {
        case 0:
            break; // no translation
        case 1:
            e.trans[other] = " ";
            break; // a blank one
        case 2:
            e.trans[other] = Headword() + "|" + Headword();
            break;
        default:
            e.trans[other] = Headword();
            break;
        }
        if (Below(4) == 0) e.trans[L] = Headword();
        std::string line = lextest::Line(e);
        if (Below(15) == 0) line += std::string(20 + Below(3), '\x11');
        return line;
    }

    std::vector<std::string> Lines(int L, int count) {
        std::vector<std::string> out;
        for (int i = 0; i < count; ++i) {
            out.push_back(Line(L));
            if (Below(10) == 0) out.push_back(out.back()); // a repeated line
        }
        return out;
    }

    int Below(size_t n) { return static_cast<int>(rng_() % n); }

  private:
    std::mt19937 rng_;
};

} // namespace lextest
