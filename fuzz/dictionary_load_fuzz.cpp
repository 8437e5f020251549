// A pair of dictionary files (the input is the file of A, a NUL byte, the file of B)
// through the whole load: line rules, pair filter, merging, order repair and key index;
// then every lookup the word list and its detail view make. A load that succeeds leaves
// each table in entry-key order, and nothing that works from the loaded tables raises.
#include <algorithm>
#include <cstdint>
#include <string>

#include "detail_lines.h"
#include "dictionary.h"
#include "entry.h"
#include "errors.h"
#include "fuzz_support.h"
#include "key_index.h"
#include "sort_key.h"
#include "text.h"
#include "word_list.h"

using namespace lex;

namespace {

// At most this many entries of each language are looked up, so an input stays quick.
constexpr int32_t MaxLookups = 64;

void CheckOrder(int L) {
    for (int32_t i = 1; i < WordCount[L]; ++i)
        LEXFUZZ_CHECK(EntryKey(L, Words[L][i]) <= EntryKey(L, Words[L][i + 1]));
}

// Every entry's own headword, its translations, synonyms and antonyms looked up; a found
// entry carries the wanted headword exactly.
void LookUpEntries(int L, int other) {
    for (int32_t i = 1; i <= std::min(WordCount[L], MaxLookups); ++i) {
        CurWord[L] = Words[L][i];
        LoadEntry(L);
        const std::string word = EntryWord[L];
        const CatCodes cats = EntryCats[L];
        int index = 0;
        FindWord(word, EntryType[L], 0, L, index, cats[1], cats[2], cats[3], cats[4], cats[5]);
        if (index != 0) {
            BriefEntry found;
            ParseEntryBrief(Words[L][index], found);
            LEXFUZZ_CHECK(found.word == word);
        }
        const std::string trans = Trans[L][other][1];
        if (!IsBlank(trans))
            FindWordIndex(trans, 0, 0, other, cats[1], cats[2], cats[3], cats[4], cats[5]);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    lexfuzz::ResetProgram();
    ResetWordList();
    ResetDetailLines();
    std::string_view input = lexfuzz::Text(data, size);
    const lexfuzz::Folder& folder = lexfuzz::Folder::Get();
    folder.Write("Lexmoria.D01", lexfuzz::TakeUntil(input, '\0'));
    folder.Write("Lexmoria.D11", input);
    DictFileNames[1] = folder.File("Lexmoria.D01");
    DictFileNames[11] = folder.File("Lexmoria.D11");
    try {
        LoadDictionary(1);
        LoadDictionary(11);
    } catch (const ConversionError&) {
        return 0; // a number that is none: the load stops, as it must
    }
    CheckOrder(1);
    CheckOrder(11);

    // From here on the tables are loaded: nothing may raise.
    LookUpEntries(1, 11);
    LookUpEntries(11, 1);
    BuildListRows();
    const int rows = static_cast<int>(ListRows.size());
    for (int r = 0; r < std::min(rows, 16); ++r)
        LEXFUZZ_CHECK(FindStartRow(ListRows[r], rows) <= r);
    // The detail view of the first rows (each copies every parsed entry aside: costly).
    for (int r = 0; r < std::min(rows, 3); ++r) {
        ClearDetailLines();
        BuildWordLines(RowMap[r]);
        LEXFUZZ_CHECK(LineCount <= MaxDetailLines);
    }
    SearchText = "*A*";
    BuildListRows();
    return 0;
}
