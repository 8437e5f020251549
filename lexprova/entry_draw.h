// What the question draws of the word, synonym and antonym tests share: the window's filter
// boxes as plain values, the category label of a question, the ten choices and the verdict.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace lex {

// The filter boxes of a word, synonym or antonym window when it draws a question. Item 0 of
// every box means no filter.
struct WordBoxes {
    int level = 0;    // cbLevel.ItemIndex: the level a question must have
    int catIndex = 0; // cbCat.ItemIndex
    int cat = 0;      // FindCategory(UiLang, cbCat.Text): the category number
    int type = 0;     // TypeFilter (cbType.ItemIndex): the word type a question must have
};

// The outcome of checking an answer: right or wrong, and the right answer that a wrong
// verdict shows.
struct Verdict {
    bool right = false;
    std::string rightAnswer;
};

// Whether the parsed entry of L passes the boxes as they act outside a run: the word type
// when one is chosen, the level when one is chosen, and a chosen category among the first
// three category codes (the fourth and fifth are not looked at).
bool EntryPassesBoxes(int L, const WordBoxes& boxes);

// The text of lblCats for the question parsed into the entry tables of L. During a run (the
// filter boxes hidden) it starts with the word type's name and, for a level above 0, ","
// and the level's name, then a blank; in both modes "(" + the category names up to the
// first code 0, separated by ",", + ")" follows when the entry has a first category. Names
// are those of the interface language; a number outside its table has an empty name.
std::string QuestionCatsLabel(int L);

// One draw of a candidate for the choices: parses an entry and, when it counts, gives the
// word it offers and returns true.
using CandidateDraw = std::function<bool(std::string& word)>;

// The choices of a question in the order a choice box receives them. Position 1 holds the
// answer; candidates fill positions 2 to 10, and every time ten are filled the eleven
// positions (the eleventh always empty) are sorted by the sort key of sortLang with
// repeated keys removed, the first of them kept (so the answer always stays). Drawing ends
// when ten choices of distinct keys are found, or after maxDraws candidate draws: a
// dictionary without nine more distinct candidates then offers the choices it has, sorted
// and without repeated keys, the answer among them.
std::vector<std::string> DrawChoices(int sortLang, const std::string& answer, long maxDraws,
                                     const CandidateDraw& draw);

// The bound on candidate draws for a dictionary of wordCount entries.
long ChoiceDrawLimit(int wordCount);

} // namespace lex
