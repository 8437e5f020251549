// The word test's question draw and its judging: a headword of SrcLang is asked, and ten
// words of TgtLang are offered, one of them the headword's first translation.
#pragma once

#include <string>
#include <vector>

#include "entry_draw.h"
#include "random_below.h"

namespace lex {

// A question of the word test, everything the window shows of it.
struct WordQuestion {
    bool asked = false;       // false: no question could be drawn (message 61)
    std::string questionWord; // QuestionWord: the headword asked, shown in lblWord
    std::string answerWord;   // AnswerWord: the expected answer, its first translation
    std::string cats;         // the text of lblCats
    // cbWord2's items in the order they are added: the empty item, then the choices (ten,
    // or fewer when the dictionary has no more distinct candidates), the expected answer
    // among them.
    std::vector<std::string> items;
    // What the answer is judged with: the two languages and the category box's code as they
    // were when the question was drawn (every change of the box draws a new question).
    int srcLang = 0, tgtLang = 0, cat = 0;
};

// Draws the next question of the word test from SrcLang into TgtLang: at most three times
// WordCount[SrcLang] attempts at an entry 1 .. WordCount - 1 (entry 1 when there is only
// one), skipping an entry that was asked already, one that fails the boxes (outside a run)
// or the run filters (during a run), one whose headword equals its first translation, and
// one whose first translation is no entry of TgtLang with its word type and categories.
// The entry asked is marked in UsedWord[SrcLang]. The parsed entry tables of SrcLang are
// overwritten. With no question the result is not asked; the window then shows message 61
// and keeps its controls, but no answer can be checked until a question is drawn.
WordQuestion DrawWordQuestion(const WordBoxes& boxes, const RandomBelow& randomBelow);

// Judges the chosen text (cbWord2.Text) against a question that was asked: right when it is
// the expected answer, or when it is a non-blank word whose own entry of the answer language
// (found with the category box's code only) lists the question word among its 30
// translations into the question language. Sets AnswerOK. The verdict's right answer is the
// expected answer. A question that was not asked cannot be judged right.
Verdict JudgeWordAnswer(const WordQuestion& question, const std::string& choice);

} // namespace lex
