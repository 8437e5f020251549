// A sentence file through the reader, then every sentence of it through the parse into
// the current sentence. Every line is one sentence, and a parse fills only the gaps its
// text has.
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "errors.h"
#include "fuzz_support.h"
#include "sentences.h"
#include "text.h"

using namespace lex;

namespace {

// At most this many sentences are parsed, so an input stays quick.
constexpr int32_t MaxParsed = 600;

size_t Lines(std::string_view text) {
    if (text.empty()) return 0;
    size_t n = 0;
    for (char c : text)
        if (c == '\n') ++n;
    return text.back() == '\n' ? n : n + 1;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = (lexfuzz::ResetProgram(), true);
    (void)ready;
    ResetSentences();
    const std::string_view input = lexfuzz::Text(data, size);
    const lexfuzz::Folder& folder = lexfuzz::Folder::Get();
    folder.Write("Lexmoria.S01", input);
    SentFileNames[1] = folder.File("Lexmoria.S01");
    LoadSentences(1);
    LEXFUZZ_CHECK(static_cast<size_t>(SentCount[1]) == Lines(input));

    for (int32_t i = 1; i <= std::min(SentCount[1], MaxParsed); ++i) {
        CurIndex[1] = i;
        try {
            LoadSentence(1);
        } catch (const ConversionError&) {
            continue; // a level that is no number: the sentence test reports it
        }
        std::array<std::string, 20> fields;
        SplitString(Sentences[1][i], SepField, fields);
        const int marks = CountChar(fields[1], SepItem);
        for (int g = 1; g <= 3; ++g) {
            if (marks >= 2 * g) continue;
            for (int k = 1; k <= 5; ++k)
                LEXFUZZ_CHECK(GapOptions[k][g].empty());
        }
        if (marks < 3) LEXFUZZ_CHECK(SentPart3.empty());
        if (marks < 5) LEXFUZZ_CHECK(SentPart4.empty());
    }
    return 0;
}
