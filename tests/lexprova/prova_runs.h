// Support for the tests that drive the program's own test windows and its test-set window:
// the windows plugged in at their creation points as the program has them, sentence files
// and test-set files written for a test, answering a sentence question as a learner does,
// and giving a window the focus as the learner does by clicking it.
#pragma once

#include <QStatusBar>
#include <QTest>
#include <initializer_list>
#include <string>
#include <vector>

#include "combo_items.h"
#include "prova_window.h"
#include "random_below.h"
#include "sentences.h"
#include "test_set.h"
#include "test_windows.h"
#include "tsnt.h"

namespace lextest {

// Whether the window holds the focus.
inline bool HasFocus(QWidget* w) {
    return w->windowHandle() && QGuiApplication::focusWindow() == w->windowHandle();
}

} // namespace lextest

namespace lextest {

// The program's creation points as it starts (the tests' reset empties them).
struct ProgramMakers {
    lex::WindowMaker word, sentence, synonym, antonym, testSet;
};
inline const ProgramMakers kProgramMakers{lex::MakeTWord, lex::MakeTSnt, lex::MakeTSyn,
                                          lex::MakeTAnt, lex::MakeTestSet};

inline void PlugInProgramWindows() {
    lex::MakeTWord = kProgramMakers.word;
    lex::MakeTSnt = kProgramMakers.sentence;
    lex::MakeTSyn = kProgramMakers.synonym;
    lex::MakeTAnt = kProgramMakers.antonym;
    lex::MakeTestSet = kProgramMakers.testSet;
}

// The draws of a test follow one sequence.
inline void SeedDraws(uint32_t seed = 20240601) {
    lex::SeedProgramGenerator(seed);
}

// A gap of a sentence: its options, the right one first.
inline std::string Gap(std::initializer_list<std::string> options) {
    std::string gap = "\x12";
    for (const std::string& o : options) {
        if (gap.size() > 1) gap += '\x14';
        gap += o;
    }
    return gap + "\x12";
}

// A line of a sentence file: level, the text (parts and gaps), two categories, two types.
inline std::string SentenceLine(int level, const std::string& text, int cat1 = 0, int cat2 = 0,
                                int type1 = 0, int type2 = 0) {
    auto number = [](int n) { return n ? std::to_string(n) : std::string(); };
    return std::to_string(level) + "\x11" + text + "\x11" + number(cat1) + "\x11" + number(cat2) +
           "\x11" + number(type1) + "\x11" + number(type2);
}

inline std::string Lines(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& l : lines)
        out += l + "\r\n";
    return out;
}

// The sentence window, or null.
inline lex::TfrmTSnt* SentenceWindow() {
    return dynamic_cast<lex::TfrmTSnt*>(lex::frmTSnt.data());
}

// The test-set window, or null.
inline lex::TfrmTestSet* TestSetWindow() {
    return dynamic_cast<lex::TfrmTestSet*>(lex::frmTestSet.data());
}

// Chooses the item whose bytes are (or, with right false, are not) the right option of gap g
// of the sentence shown; false when the box has no such item.
inline bool ChooseOption(QComboBox* gap, int g, bool right) {
    const std::string& option = lex::GapOptions[1][g];
    for (int i = 0; i < gap->count(); ++i)
        if ((lex::ItemBytes(gap, i) == option) == right) {
            gap->setCurrentIndex(i);
            return true;
        }
    return false;
}

// Answers the sentence shown, every shown gap with its right option (or the first gap with
// a wrong one), and checks the answer.
inline void AnswerSentence(lex::TfrmTSnt& w, bool right) {
    QComboBox* gaps[] = {w.cbAnswer1, w.cbAnswer2, w.cbAnswer3};
    for (int g = 1; g <= 3; ++g)
        if (gaps[g - 1]->isVisible()) ChooseOption(gaps[g - 1], g, right || g > 1);
    QTest::mouseClick(w.btnCheck, Qt::LeftButton);
}

// Gives the window the focus as a click on it does, and lets its activation run (which may
// pass the focus on to a window it opens).
inline bool Activate(QWidget* w) {
    if (HasFocus(w)) return true;
    bool reached = false;
    const QMetaObject::Connection watch =
        QObject::connect(qApp, &QGuiApplication::focusWindowChanged, [&reached, w](QWindow* now) {
            if (now && now == w->windowHandle()) reached = true;
        });
    w->raise();
    w->activateWindow();
    const bool ok = QTest::qWaitFor([&reached] { return reached; });
    QObject::disconnect(watch);
    return ok;
}

// A test-set file, built the way the program writes one.
inline constexpr int kWordItem = 1, kSentenceItem = 2, kSynonymItem = 3, kAntonymItem = 4;

struct SetItem {
    int kind = kSentenceItem;
    int direction = 1;
    int wordType = 0;
    std::vector<int> needCats;
    int result = 0;
};

// An item of a kind, with its direction, required categories, word type and result.
inline SetItem Item(int kind, int direction = 1, std::vector<int> needCats = {}, int wordType = 0,
                    int result = 0) {
    SetItem i;
    i.kind = kind;
    i.direction = direction;
    i.needCats = std::move(needCats);
    i.wordType = wordType;
    i.result = result;
    return i;
}

// A sentence item asking a sentence of the categories, its result given.
inline SetItem SentenceItem(std::vector<int> needCats = {}, int result = 0, int direction = 1) {
    return Item(kSentenceItem, direction, std::move(needCats), 0, result);
}

struct SetFile {
    std::string title;
    int level = 0;
    std::vector<int> skipCats;
    std::vector<std::string> desc; // up to six, for interface languages 1..6
    std::vector<SetItem> items;
    // The header's counts; -1: those of the items.
    int count = -1, right = -1, wrong = -1;

    SetFile(std::string t, std::vector<SetItem> i) : title(std::move(t)), items(std::move(i)) {}
    SetFile& Level(int l) {
        level = l;
        return *this;
    }
    SetFile& Desc(std::vector<std::string> d) {
        desc = std::move(d);
        return *this;
    }
    SetFile& Skip(std::vector<int> cats) {
        skipCats = std::move(cats);
        return *this;
    }

    std::string Bytes() const {
        auto join = [](const std::vector<int>& cats) {
            std::string out;
            for (int c : cats)
                out += (out.empty() ? "" : "\x13") + std::to_string(c);
            return out;
        };
        int r = 0, w = 0;
        for (const SetItem& i : items) {
            r += i.result == 1;
            w += i.result == 2;
        }
        std::string descs;
        for (int d = 0; d < 6; ++d)
            descs += (d ? "\x13" : "") + (d < int(desc.size()) ? desc[d] : std::string());
        const int n = count >= 0 ? count : int(items.size());
        std::string out = "H\x11" + title + "\x11" + "0\x11" + std::to_string(level) + "\x11" +
                          join(skipCats) + "\x11" + descs + "\x11" + std::to_string(n) + "\x11" +
                          std::to_string(right >= 0 ? right : r) + "\x11" +
                          std::to_string(wrong >= 0 ? wrong : w) + "\r\n";
        int number = 0;
        for (const SetItem& i : items)
            out += "R\x11" + std::to_string(++number) + "\x11" + "0\x11" + std::to_string(i.kind) +
                   "\x11" + std::to_string(i.direction) + "\x11" + "T\x11" +
                   std::to_string(i.wordType) + "\x11" + join(i.needCats) + "\x11\x11" +
                   std::to_string(i.result) + "\r\n";
        return out;
    }

    // The same set with the results of its items replaced, in order.
    SetFile WithResults(std::initializer_list<int> results) const {
        SetFile s = *this;
        s.right = s.wrong = -1;
        size_t k = 0;
        for (int r : results)
            s.items[k++].result = r;
        return s;
    }
};

} // namespace lextest
