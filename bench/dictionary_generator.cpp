/*
 * Builds two dictionaries in memory from a single seeded random generator and writes them as text
 * files. Headwords are drawn first, then wrapped in entries that refer to each other by index,
 * then linked across the languages, and only at the end turned into lines and ordered. Because
 * links are indexes, the entry vectors must keep their order until the lines are made. Sort keys
 * come from the core's global state, so the interface texts are written and loaded before the
 * first headword is drawn.
 */
#include "dictionary_generator.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <set>
#include <stdexcept>

#include "constants.h"
#include "core_state.h"
#include "dictionary.h"
#include "identity.h"
#include "logs.h"
#include "sort_key.h"
#include "text.h"
#include "ui_texts.h"

namespace lexbench {

namespace {

using Rng = std::mt19937;

// The remainder gives 0 to n - 1. n must be positive, as 0 would divide by zero, so callers with a
// possibly empty range must not get here.
int Below(Rng& rng, int n) {
    return static_cast<int>(rng() % static_cast<uint32_t>(n));
}

// Pronounceable words from syllables. Cyrillic letters are Windows-1251 bytes.
std::string MakeWord(Rng& rng, bool cyrillic) {
    static const char* const latinC[] = {"b", "c", "d", "f", "g", "h", "k",  "l",  "m",  "n",
                                         "p", "r", "s", "t", "v", "w", "st", "tr", "ch", "sh"};
    static const char* const latinV[] = {"a", "e", "i", "o", "u", "ea", "ou", "y"};
    static const char* const cyrC[] = {"\xE1", "\xE2", "\xE3", "\xE4", "\xE6", "\xE7", "\xEA",
                                       "\xEB", "\xEC", "\xED", "\xEF", "\xF0", "\xF1", "\xF2",
                                       "\xF4", "\xF5", "\xF6", "\xF7", "\xF8", "\xF9"};
    static const char* const cyrV[] = {"\xE0", "\xE5", "\xE8", "\xEE", "\xF3",
                                       "\xFB", "\xFD", "\xFE", "\xFF"};
    std::string w;
    // Two to four syllables. A Cyrillic syllable is two bytes, so such a word has 4 to 8 bytes, or
    // 9 with the ending added below.
    const int syllables = 2 + Below(rng, 3);
    for (int s = 0; s < syllables; ++s) {
        if (cyrillic) {
            w += cyrC[Below(rng, std::size(cyrC))];
            w += cyrV[Below(rng, std::size(cyrV))];
        } else {
            w += latinC[Below(rng, std::size(latinC))];
            w += latinV[Below(rng, std::size(latinV))];
        }
    }
    if (Below(rng, 4) == 0) w += cyrillic ? "\xEA" : "n";
    return w;
}

struct Entry {
    std::string word, variant;
    int type = 0, level = 0;
    std::vector<int> cats;
    // Indexes refer to positions in the entry vectors, not to lines of the written file.
    std::vector<int> syn, ant; // indexes of entries of the same language
    std::vector<int> trans;    // indexes of entries of the other language
};

// Unique headwords by sort key; English gets a few "(to) " notes and "be " particles.
std::vector<std::string> Headwords(Rng& rng, int L, int count, bool cyrillic) {
    std::set<std::string> keys;
    std::vector<std::string> out;
    // A word whose key is already taken is dropped and drawn again, so the loop ends only once
    // count distinct keys are found. A count of 0 gives an empty list.
    while (static_cast<int>(out.size()) < count) {
        std::string w = MakeWord(rng, cyrillic);
        if (!cyrillic) {
            // One draw picks at most one change: 4 of the 40 values alter the word, the other 36
            // leave it plain.
            const int r = Below(rng, 40);
            if (r == 0) w = "(to) " + w;
            if (r == 1) w = "be " + w;
            // Every Latin word starts with a lowercase letter from latinC, so the shift stays
            // within A to Z, as in 'b' to 'B'.
            if (r == 2) w[0] = static_cast<char>(w[0] - 'a' + 'A');
            if (r == 3) w += " " + MakeWord(rng, false);
        }
        if (keys.insert(lex::SortKey(L, w)).second) out.push_back(w);
    }
    return out;
}

std::vector<Entry> Entries(Rng& rng, const std::vector<std::string>& words) {
    const int n = static_cast<int>(words.size());
    std::vector<Entry> out(n);
    for (int i = 0; i < n; ++i) {
        Entry& e = out[i];
        e.word = words[i];
        // About one entry in ten has a variant; the others leave it empty and EntryLine omits it.
        if (Below(rng, 10) == 0) e.variant = words[i] + "s";
        e.type = 1 + Below(rng, 15);
        // Level 0 stands for no level: EntryLine then leaves the field empty.
        e.level = Below(rng, 12);
        for (int c = Below(rng, 3); c > 0; --c)
            e.cats.push_back(1 + Below(rng, 120));
        // Up to three synonyms. A draw may repeat or hit the entry itself; JoinWords drops the
        // self reference but keeps repeats.
        for (int s = Below(rng, 4); s > 0; --s)
            e.syn.push_back(Below(rng, n));
        // The start value is drawn once: two times in three it is 0, otherwise 1 or 2 antonyms.
        for (int a = Below(rng, 3) == 0 ? 1 + Below(rng, 2) : 0; a > 0; --a)
            e.ant.push_back(Below(rng, n));
    }
    return out;
}

// Translations both ways: entry i of A and entry partner[i] of B translate each other; some
// entries get a second translation into another entry of the other language.
void LinkTranslations(Rng& rng, std::vector<Entry>& a, std::vector<Entry>& b) {
    const int n = static_cast<int>(a.size());
    std::vector<int> partner(n);
    for (int i = 0; i < n; ++i)
        partner[i] = i;
    // A shuffled permutation gives each entry of B exactly one partner. With partner = {2, 0, 1},
    // a[0] and b[2] name each other, then a[1] and b[0], then a[2] and b[1].
    std::shuffle(partner.begin(), partner.end(), rng);
    for (int i = 0; i < n; ++i) {
        a[i].trans.push_back(partner[i]);
        b[partner[i]].trans.push_back(i);
    }
    // The extra translations need their own loop: added in the loop above, one could land in b[i]
    // before its partner and take the front place, which must hold the mutual partner. Extras go
    // one way and may repeat the partner.
    for (int i = 0; i < n; ++i) {
        if (Below(rng, 3) == 0) a[i].trans.push_back(Below(rng, n));
        if (Below(rng, 3) == 0) b[i].trans.push_back(Below(rng, n));
    }
}

// For linkedAlike: the entries of A fall into groups of 16 (in the order they were made) that
// share the word type and categories of the group's first entry, and their synonyms and
// antonyms are drawn within the group; the first translation of each entry of A takes over
// its type, categories and the translations of its synonyms and antonyms.
void LinkAlike(Rng& rng, std::vector<Entry>& a, std::vector<Entry>& b) {
    constexpr int group = 16;
    const int n = static_cast<int>(a.size());
    for (int i = 0; i < n; ++i) {
        // For i = 37 and n = 40, base is 32 and size is min(16, 8) = 8, so links are drawn from 32
        // to 39.
        const int base = i - i % group;
        const int size = std::min(group, n - base);
        a[i].type = a[base].type;
        a[i].cats = a[base].cats;
        // The number of links stays as drawn; only their targets change.
        for (int& s : a[i].syn)
            s = base + Below(rng, size);
        for (int& t : a[i].ant)
            t = base + Below(rng, size);
    }
    for (int i = 0; i < n; ++i) {
        // The front translation is the partner from the permutation, so each entry of B is
        // overwritten once. It keeps its own word, variant, level and translations.
        Entry& partner = b[a[i].trans.front()];
        partner.type = a[i].type;
        partner.cats = a[i].cats;
        partner.syn.clear();
        // Synonym s of A becomes the partner of a[s]. As s lies in the same group, that partner
        // gets the same type and categories too.
        for (int s : a[i].syn)
            partner.syn.push_back(a[s].trans.front());
        partner.ant.clear();
        for (int t : a[i].ant)
            partner.ant.push_back(a[t].trans.front());
    }
}

// Pass -1 as self when the indexes point into the other language, where an equal index is a
// different word.
std::string JoinWords(const std::vector<int>& idx, const std::vector<Entry>& of, int self) {
    std::string out;
    for (int i : idx) {
        if (i == self) continue;
        if (!out.empty()) out += lex::SepItem;
        out += of[i].word;
    }
    // A list with nothing left, even if it held only self references, becomes one space rather
    // than an empty field.
    return out.empty() ? " " : out;
}

std::string EntryLine(const Entry& e, int self, const std::vector<Entry>& same,
                      const std::vector<Entry>& other, int otherLang) {
    std::string line = e.word;
    if (!e.variant.empty()) line += lex::SepItem + e.variant;
    line += lex::SepField + std::to_string(e.type) + lex::SepField;
    for (size_t c = 0; c < e.cats.size(); ++c) {
        if (c) line += lex::SepItem;
        line += std::to_string(e.cats[c]);
    }
    line += lex::SepField;                 // end of field 2
    line += std::string(4, lex::SepField); // fields 3 to 6, empty
    if (e.level > 0) line += std::to_string(e.level);
    line += lex::SepField;
    line += JoinWords(e.syn, same, self) + lex::SepField;
    line += JoinWords(e.ant, same, self) + lex::SepField;
    // Translations are one field with a group per language, so the position tells the language.
    // For otherLang 11 the field is a space, ten separators, then the words.
    for (int T = 1; T <= lex::NumLangs; ++T) {
        if (T > 1) line += lex::SepGroup;
        if (T == otherLang)
            line += JoinWords(e.trans, other, -1);
        else if (T == 1)
            line += ' ';
    }
    line += lex::SepField;
    return line;
}

void WriteLines(const std::string& path, const std::vector<std::string>& lines) {
    // Binary mode keeps "\r\n" as written; text mode on Windows would add a second carriage
    // return.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    for (const auto& l : lines)
        out << l << "\r\n";
    // The stream's error state sticks, so a failed open is caught here as well.
    if (!out) throw std::runtime_error("cannot write " + path);
}

std::vector<std::string> DictionaryLines(Rng& rng, int L, const std::vector<Entry>& same,
                                         const std::vector<Entry>& other, int otherLang,
                                         bool shuffled) {
    std::vector<std::pair<std::string, std::string>> keyed;
    for (size_t i = 0; i < same.size(); ++i) {
        std::string line = EntryLine(same[i], static_cast<int>(i), same, other, otherLang);
        // std::move is only a cast here; the text is moved inside emplace_back, after EntryKey has
        // read the line.
        keyed.emplace_back(lex::EntryKey(L, line), std::move(line));
    }
    // Shuffling takes further draws from rng, while sorting takes none and keeps lines with equal
    // keys in generated order.
    if (shuffled)
        std::shuffle(keyed.begin(), keyed.end(), rng);
    else
        std::stable_sort(keyed.begin(), keyed.end(),
                         [](const auto& x, const auto& y) { return x.first < y.first; });
    std::vector<std::string> lines = {"#R: " + std::to_string(same.size())};
    for (auto& k : keyed)
        lines.push_back(std::move(k.second));
    return lines;
}

} // namespace

std::vector<std::string> InterfaceTextLines(int L) {
    // The empty first name lets the language number serve as the index; NumLangs may not exceed
    // 11.
    static const char* const names[] = {"",        "English",    "Dutch", "German",
                                        "French",  "Portuguese", "Thai",  "Spanish",
                                        "Italian", "Chinese",    "Hindi", "Russian"};
    std::vector<std::string> lines = {"# Interface texts (generated)", "FONTNAME=DejaVu Sans",
                                      L == 11 ? "FONTCHAR=204" : "FONTCHAR=0", "TRANSLANG=0"};
    for (int k = 1; k <= lex::NumLangs; ++k)
        lines.push_back(std::string("LD,") + names[k]);
    for (int k = 1; k <= lex::WordTypeRows; ++k)
        lines.push_back("WT,type " + std::to_string(k));
    for (int k = 1; k <= lex::LevelRows; ++k)
        lines.push_back("TL,level " + std::to_string(k));
    for (int k = 1; k <= lex::CatRows; ++k)
        lines.push_back("C,category " + std::to_string(k));
    for (int k = 1; k <= lex::MsgRows; ++k) {
        std::string text = "message " + std::to_string(k);
        if (k == 11) text = "dictionary";
        if (k == 124) text = "Loading";
        lines.push_back("M," + text);
    }
    return lines;
}

GeneratedFolder WriteProgramFolder(const std::string& folder, const DictionaryShape& shape) {
    GeneratedFolder g;
    // The slash is added because file names are appended directly. An empty folder stays empty
    // instead of turning into the root "/".
    g.folder = folder.empty() || folder.back() == '/' ? folder : folder + "/";
    std::filesystem::create_directories(g.folder);
    // The keys that decide the files' order and the headwords' uniqueness are made under the
    // folder's own interface texts (Russian keys are the words themselves), as a load of
    // the folder makes them.
    for (int L : {shape.langA, shape.langB})
        WriteLines(g.folder + "Lexmoria.C" + lex::TwoDigits(L), InterfaceTextLines(L));
    lex::ResetCoreState();
    lex::SetLogPaths("", "");
    lex::ExePath = g.folder;
    lex::LoadUITexts();
    // Every later step draws from this generator in turn, so adding, removing or moving a draw
    // changes all data after it, even for the same seed.
    Rng rng(shape.seed);
    g.headwordsA = Headwords(rng, shape.langA, shape.entries, shape.langA == 11);
    g.headwordsB = Headwords(rng, shape.langB, shape.entries, shape.langB == 11);
    auto a = Entries(rng, g.headwordsA);
    auto b = Entries(rng, g.headwordsB);
    LinkTranslations(rng, a, b);
    if (shape.linkedAlike) LinkAlike(rng, a, b);

    g.dictionaryA = g.folder + "Lexmoria.D" + lex::TwoDigits(shape.langA);
    g.dictionaryB = g.folder + "Lexmoria.D" + lex::TwoDigits(shape.langB);
    WriteLines(g.dictionaryA, DictionaryLines(rng, shape.langA, a, b, shape.langB, shape.shuffled));
    // The same call with the roles swapped: B's entries are the headwords and A's supply the
    // translations.
    WriteLines(g.dictionaryB, DictionaryLines(rng, shape.langB, b, a, shape.langA, shape.shuffled));
    return g;
}

// The slots are fixed to 1 and 11, so the folder must come from a shape with those languages,
// which are the defaults. The reset comes first so that the settings made after it remain.
void PreparePair(const GeneratedFolder& g) {
    lex::ResetCoreState();
    lex::SetLogPaths("", "");
    lex::ExePath = g.folder;
    lex::LoadUITexts();
    lex::UiLang = 1;
    lex::LangA = 1;
    lex::LangB = 11;
    lex::DictFileNames[1] = g.dictionaryA;
    lex::DictFileNames[11] = g.dictionaryB;
}

} // namespace lexbench
