/*
 * Asks for the first word in a headword's synonym or antonym list and judges the choice. A
 * SynAntKind selects the tables, so both tests share this code. Drawing parses random entries into
 * the shared entry tables until one passes, then parses more to collect the other choices.
 * JudgeSynAntAnswer relies on the answers that the last draw left in the kind's tables.
 */
#include "syn_ant_test.h"

#include "dictionary.h"
#include "key_index.h"
#include "languages.h"
#include "run_filters.h"
#include "test_state.h"
#include "text.h"

namespace lex {

// The last four members are references to shared tables, so a draw writes through them although
// the kind itself is const.
const SynAntKind SynonymTest{3, 62, 63, Synonyms, SynAnswers, SynAnswerCount, UsedSyn};
const SynAntKind AntonymTest{4, 65, 66, Antonyms, AntAnswers, AntAnswerCount, UsedAnt};

namespace {

constexpr int AttemptsPerWord = 3;

void Parse(int L, int i) {
    CurWord[L] = Words[L][i];
    LoadEntry(L);
}

bool Marked(const std::vector<bool>& marks, int i) {
    return static_cast<size_t>(i) < marks.size() && marks[i];
}

void Mark(std::vector<bool>& marks, int i) {
    if (static_cast<size_t>(i) >= marks.size()) marks.resize(static_cast<size_t>(i) + 1, false);
    marks[i] = true;
}

} // namespace

SynAntQuestion DrawSynAntQuestion(const SynAntKind& kind, const WordBoxes& boxes,
                                  const RandomBelow& randomBelow) {
    SynAntQuestion q;
    const int L = SrcLang;
    if (!ValidLang(L)) return q;
    const int count = WordCount[L];
    // With 100 entries, 300 attempts are examined in full; the 301st pass parses one more entry
    // and gives up.
    const long attempts = static_cast<long>(AttemptsPerWord) * count;
    std::vector<bool>& marks = kind.marks[L];
    std::string question; // the headword of the entry last accepted
    for (long a = 1; IsBlank(question); ++a) {
        // Every entry 1 .. count can be drawn, the last one included.
        int i = 0;
        if (count > 0) {
            i = 1 + randomBelow(count);
            Parse(L, i);
        }
        // An empty dictionary has 0 attempts and returns here on the first pass, before index 0 is
        // used.
        if (a > attempts) return q;
        if (Marked(marks, i)) continue;
        if (boxes.level > 0 && boxes.level != EntryLevel[L]) continue;
        if (!TestSetRunning ? !EntryPassesBoxes(L, boxes) : !EntryPassesRunFilters(L)) continue;
        // Cleared before the list is checked, so an entry rejected for a blank first word leaves
        // no accepted answers behind.
        kind.answers = {};
        kind.answerCount = 0;
        // Only the first word of the list is asked for.
        const std::string& first = kind.list[L][1];
        if (IsBlank(first)) continue;
        kind.answers[1] = first;
        kind.answerCount = 1;
        const CatCodes& cats = EntryCats[L];
        int found = 0;
        // The answer must itself be a headword with the type and categories of the entry asked;
        // found staying 0 rejects the entry.
        FindWord(first, EntryType[L], 0, L, found, cats[1], cats[2], cats[3], cats[4], cats[5]);
        if (found == 0) continue;
        // The answer's entry is marked, not the entry asked: a word that served as an answer
        // is not asked itself in this test kind while the program runs.
        Mark(marks, found);
        question = EntryWord[L];
    }

    q.asked = true;
    q.questionWord = question;
    q.answerWord = kind.answers[1];
    q.cats = QuestionCatsLabel(L);
    // Copied because candidate parses other entries over EntryType[L]. The headword and the
    // category label are taken before DrawChoices for the same reason.
    const Byte type = EntryType[L];
    const auto candidate = [&](std::string& word) {
        Parse(L, 1 + randomBelow(count));
        // Wrong choices share the question's word type, so the type does not give the answer away.
        if (EntryType[L] != type || CarriesSkipCat(EntryCats[L])) return false;
        word = EntryWord[L];
        return true;
    };
    q.items = DrawChoices(L, q.answerWord, ChoiceDrawLimit(count), candidate);
    return q;
}

Verdict JudgeSynAntAnswer(const SynAntKind& kind, const SynAntQuestion& question,
                          const std::string& choice) {
    Verdict v;
    v.rightAnswer = question.answerWord;
    if (question.asked) {
        v.right = choice == question.answerWord;
        for (int k = 1; k <= kind.answerCount && k <= MaxSyn && !v.right; ++k)
            v.right = choice == kind.answers[k];
    }
    AnswerOK = v.right;
    return v;
}

} // namespace lex
