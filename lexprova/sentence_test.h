// The sentence test: a sentence of SrcLang with up to three gaps, an option to choose for
// each gap. The draw, the judging, the withdrawal of a filter choice that no sentence can
// satisfy, and the left-to-right layout of the sentence's parts and gap boxes.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "entry.h"
#include "entry_draw.h"
#include "random_below.h"

namespace lex {

// The sentence window's filter boxes when it draws. Item 0 of every box means no filter.
struct SentenceBoxes {
    int level = 0;     // cbLevel.ItemIndex: the level a sentence must have
    int catIndex = 0;  // cbCat.ItemIndex
    int cat = 0;       // FindCategory(UiLang, cbCat.Text)
    int typeIndex = 0; // cbType.ItemIndex
    int type = 0;      // FindSentType(cbType.Text)
};

// A sentence drawn for the test, everything the window shows of it.
struct SentenceQuestion {
    bool asked = false;         // false: no sentence could be drawn (message 61 in the status line)
    int32_t number = 0;         // the sentence's number among the sentences of SrcLang
    Arr1<std::string, 4> parts; // the texts of lbSent1 .. lbSent4
    // Which gap boxes (cbAnswer1..3 with lbAnswer1..3) are shown and enabled: gap 1 always,
    // gaps 2 and 3 when their right option is not blank.
    Arr1<bool, 3> gapShown{};
    // The items of each shown gap box in the order they are added: its non-blank options.
    Arr1<std::vector<std::string>, 3> options;
};

// Draws the next sentence of SrcLang: up to ten times SentCount[SrcLang] attempts at a
// number 0 .. SentCount, of which 0 and a sentence asked already give nothing, and a
// sentence must pass the level box and, outside a run, the category and type boxes (either
// of its two categories and types), during a run the run filters. The sentence shown is
// marked in UsedSent; the current-sentence fields hold the sentence examined last.
// Without a sentence the result is not asked: the window shows message 61 with its answer
// area emptied, and no answer can be checked until a sentence is drawn.
SentenceQuestion DrawSentence(const SentenceBoxes& boxes, const RandomBelow& randomBelow);

// Judges the texts of the three gap boxes against the current sentence: right when each
// equals the right option (option 1) of its gap exactly; a gap the sentence does not have
// matches its empty box by itself. The verdict's right answer is the right sentence: the
// four parts with the right options between them, all joined by one blank (empty parts
// kept). Sets AnswerOK. A sentence that was not asked cannot be judged right.
Verdict JudgeSentence(const SentenceQuestion& question, const std::array<std::string, 3>& answers);

// cbCatChange: whether the chosen category must be withdrawn (the box set back to its
// empty item) because no sentence of SrcLang has it together with the chosen type. Nothing
// is withdrawn while the box shows its empty item. Each sentence examined becomes the
// current sentence; asked-once marks and the level play no part. A new sentence is drawn
// after it in either case.
bool WithdrawSentenceCategory(const SentenceBoxes& boxes);
// cbTypeChange: the same for the chosen sentence type and the chosen category.
bool WithdrawSentenceType(const SentenceBoxes& boxes);

// Where the sentence's parts and the first two gap boxes go, from left to right: each
// part's label is as wide as its text, and 5 pixels lie between neighbours. lbSent1 stays at
// 0; cbAnswer3, lbAnswer3 and lbSent4 keep their places.
struct SentenceLayout {
    int answer1 = 0;   // left of cbAnswer1 and lbAnswer1
    int sent2 = 0;     // left of lbSent2
    int answer2 = 0;   // left of cbAnswer2 and lbAnswer2
    int sent3 = 0;     // left of lbSent3
    int answer3 = 720; // left of cbAnswer3 and lbAnswer3
    int sent4 = 840;   // left of lbSent4
};
SentenceLayout LayOutSentence(int sent1Width, int answer1Width, int sent2Width, int answer2Width);

} // namespace lex
