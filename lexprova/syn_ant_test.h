// The synonym and antonym tests: one logic within one language, SrcLang, asking for a
// headword's first synonym or first antonym among ten words. The two tests differ only in
// the tables they work on and the texts of their windows, given by a SynAntKind.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "constants.h"
#include "entry.h"
#include "entry_draw.h"
#include "random_below.h"

namespace lex {

// What sets the synonym test and the antonym test apart.
struct SynAntKind {
    int testSetKind;        // kind number of a test-set item: 3 synonym, 4 antonym
    int titleMessage;       // the message that ends the window's title: 62, 65
    int answerLabelMessage; // the text of lblSyn / lblAnt: 63, 66
    // The list of the parsed entry that is asked: Synonyms or Antonyms.
    std::array<WordList30, EntrySlots>& list;
    // The accepted answers and their count: SynAnswers, SynAnswerCount or AntAnswers,
    // AntAnswerCount.
    std::array<std::string, MaxSyn + 1>& answers;
    Byte& answerCount;
    // The asked-once marks of the test kind: UsedSyn or UsedAnt.
    std::array<std::vector<bool>, NumLangs + 1>& marks;
};

extern const SynAntKind SynonymTest;
extern const SynAntKind AntonymTest;

// A question of the synonym or antonym test, everything the window shows of it.
struct SynAntQuestion {
    bool asked = false;       // false: no question could be drawn (message 61)
    std::string questionWord; // the headword asked, shown in lblGWord
    std::string answerWord;   // AnswerWord: the expected answer, its first synonym (antonym)
    std::string cats;         // the text of lblCats
    // The answer combo's items in the order they are added, without an empty item: ten
    // choices (fewer when the dictionary has no more distinct candidates), the expected
    // answer among them.
    std::vector<std::string> items;
};

// Draws the next question in SrcLang: at most three times WordCount[SrcLang] attempts at
// any entry, skipping an entry that is marked, one that fails the level box, the type and
// category boxes (outside a run) or the run filters (during a run), one whose first word of
// the list is blank, and one whose first word of the list is no headword with its word type
// and categories. The entry of that answer word is marked in the kind's marks, and the
// accepted answers hold the answer word alone. The parsed entry tables of SrcLang are
// overwritten. With no question the result is not asked; the window then shows message 61,
// empties lblGWord and keeps its other controls, but no answer can be checked until a
// question is drawn.
SynAntQuestion DrawSynAntQuestion(const SynAntKind& kind, const WordBoxes& boxes,
                                  const RandomBelow& randomBelow);

// Judges the text of the answer combo against a question that was asked: right when it is,
// byte for byte, the expected answer or one of the kind's accepted answers; there is no
// other way to be right. Sets AnswerOK. The verdict's right answer is the expected answer.
Verdict JudgeSynAntAnswer(const SynAntKind& kind, const SynAntQuestion& question,
                          const std::string& choice);

} // namespace lex
