// Interface-text files (the input holds the files of languages 1, 2, ... separated by NUL
// bytes) through the loader, then the lookups and the font message built on its tables.
// The tables never hold more rows than they have, and every count stays within them.
#include <cstdint>
#include <string>

#include "errors.h"
#include "fuzz_support.h"
#include "languages.h"
#include "text.h"
#include "ui_texts.h"

using namespace lex;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = (lexfuzz::ResetProgram(), true);
    (void)ready;
    ResetUITexts();
    std::string_view input = lexfuzz::Text(data, size);
    const lexfuzz::Folder& folder = lexfuzz::Folder::Get();
    for (int L = 1; L <= NumLangs; ++L) {
        const std::string name = "Lexmoria.C" + TwoDigits(L);
        if (input.empty()) {
            folder.Remove(name);
        } else {
            folder.Write(name, lexfuzz::TakeUntil(input, '\0'));
        }
    }
    try {
        LoadUITexts();
    } catch (const ConversionError&) {
        return 0; // a setting or record number that is no number stops the load
    }
    LEXFUZZ_CHECK(LangCount == NumLangs);
    LEXFUZZ_CHECK(MsgCount >= 0 && MsgCount <= MsgRows);
    LEXFUZZ_CHECK(CatCount >= 0 && CatCount <= CatRows);
    LEXFUZZ_CHECK(WordTypeCount <= WordTypeRows && LevelCount <= LevelRows);
    LEXFUZZ_CHECK(SentTypeCount <= SentTypeRows);
    for (int L = 1; L <= NumLangs; ++L) {
        LEXFUZZ_CHECK(TrlCount[L] >= 0 && TrlCount[L] <= TrlRows);
        for (int k = 1; k <= CatCount; ++k) {
            const int found = FindCategory(L, CatName[k][L]);
            if (IsBlank(CatName[k][L])) {
                LEXFUZZ_CHECK(found == 0);
            } else {
                LEXFUZZ_CHECK(found >= 1 && found <= k);
                LEXFUZZ_CHECK(EqualsNoCaseAscii(CatName[found][L], CatName[k][L]));
            }
        }
    }
    // Messages blank in a language come from English.
    for (int L = 2; L <= NumLangs; ++L)
        for (int n = 1; n <= MsgCount; ++n)
            if (IsBlank(UIText[n][L])) LEXFUZZ_CHECK(UIText[n][L] == UIText[n][1]);
    UiLang = 1;
    for (int k = 1; k <= SentTypeCount; ++k)
        if (!IsBlank(SentTypeName[k][1])) LEXFUZZ_CHECK(FindSentType(SentTypeName[k][1]) >= 1);
    MissingFontsMessage();
    return 0;
}
