// One entry line through every reader of entry lines: the parse into the entry tables, the
// list's parse, the lookup's brief parse, the entry key and the sort key. A line that the
// parse into the tables reads without error is read by every other reader too, and they
// all see the same headword, word type, field 3, categories and first translation.
#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "entry.h"
#include "errors.h"
#include "fuzz_support.h"
#include "sort_key.h"
#include "text.h"

using namespace lex;

namespace {

// Keys of every kind of language: upper-casing (1), keeping the case (2), unfolded (9),
// and language 3 with two hidden categories.
void SetUpLanguages() {
    lexfuzz::ResetProgram();
    TransLang[2] = 1;
    FontCharset[9] = 134;
    CatHidden[3][3] = true;
    CatHidden[120][3] = true;
}

template <class Parse> bool Raises(Parse parse) {
    try {
        parse();
        return false;
    } catch (const ConversionError&) {
        return true;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = (SetUpLanguages(), true);
    (void)ready;
    const std::string line(lexfuzz::Text(data, size));

    CurWord[1] = line;
    const bool loadRaises = Raises([] { LoadEntry(1); });
    ListEntry list;
    const bool listRaises = Raises([&] { ParseListEntry(line, 11, list); });
    LEXFUZZ_CHECK(loadRaises == listRaises);
    BriefEntry brief;
    const bool briefRaises = Raises([&] { ParseEntryBrief(line, brief); });
    std::string key;
    const bool keyRaises = Raises([&] { key = EntryKey(1, line); });

    if (!loadRaises) {
        LEXFUZZ_CHECK(!briefRaises);
        LEXFUZZ_CHECK(!keyRaises);
        LEXFUZZ_CHECK(brief.word == EntryWord[1]);
        LEXFUZZ_CHECK(static_cast<Byte>(brief.type) == EntryType[1]);
        LEXFUZZ_CHECK(brief.field3 == EntryField3[1]);
        for (int s = 1; s <= MaxCats; ++s) {
            LEXFUZZ_CHECK(brief.codes[s] == EntryCats[1][s]);
            LEXFUZZ_CHECK(list.cats[s] == EntryCats[1][s]);
        }
        LEXFUZZ_CHECK(list.word == EntryWord[1]);
        LEXFUZZ_CHECK(list.type == EntryType[1]);
        LEXFUZZ_CHECK(list.firstTrans == Trans[1][11][1]);
        // Headword part, word type, field 3 and five category slots of two or more.
        LEXFUZZ_CHECK(key.size() >= static_cast<size_t>(WordKeyLen) + 2 + 1 + 2 * MaxCats);
    }

    // The other kinds of key and the other readers: nothing may go wrong in them.
    for (int L : {2, 3, 9}) {
        Raises([&] { EntryKey(L, line); });
        SortKey(L, line);
    }
    std::array<std::string, 20> parts;
    SplitString(line, SepField, parts);
    if (!loadRaises) SortUniqueByKey(1, std::span<std::string>(Synonyms[1].data() + 1, 30));
    return 0;
}
