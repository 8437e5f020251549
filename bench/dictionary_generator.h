// Generates realistic program folders for benchmarks: the dictionaries of a language pair
// (cross-linked translations, synonyms, antonyms, categories, word types, levels, "#R:"
// header) and minimal interface-text files for both languages.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace lexbench {

struct DictionaryShape {
    int langA = 1;         // English
    int langB = 11;        // Russian (Windows-1251 letters)
    int entries = 16000;   // entries per language
    bool shuffled = false; // false: entry-key order; true: random order
    // true: every first translation, synonym and antonym is an entry of the same word type
    // and categories as the entry that names it, as in a dictionary made for the word tests
    // (false: types and categories are drawn for each entry on its own).
    bool linkedAlike = false;
    uint32_t seed = 20240501;
};

struct GeneratedFolder {
    std::string folder;                  // with a trailing "/"
    std::vector<std::string> headwordsA; // every headword of A (each has one entry)
    std::vector<std::string> headwordsB;
    std::string dictionaryA, dictionaryB; // full file names
};

// Writes "Lexmoria.C<A>" and "Lexmoria.C<B>" into folder (created when missing), loads them
// into the core (its state is reset first and left so, logs off) and writes "Lexmoria.D<A>"
// and "Lexmoria.D<B>": the entry-key order and the headwords' uniqueness are computed with
// the core's keys under the settings those texts give (Russian keys keep the words' own
// letters), as a load of the folder computes them.
GeneratedFolder WriteProgramFolder(const std::string& folder, const DictionaryShape& shape);

// The minimal interface-text file of language L: font, character set, language names,
// word types, levels, categories and all messages.
std::vector<std::string> InterfaceTextLines(int L);

// The core set up for the pair 1-11 on a generated folder: state reset, logs off, interface
// texts loaded, interface language 1, the dictionary file names set (nothing loaded yet).
void PreparePair(const GeneratedFolder& g);

} // namespace lexbench
