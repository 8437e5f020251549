// Builds entry lines for tests: headword, type, categories, level, synonyms, antonyms and
// translations per target language, joined with the file format's separators.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "constants.h"

namespace lextest {

// Zero and empty members mean "not given" and become empty fields, so a test sets just what it
// needs.
struct EntrySpec {
    std::string word{};
    int type = 0;
    std::vector<int> cats{};
    int level = 0;
    std::vector<std::string> syn{};
    std::vector<std::string> ant{};
    std::map<int, std::vector<std::string>> trans{}; // target language -> alternatives
};

// Puts the separator between items only. No items give empty text, and an empty item still keeps
// its place.
inline std::string Join(const std::vector<std::string>& items, char sep) {
    std::string out;
    for (size_t i = 0; i < items.size(); ++i) {
        if (i) out += sep;
        out += items[i];
    }
    return out;
}

inline std::string MakeLine(const EntrySpec& e) {
    using namespace lex;
    std::vector<std::string> cats;
    for (int c : e.cats)
        cats.push_back(std::to_string(c));
    std::vector<std::string> groups;
    // Runs over all languages, not just those given, because a group is known by its position: a
    // translation for language 3 alone comes out behind two group separators.
    for (int T = 1; T <= NumLangs; ++T) {
        auto it = e.trans.find(T);
        groups.push_back(it == e.trans.end() ? std::string() : Join(it->second, SepItem));
    }
    // The order is the file format. The four empty texts hold the places of fields 4 to 7, so that
    // the level lands in field 8.
    std::vector<std::string> fields = {
        e.word,
        e.type ? std::to_string(e.type) : std::string(),
        Join(cats, SepItem),
        "",
        "",
        "",
        "",
        e.level ? std::to_string(e.level) : std::string(),
        Join(e.syn, SepItem),
        Join(e.ant, SepItem),
        Join(groups, SepGroup),
    };
    // Join leaves the last field open, so its separator is added here.
    return Join(fields, SepField) + SepField;
}

} // namespace lextest
