#include "sentences.h"

#include <string_view>

#include "errors.h"
#include "text.h"
#include "text_file.h"
#include "ui_texts.h"

namespace lex {

std::array<std::vector<std::string>, NumLangs + 1> Sentences;
std::array<int32_t, NumLangs + 1> SentCount{};
std::array<std::vector<bool>, NumLangs + 1> UsedSent;
std::array<int32_t, NumLangs + 1> CurIndex{};
std::array<std::string, NumLangs + 1> SentFileNames;

Byte SentLevel = 0, SentCat1 = 0, SentCat2 = 0, SentType1 = 0, SentType2 = 0;
std::string SentPart1, SentPart2, SentPart3, SentPart4;
std::array<std::array<std::string, 4>, 6> GapOptions;

namespace {

constexpr int SentenceFields = 20; // fields 0..19 of a sentence line
constexpr int MaxOptions = 5;      // options per gap

// The options of gap g: character 20 moves on to the next option; characters of options
// beyond the fifth are dropped.
void CutOptions(std::string_view gap, int g) {
    int option = 1;
    for (char c : gap) {
        if (c == SepAlt) {
            ++option;
        } else if (option <= MaxOptions) {
            GapOptions[option][g].push_back(c);
        }
    }
}

// Part k of the text runs from just after mark `from` (or from the first character when
// that mark is absent) up to mark `to` (or the end of the text).
std::string_view Between(std::string_view text, size_t from, size_t to) {
    const size_t begin = from == std::string_view::npos ? 0 : from + 1;
    const size_t end = to == std::string_view::npos ? text.size() : to;
    return text.substr(begin, end - begin);
}

// Cuts the sentence text at its character 18 marks into the text parts; gaps[1..3] get the
// text of each gap found (empty when its closing mark is missing).
void CutText(std::string_view text, std::array<std::string_view, 4>& gaps, int& gapCount) {
    std::array<size_t, 7> mark; // mark[1..6]: positions of the marks, npos when absent
    mark.fill(std::string_view::npos);
    size_t from = 0;
    for (int m = 1; m <= 6; ++m) {
        const size_t p = text.find(SepItem, from);
        if (p == std::string_view::npos) break;
        mark[m] = p;
        from = p + 1;
    }
    const auto npos = std::string_view::npos;
    const auto after = [&](int odd, int even) {
        return mark[even] != npos ? mark[even] : mark[odd];
    };

    gapCount = 0;
    SentPart1.assign(mark[1] == npos ? std::string_view() : text.substr(0, mark[1]));
    if (mark[1] != npos && mark[2] != npos) gaps[1] = Between(text, mark[1], mark[2]);
    SentPart2.assign(Between(text, after(1, 2), mark[3]));
    gapCount = 1;
    if (mark[3] == npos) return;
    if (mark[4] != npos) gaps[2] = Between(text, mark[3], mark[4]);
    SentPart3.assign(Between(text, after(3, 4), mark[5]));
    gapCount = 2;
    if (mark[5] == npos) return;
    if (mark[6] != npos) gaps[3] = Between(text, mark[5], mark[6]);
    SentPart4.assign(Between(text, after(5, 6), npos));
    gapCount = 3;
}

// Element 0 of the 1-based tables is unused; a table that has never been set up gets it.
void EnsureBase(int L) {
    if (Sentences[L].empty()) Sentences[L].emplace_back();
}

} // namespace

void LoadSentences(int L) {
    // Files longer than the designed 500 lines are kept whole: the table grows.
    TextFileReader reader(SentFileNames[L]);
    Sentences[L].assign(1, std::string());
    std::string_view line;
    while (reader.ReadLine(line))
        Sentences[L].emplace_back(line);
    SentCount[L] = static_cast<int32_t>(Sentences[L].size() - 1);
    UsedSent[L].assign(Sentences[L].size(), false);
}

namespace {

// Parses one sentence line into the current sentence.
void ParseSentence(const std::string& line) {
    std::array<std::string, SentenceFields> field;
    SplitString(line, SepField, field);

    SentLevel = StrToByte(field[0]);
    SentPart1.clear();
    SentPart2.clear();
    SentPart3.clear();
    SentPart4.clear();
    SentCat1 = SentCat2 = SentType1 = SentType2 = 0;
    for (auto& option : GapOptions)
        for (auto& gap : option)
            gap.clear();

    std::array<std::string_view, 4> gaps{};
    int gapCount = 0;
    CutText(field[1], gaps, gapCount);

    if (!field[2].empty()) SentCat1 = StrToByte(field[2]);
    if (!field[3].empty()) SentCat2 = StrToByte(field[3]);
    if (!field[4].empty()) SentType1 = StrToByte(field[4]);
    if (!field[5].empty()) SentType2 = StrToByte(field[5]);

    for (int g = 1; g <= gapCount; ++g)
        CutOptions(gaps[g], g);
}

} // namespace

void LoadSentence(int L) {
    EnsureBase(L);
    const int32_t index = CurIndex[L];
    // An index outside the loaded sentences reads as an empty line (a missing level).
    static const std::string none;
    const bool loaded =
        index >= 1 && index <= SentCount[L] && static_cast<size_t>(index) < Sentences[L].size();
    const std::string& line = loaded ? Sentences[L][index] : none;
    // Sentence n is line n of the file.
    const std::string& file = loaded ? SentFileNames[L] : none;
    const int charset = L >= 1 && L <= NumLangs ? FontCharset[L] : 0;
    AtLine(file, index, charset, [&] { ParseSentence(line); });
}

void ResetSentences() {
    for (int L = 0; L <= NumLangs; ++L) {
        Sentences[L].assign(1, std::string());
        SentCount[L] = 0;
        UsedSent[L].assign(1, false);
        CurIndex[L] = 0;
        SentFileNames[L].clear();
    }
    SentLevel = SentCat1 = SentCat2 = SentType1 = SentType2 = 0;
    SentPart1.clear();
    SentPart2.clear();
    SentPart3.clear();
    SentPart4.clear();
    for (auto& option : GapOptions)
        for (auto& gap : option)
            gap.clear();
}

} // namespace lex
