/*
 * Draws gap sentences at random, judges the chosen options and finds out whether a filter choice
 * fits no sentence. Everything works through one shared current sentence: CurIndex names it,
 * LoadSentence loads it, and the checks read the Sent fields and GapOptions. JudgeSentence
 * therefore needs the drawn sentence to be still current. The two withdrawal checks load other
 * sentences, so a new draw has to come before the next judging.
 */
#include "sentence_test.h"

#include "languages.h"
#include "run_filters.h"
#include "sentences.h"
#include "test_state.h"
#include "text.h"

namespace lex {

namespace {

constexpr int AttemptsPerSentence = 10;
constexpr int Gaps = 3;
constexpr int OptionsPerGap = 5;
constexpr int LayoutGap = 5;

// A number past the end of the marks counts as not asked, since Mark lengthens the list only when
// it needs to.
bool Marked(int L, int32_t n) {
    const auto& marks = UsedSent[L];
    return static_cast<size_t>(n) < marks.size() && marks[n];
}

void Mark(int L, int32_t n) {
    auto& marks = UsedSent[L];
    if (static_cast<size_t>(n) >= marks.size()) marks.resize(static_cast<size_t>(n) + 1, false);
    marks[n] = true;
}

// Whether the current sentence has the category (the sentence type) among its two.
bool HasCategory(int cat) {
    return cat == SentCat1 || cat == SentCat2;
}
bool HasType(int type) {
    return type == SentType1 || type == SentType2;
}

// Whether the current sentence passes the boxes outside a run (the level aside).
bool PassesBoxes(const SentenceBoxes& boxes) {
    return (boxes.catIndex == 0 || HasCategory(boxes.cat)) &&
           (boxes.typeIndex == 0 || HasType(boxes.type));
}

// Whether some sentence of SrcLang fits, examined in order from the first; each examined
// sentence becomes the current one.
template <class Fits> bool SomeSentence(const Fits& fits) {
    const int L = SrcLang;
    if (!ValidLang(L)) return false;
    for (int32_t n = 1; n <= SentCount[L]; ++n) {
        CurIndex[L] = n;
        LoadSentence(L);
        if (fits()) return true;
    }
    return false;
}

} // namespace

SentenceQuestion DrawSentence(const SentenceBoxes& boxes, const RandomBelow& randomBelow) {
    SentenceQuestion q;
    const int L = SrcLang;
    if (!ValidLang(L)) return q;
    const int32_t count = SentCount[L];
    // Numbers are drawn with repeats, and a 0 or a marked number uses up an attempt, so a draw can
    // fail while a fitting sentence is left. With 20 sentences there are 200 attempts; with none
    // the loop does not run.
    const long attempts = static_cast<long>(AttemptsPerSentence) * count;
    bool accepted = false;
    for (long a = 0; a < attempts && !accepted; ++a) {
        const int32_t n = randomBelow(count + 1);
        CurIndex[L] = n;
        // A skip here leaves CurIndex ahead of the loaded fields. They agree again on acceptance,
        // because the loop then ends before another number is drawn.
        if (n == 0 || Marked(L, n)) continue;
        LoadSentence(L);
        if (boxes.level > 0 && boxes.level != SentLevel) continue;
        accepted = !TestSetRunning ? PassesBoxes(boxes) : SentencePassesRunFilters();
    }
    if (!accepted) return q;

    q.asked = true;
    q.number = CurIndex[L];
    Mark(L, q.number);
    // The empty string fills index 0, so the parts are numbered 1 to 4.
    q.parts = {std::string(), SentPart1, SentPart2, SentPart3, SentPart4};
    for (int g = 1; g <= Gaps; ++g) {
        // Gap 1 is always offered; a later gap only when the sentence has it.
        q.gapShown[g] = g == 1 || !IsBlank(GapOptions[1][g]);
        if (!q.gapShown[g]) continue;
        for (int k = 1; k <= OptionsPerGap; ++k)
            if (!IsBlank(GapOptions[k][g])) q.options[g].push_back(GapOptions[k][g]);
    }
    return q;
}

Verdict JudgeSentence(const SentenceQuestion& question, const std::array<std::string, 3>& answers) {
    Verdict v;
    v.right = question.asked;
    for (int g = 1; g <= Gaps; ++g)
        v.right = v.right && answers[g - 1] == GapOptions[1][g];
    v.rightAnswer = SentPart1 + " " + GapOptions[1][1] + " " + SentPart2 + " " + GapOptions[1][2] +
                    " " + SentPart3 + " " + GapOptions[1][3] + " " + SentPart4;
    AnswerOK = v.right;
    return v;
}

bool WithdrawSentenceCategory(const SentenceBoxes& boxes) {
    if (boxes.catIndex == 0) return false;
    const int type = boxes.typeIndex > 0 ? boxes.type : 0;
    // Without a chosen type the category alone has to occur. If SrcLang is not valid, no sentence
    // is found and the choice is withdrawn.
    return !SomeSentence([&] { return (type == 0 || HasType(type)) && HasCategory(boxes.cat); });
}

bool WithdrawSentenceType(const SentenceBoxes& boxes) {
    if (boxes.typeIndex == 0) return false;
    const int cat = boxes.catIndex > 0 ? boxes.cat : 0;
    return !SomeSentence([&] { return (cat == 0 || HasCategory(cat)) && HasType(boxes.type); });
}

SentenceLayout LayOutSentence(int sent1Width, int answer1Width, int sent2Width, int answer2Width) {
    SentenceLayout at;
    // Each position builds on the one before. Widths 100, 80, 60 and 70 give answer1 105, sent2
    // 190, answer2 255 and sent3 330.
    at.answer1 = sent1Width + LayoutGap;
    at.sent2 = at.answer1 + answer1Width + LayoutGap;
    at.answer2 = at.sent2 + sent2Width + LayoutGap;
    at.sent3 = at.answer2 + answer2Width + LayoutGap;
    return at;
}

} // namespace lex
