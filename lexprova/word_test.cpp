#include "word_test.h"

#include "dictionary.h"
#include "entry.h"
#include "key_index.h"
#include "languages.h"
#include "run_filters.h"
#include "test_state.h"
#include "text.h"

namespace lex {

namespace {

constexpr int AttemptsPerWord = 3;

// An entry 1 .. count - 1: the last entry is never drawn (entry 1 of a one-entry language).
int DrawEntry(int count, const RandomBelow& randomBelow) {
    return 1 + randomBelow(count - 1);
}

// Parses entry i of language L.
void Parse(int L, int i) {
    CurWord[L] = Words[L][i];
    LoadEntry(L);
}

bool Marked(int L, int i) {
    const auto& marks = UsedWord[L];
    return static_cast<size_t>(i) < marks.size() && marks[i];
}

void Mark(int L, int i) {
    auto& marks = UsedWord[L];
    if (static_cast<size_t>(i) >= marks.size()) marks.resize(static_cast<size_t>(i) + 1, false);
    marks[i] = true;
}

} // namespace

WordQuestion DrawWordQuestion(const WordBoxes& boxes, const RandomBelow& randomBelow) {
    WordQuestion q;
    const int src = SrcLang, tgt = TgtLang;
    if (!ValidLang(src) || !ValidLang(tgt)) return q;
    const int count = WordCount[src];
    const long attempts = static_cast<long>(AttemptsPerWord) * count;
    for (long a = 0; a < attempts && IsBlank(q.answerWord); ++a) {
        const int i = DrawEntry(count, randomBelow);
        Parse(src, i);
        if (Marked(src, i)) continue;
        if (!TestSetRunning ? !EntryPassesBoxes(src, boxes) : !EntryPassesRunFilters(src)) continue;
        const std::string& first = Trans[src][tgt][1];
        if (EntryWord[src] == first) continue;
        const CatCodes& cats = EntryCats[src];
        int found = 0;
        FindWord(first, EntryType[src], 0, tgt, found, cats[1], cats[2], cats[3], cats[4], cats[5]);
        if (found == 0) continue;
        // The entry asked is the one marked, so that it is not asked again while the
        // program runs.
        Mark(src, i);
        q.questionWord = EntryWord[src];
        q.answerWord = first;
    }
    if (IsBlank(q.answerWord)) return WordQuestion{};

    q.asked = true;
    q.srcLang = src;
    q.tgtLang = tgt;
    q.cat = boxes.cat;
    q.cats = QuestionCatsLabel(src);
    const Byte type = EntryType[src];
    const auto candidate = [&](std::string& word) {
        Parse(src, DrawEntry(count, randomBelow));
        const std::string& first = Trans[src][tgt][1];
        if (EntryType[src] != type || IsBlank(first) || first == q.answerWord ||
            CarriesSkipCat(EntryCats[src]))
            return false;
        word = first;
        return true;
    };
    // The choices are sorted and told apart by the sort key of the question language.
    std::vector<std::string> choices =
        DrawChoices(src, q.answerWord, ChoiceDrawLimit(count), candidate);
    q.items.reserve(choices.size() + 1);
    q.items.emplace_back();
    for (auto& c : choices)
        q.items.push_back(std::move(c));
    return q;
}

Verdict JudgeWordAnswer(const WordQuestion& question, const std::string& choice) {
    Verdict v;
    v.rightAnswer = question.answerWord;
    if (!question.asked) {
        AnswerOK = false;
        return v;
    }
    if (choice == question.answerWord) {
        v.right = true;
    } else if (!IsBlank(choice)) {
        const int src = question.srcLang, tgt = question.tgtLang;
        int found = 0;
        FindWord(choice, 0, 0, tgt, found, static_cast<Byte>(question.cat), 0, 0, 0, 0);
        if (found > 0) {
            CurWord[tgt] = Words[tgt][found];
            LoadEntry(tgt);
            // A blank question word would match the empty slots of any entry.
            const std::string& asked = question.questionWord;
            for (int k = 1; k <= MaxTrans && !v.right && !IsBlank(asked); ++k)
                v.right = Trans[tgt][src][k] == asked;
        }
    }
    AnswerOK = v.right;
    return v;
}

} // namespace lex
