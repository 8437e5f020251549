// Readable builders of entry lines for tests: "|" stands for the item separator (18).
#pragma once

#include <map>
#include <string>

#include "constants.h"

namespace lextest {

// Replaces each "|" by character 18.
inline std::string Items(std::string text) {
    for (auto& c : text)
        if (c == '|') c = lex::SepItem;
    return text;
}

// A translation field: the groups of languages 1..max(given), joined by character 19. A
// missing first group is written as one blank, as the files have it: a field that began
// with character 19 would be blank and hold no translation at all.
inline std::string Groups(const std::map<int, std::string>& byLang) {
    if (byLang.empty()) return "";
    std::string out;
    const int last = byLang.rbegin()->first;
    for (int T = 1; T <= last; ++T) {
        if (T > 1) out += lex::SepGroup;
        auto it = byLang.find(T);
        if (it != byLang.end())
            out += Items(it->second);
        else if (T == 1)
            out += ' ';
    }
    return out;
}

// The eleven fields of an entry line; every field is followed by character 17.
struct EntryFields {
    std::string word, type, cats, field3, field4, field5, field6, level, syn, ant;
    std::map<int, std::string> trans;
};

inline std::string Line(const EntryFields& e) {
    const std::string fields[] = {Items(e.word), e.type,       Items(e.cats),  e.field3,
                                  e.field4,      e.field5,     e.field6,       e.level,
                                  Items(e.syn),  Items(e.ant), Groups(e.trans)};
    std::string out;
    for (const auto& f : fields) {
        out += f;
        out += lex::SepField;
    }
    return out;
}

// The simplest entry: a headword with one translation into language `to`.
inline std::string Word(const std::string& word, int to = 1, const std::string& translation = "t") {
    EntryFields e;
    e.word = word;
    e.trans[to] = translation;
    return Line(e);
}

} // namespace lextest
