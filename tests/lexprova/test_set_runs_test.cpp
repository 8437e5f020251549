// Test sets run through the program's own windows: the test-set window opened from the
// test menu starts a set, each item's test window asks its real question, the learner
// answers (or closes the window), and the run moves on when the test-set window becomes
// active again. After each run the set files hold exactly the bytes expected.
#include <QHeaderView>
#include <algorithm>
#include <filesystem>

#include "answer_windows.h"
#include "labels.h"
#include "prova_runs.h"

using lex::TfrmTestSet;
using lex::TfrmTSnt;
using lex::TfrmTSyn;
using lex::TfrmTWord;
using lextest::Gap;
using lextest::ProvaFolder;
using lextest::SentenceItem;
using lextest::SentenceLine;
using lextest::SetFile;
using lextest::Utf8;

namespace fs = std::filesystem;

namespace {

// Categories of the sentences written for the runs (and of the fixture's entries).
constexpr int kFood = 1, kAnimals = 2, kMoney = 3, kTime = 6;
// Word types of the fixture's entries.
constexpr int kVerb = 2;

// Two or more sentences of each category that the runs ask, in English and in Russian.
void WriteRunSentences(ProvaFolder& folder) {
    folder.dir.Write(
        "Lexmoria.S01",
        lextest::Lines({SentenceLine(1, "I" + Gap({"am", "is", "are"}) + "hungry.", kFood),
                        SentenceLine(1, "We" + Gap({"are", "is"}) + "thirsty.", kFood),
                        SentenceLine(1, "Bread" + Gap({"is", "are"}) + "good.", kFood),
                        SentenceLine(1, "Is it" + Gap({"cold", "hot"}) + "today?", kTime),
                        SentenceLine(1, "It was" + Gap({"late", "soon"}) + "then.", kTime),
                        SentenceLine(2, "The" + Gap({"cat", "dog"}) + "sleeps.", kAnimals),
                        SentenceLine(2, "A" + Gap({"bird", "fish"}) + "sings.", kAnimals)}));
    using lextest::Russian;
    folder.dir.Write(
        "Lexmoria.S11",
        lextest::Lines(
            {SentenceLine(
                 1, Russian("Я") + Gap({Russian("люблю"), Russian("любит")}) + Russian("чай."),
                 kFood),
             SentenceLine(1,
                          Russian("Мы") + Gap({Russian("пьём"), Russian("пьёт")}) + Russian("сок."),
                          kFood)}));
}

// A run on a fresh program folder: the test menu started, the test-set window opened from
// it, and the learner's moves.
class SetRun {
  public:
    SetRun() {
        lextest::PlugInProgramWindows();
        WriteRunSentences(folder);
        // Only the sets a test writes.
        fs::remove(folder.dir.File("Basics.LXT"));
        folder.dir.Write("Other.LXT", Other.Bytes());
    }

    // A set the runs never touch, listed after the others.
    const SetFile Other = SetFile("Untouched", {SentenceItem({kFood}, 1), SentenceItem()});

    void Write(const std::string& name, const SetFile& set) {
        folder.dir.Write(name + ".LXT", set.Bytes());
    }
    std::string Read(const std::string& name) const { return folder.dir.Read(name + ".LXT"); }

    // Starts the program and opens the test-set window; languages (1) and (2) chosen.
    bool Open(int lang1 = 1, int lang2 = 11) {
        menu = folder.Start();
        lextest::SeedDraws();
        QTest::mouseClick(menu->btnTestSet, Qt::LeftButton);
        sets = lextest::TestSetWindow();
        if (!sets || !lextest::WaitForFocus(sets)) return false;
        Languages(lang1, lang2);
        return true;
    }

    void Languages(int lang1, int lang2) {
        if (lang1) sets->cbLang1->setCurrentIndex(lang1 - 1);
        if (lang2) sets->cbLang2->setCurrentIndex(lang2 - 1);
    }

    // Clicks the grid row of the set listed with that name.
    bool Select(const std::string& name) {
        for (int r = 1; r <= 9; ++r)
            if (sets->Run().TestFileName(r) == name) {
                QTableWidgetItem* item = sets->sgTestList->item(r - 1, 0);
                QTest::mouseClick(sets->sgTestList->viewport(), Qt::LeftButton, {},
                                  sets->sgTestList->visualItemRect(item).center());
                return sets->Run().SelRow() == r;
            }
        return false;
    }

    void Go() { QTest::mouseClick(sets->btnGo, Qt::LeftButton); }

    // The sentence window of the item being asked, once it has the focus.
    TfrmTSnt* Sentence() {
        TfrmTSnt* w = lextest::SentenceWindow();
        if (w && !w->Closed() && lextest::WaitForFocus(w)) return w;
        return nullptr;
    }

    // The window of the item being asked, once it has the focus.
    template <class Window> Window* Asked(const QPointer<lex::Form>& kind) {
        auto* w = dynamic_cast<Window*>(kind.data());
        if (w && !w->Closed() && lextest::WaitForFocus(w)) return w;
        return nullptr;
    }

    // Answers the sentence and goes on with the verdict button (which closes the window).
    void Answer(TfrmTSnt& w, bool right) {
        lextest::AnswerSentence(w, right);
        QTest::mouseClick(w.btnRes, Qt::LeftButton);
    }

    // Answers the word question with its expected translation (or the empty item), checks
    // and goes on.
    bool Answer(TfrmTWord& w, bool right) {
        const lextest::AskTable& asks =
            lex::SrcLang == 1 ? lextest::EnglishToRussian() : lextest::RussianToEnglish();
        const QString asked = w.lblWord->text();
        if (!asks.contains(asked)) return false;
        if (right) {
            if (!lextest::ChooseText(w.cbWord2, asks[asked].answer)) return false;
        } else {
            lextest::Choose(w.cbWord2, 0);
        }
        QTest::mouseClick(w.btnCheck, Qt::LeftButton);
        QTest::mouseClick(w.btnRes, Qt::LeftButton);
        return true;
    }

    // Answers the synonym question with the synonym expected, checks and goes on.
    bool Answer(TfrmTSyn& w) {
        const lextest::AskTable& asks =
            lex::SrcLang == 1 ? lextest::EnglishSynonyms() : lextest::RussianSynonyms();
        const QString asked = w.lblGWord->text();
        if (!asks.contains(asked) || !lextest::ChooseText(w.cbSyn, asks[asked].answer))
            return false;
        QTest::mouseClick(w.btnCheck, Qt::LeftButton);
        QTest::mouseClick(w.btnRes, Qt::LeftButton);
        return true;
    }

    // The learner comes back to the test-set window.
    bool Back() { return lextest::Activate(sets); }

    // The state column of the set's row.
    QString State(const std::string& name) const {
        for (int r = 1; r <= 9; ++r)
            if (sets->Run().TestFileName(r) == name)
                return sets->sgTestList->item(r - 1, 2)->text() + " " +
                       sets->sgTestList->item(r - 1, 3)->text();
        return {};
    }

    ProvaFolder folder;
    lex::TfrmTestMenu* menu = nullptr;
    TfrmTestSet* sets = nullptr;
};

bool NoTestWindowOpen() {
    return !lex::TWordOpen && !lex::TSntOpen && !lex::TSynOpen && !lex::TAntOpen;
}

} // namespace

class TestSetRunsTest : public QObject {
    Q_OBJECT
  private slots:
    void cleanup() { lextest::DestroyProgramWindows(); }
    void threeItemsWithTheMiddleAnswered();
    void threeKindsWithTheMiddleAnswered();
    void stopByClosingThenGoResumes_data();
    void stopByClosingThenGoResumes();
    void runEndsWhenOnlyAnsweredItemsFollow();
    void goOnAFinishedSetDoesNothing();
    void resetThenGo();
    void resetDuringARun();
    void languageListChangedDuringARun();
    void directionChoosesTheLanguage_data();
    void directionChoosesTheLanguage();
    void directionOfWordAndSynonymItems_data();
    void directionOfWordAndSynonymItems();
    void wordItemWithoutAnEntry();
    void sentenceItemWithoutAMatchingSentence_data();
    void sentenceItemWithoutAMatchingSentence();
    void goNeedsBothLanguages();
    void closingTheWindowDuringARun();
    void goReceivingTheFocus();
    void setFileGoneOrSpoiltDuringARun_data();
    void setFileGoneOrSpoiltDuringARun();
};

void TestSetRunsTest::threeItemsWithTheMiddleAnswered() {
    SetRun run;
    const SetFile set("Three",
                      {SentenceItem({kFood}), SentenceItem({kAnimals}, 1), SentenceItem({kTime})});
    run.Write("Three", set);
    QVERIFY(run.Open());
    QVERIFY(run.Select("Three"));
    QCOMPARE(run.sets->lbSel->text(), QStringLiteral("Three"));
    run.Go();
    // Item 1: a sentence about food, asked under the run's filters.
    TfrmTSnt* w = run.Sentence();
    QVERIFY(w);
    QVERIFY(lex::TestSetRunning);
    QCOMPARE(lex::TestSetItem, 1);
    QCOMPARE(int(lex::SentCat1), kFood);
    QVERIFY(!w->cbCat->isVisible() && !w->cbType->isVisible() && !w->cbLevel->isVisible() &&
            !w->btnAnother->isVisible());
    QVERIFY(w->lblLevel->isVisible());
    run.Answer(*w, true);
    QVERIFY(w->Closed());
    QVERIFY(run.Back());
    // Item 2 is answered already: item 3 follows, about time.
    QCOMPARE(lex::TestSetItem, 3);
    w = run.Sentence();
    QVERIFY(w);
    QCOMPARE(int(lex::SentCat1), kTime);
    run.Answer(*w, false);
    // Nothing is written before the run ends, on the next activation.
    QCOMPARE(run.Read("Three"), set.Bytes());
    QVERIFY(run.Back());
    QVERIFY(!lex::TestSetRunning);
    QCOMPARE(lex::TestSetItem, 0);
    QVERIFY(NoTestWindowOpen());
    QCOMPARE(run.Read("Three"), set.WithResults({1, 1, 2}).Bytes());
    QCOMPARE(run.Read("Other"), run.Other.Bytes());
    QCOMPARE(run.State("Three"), QStringLiteral("Finished 3/3"));
    QVERIFY(lex::MessageBox::Records().empty());
}

void TestSetRunsTest::threeKindsWithTheMiddleAnswered() {
    SetRun run;
    const SetFile set("Kinds", {lextest::Item(lextest::kWordItem, 1, {kAnimals}),
                                SentenceItem({kFood}, 2), lextest::Item(lextest::kSynonymItem, 1)});
    run.Write("Kinds", set);
    QVERIFY(run.Open());
    QVERIFY(run.Select("Kinds"));
    run.Go();
    // Item 1: an English animal to translate into Russian.
    auto* word = run.Asked<TfrmTWord>(lex::frmTWord);
    QVERIFY(word);
    QVERIFY(word->lblWord->text() == QLatin1String("cat") ||
            word->lblWord->text() == QLatin1String("dog"));
    QVERIFY(!word->cbCat->isVisible() && !word->btnAnother->isVisible());
    QVERIFY(run.Answer(*word, false));
    QVERIFY(word->Closed());
    QVERIFY(run.Back());
    // Item 3, the middle one being answered: an English synonym.
    QCOMPARE(lex::TestSetItem, 3);
    auto* syn = run.Asked<TfrmTSyn>(lex::frmTSyn);
    QVERIFY(syn);
    QCOMPARE(lex::SrcLang, 1);
    QVERIFY(run.Answer(*syn));
    QVERIFY(run.Back());
    QVERIFY(!lex::TestSetRunning);
    QVERIFY(NoTestWindowOpen());
    QCOMPARE(run.Read("Kinds"), set.WithResults({2, 2, 1}).Bytes());
    QCOMPARE(run.State("Kinds"), QStringLiteral("Finished 3/3"));
}

void TestSetRunsTest::stopByClosingThenGoResumes_data() {
    QTest::addColumn<bool>("clickAgain");
    QTest::newRow("after another grid click") << true;
    QTest::newRow("right after the stop") << false;
}

void TestSetRunsTest::stopByClosingThenGoResumes() {
    QFETCH(bool, clickAgain);
    SetRun run;
    const SetFile set("Stop",
                      {SentenceItem({kFood}), SentenceItem({kTime}), SentenceItem({kFood})});
    run.Write("Stop", set);
    QVERIFY(run.Open());
    QVERIFY(run.Select("Stop"));
    run.Go();
    TfrmTSnt* w = run.Sentence();
    QVERIFY(w);
    run.Answer(*w, false);
    QVERIFY(run.Back());
    // Item 2's window is closed without an answer: the run stops at the next activation
    // and writes what was booked.
    w = run.Sentence();
    QVERIFY(w);
    QCOMPARE(lex::TestSetItem, 2);
    lextest::ClickClose(*w);
    QVERIFY(lex::TestSetStop);
    QVERIFY(run.Back());
    QVERIFY(!lex::TestSetRunning);
    QVERIFY(NoTestWindowOpen());
    const SetFile stopped = set.WithResults({2, 0, 0});
    QCOMPARE(run.Read("Stop"), stopped.Bytes());
    QCOMPARE(run.State("Stop"), QStringLiteral("In progress 1/3"));

    // Go resumes at the item left open.
    if (clickAgain) QVERIFY(run.Select("Stop"));
    QVERIFY(run.sets->btnGo->isVisible());
    run.Go();
    w = run.Sentence();
    QVERIFY(w);
    QVERIFY(lex::TestSetRunning);
    QCOMPARE(lex::TestSetItem, 2);
    QCOMPARE(int(lex::SentCat1), kTime);
    run.Answer(*w, true);
    QVERIFY(run.Back());
    w = run.Sentence();
    QVERIFY(w);
    QCOMPARE(lex::TestSetItem, 3);
    run.Answer(*w, true);
    QVERIFY(run.Back());
    QVERIFY(!lex::TestSetRunning);
    QCOMPARE(run.Read("Stop"), set.WithResults({2, 1, 1}).Bytes());
    QCOMPARE(run.State("Stop"), QStringLiteral("Finished 3/3"));
}

void TestSetRunsTest::runEndsWhenOnlyAnsweredItemsFollow() {
    SetRun run;
    const SetFile set("Front",
                      {SentenceItem({kFood}), SentenceItem({kTime}), SentenceItem({kAnimals}, 2)});
    run.Write("Front", set);
    QVERIFY(run.Open());
    QVERIFY(run.Select("Front"));
    run.Go();
    TfrmTSnt* w = run.Sentence();
    QVERIFY(w);
    run.Answer(*w, true);
    QVERIFY(run.Back());
    w = run.Sentence();
    QVERIFY(w);
    QCOMPARE(lex::TestSetItem, 2);
    run.Answer(*w, true);
    // The activation that books item 2 ends the run: item 3 is answered already.
    QVERIFY(run.Back());
    QVERIFY(!lex::TestSetRunning);
    QVERIFY(NoTestWindowOpen());
    QCOMPARE(run.Read("Front"), set.WithResults({1, 1, 2}).Bytes());
    QCOMPARE(run.State("Front"), QStringLiteral("Finished 3/3"));
}

void TestSetRunsTest::goOnAFinishedSetDoesNothing() {
    SetRun run;
    const SetFile set("Done", {SentenceItem({kFood}, 1), SentenceItem({kTime}, 2)});
    run.Write("Done", set);
    QVERIFY(run.Open());
    QVERIFY(run.Select("Done"));
    run.Go();
    QVERIFY(!lex::TestSetRunning);
    QVERIFY(NoTestWindowOpen());
    QVERIFY(lextest::SentenceWindow() == nullptr);
    QCOMPARE(run.Read("Done"), set.Bytes());
    QVERIFY(lex::MessageBox::Records().empty());
}

void TestSetRunsTest::resetThenGo() {
    SetRun run;
    const SetFile set("Done", {SentenceItem({kFood}, 1), SentenceItem({kTime}, 2)});
    run.Write("Done", set);
    QVERIFY(run.Open());
    QVERIFY(run.Select("Done"));
    QCOMPARE(run.State("Done"), QStringLiteral("Finished 2/2"));
    QTest::mouseClick(run.sets->btnReset, Qt::LeftButton);
    QCOMPARE(run.Read("Done"), set.WithResults({0, 0}).Bytes());
    QCOMPARE(run.Read("Other"), run.Other.Bytes());
    QCOMPARE(run.State("Done"), QStringLiteral("Not started 0/2"));
    // The selection stays: Go runs the set from its first item.
    run.Go();
    TfrmTSnt* w = run.Sentence();
    QVERIFY(w);
    QCOMPARE(lex::TestSetItem, 1);
    QCOMPARE(int(lex::SentCat1), kFood);
}

void TestSetRunsTest::resetDuringARun() {
    SetRun run;
    const SetFile set("Reset",
                      {SentenceItem({kFood}, 1), SentenceItem({kTime}), SentenceItem({kFood})});
    run.Write("Reset", set);
    run.Write("Later", SetFile("Listed later", {SentenceItem({kTime}, 1)}));
    QVERIFY(run.Open());
    QVERIFY(run.Select("Reset"));
    run.Go();
    TfrmTSnt* w = run.Sentence();
    QVERIFY(w);
    QCOMPARE(lex::TestSetItem, 2);
    run.Answer(*w, true);
    QVERIFY(run.Back());
    // While item 3 is asked, the set is reset (which lists every set again).
    w = run.Sentence();
    QVERIFY(w);
    QTest::mouseClick(run.sets->btnReset, Qt::LeftButton);
    QCOMPARE(run.Read("Reset"), set.WithResults({0, 0, 0}).Bytes());
    QVERIFY(w->isVisible());
    run.Answer(*w, false);
    QVERIFY(run.Back());
    // The run's end writes its own set only, with the results booked since the reset.
    QVERIFY(!lex::TestSetRunning);
    QCOMPARE(run.Read("Reset"), set.WithResults({0, 0, 2}).Bytes());
    QCOMPARE(run.Read("Later"), SetFile("Listed later", {SentenceItem({kTime}, 1)}).Bytes());
    QCOMPARE(run.Read("Other"), run.Other.Bytes());
}

void TestSetRunsTest::languageListChangedDuringARun() {
    SetRun run;
    const SetFile set("Langs", {SentenceItem({kFood}), SentenceItem({kFood})});
    run.Write("Langs", set);
    QVERIFY(run.Open(1, 11));
    QVERIFY(run.Select("Langs"));
    run.Go();
    TfrmTSnt* w = run.Sentence();
    QVERIFY(w);
    QCOMPARE(lex::SrcLang, 1);
    QCOMPARE(w->systemCaption(), QStringLiteral("Lexprovaenru Test English sentences"));
    run.Answer(*w, true);
    // Language (1) becomes Russian before the next item.
    run.Languages(11, 0);
    QVERIFY(run.Back());
    w = run.Sentence();
    QVERIFY(w);
    QCOMPARE(lex::TestSetItem, 2);
    QCOMPARE(lex::SrcLang, 11);
    QCOMPARE(lex::TgtLang, 11);
    QCOMPARE(w->systemCaption(), QStringLiteral("Lexprovaenru Test Russian sentences"));
    QVERIFY(w->lbSent1->text() == Utf8("Я") || w->lbSent1->text() == Utf8("Мы"));
    QCOMPARE(w->cbAnswer1->font().family(), QStringLiteral("DejaVu Sans"));
    run.Answer(*w, true);
    QVERIFY(run.Back());
    QCOMPARE(run.Read("Langs"), set.WithResults({1, 1}).Bytes());
}

void TestSetRunsTest::directionChoosesTheLanguage_data() {
    QTest::addColumn<int>("direction");
    QTest::addColumn<int>("src");
    QTest::addColumn<int>("tgt");
    QTest::newRow("direction 1") << 1 << 1 << 11;
    QTest::newRow("direction 2") << 2 << 11 << 1;
    QTest::newRow("any other direction") << 0 << 11 << 1;
}

void TestSetRunsTest::directionChoosesTheLanguage() {
    QFETCH(int, direction);
    QFETCH(int, src);
    QFETCH(int, tgt);
    SetRun run;
    const SetFile set("Dir", {SentenceItem({kFood}, 0, direction)});
    run.Write("Dir", set);
    QVERIFY(run.Open(1, 11));
    QVERIFY(run.Select("Dir"));
    run.Go();
    TfrmTSnt* w = run.Sentence();
    QVERIFY(w);
    QCOMPARE(lex::SrcLang, src);
    QCOMPARE(lex::TgtLang, tgt);
    QCOMPARE(w->ComboLang(QStringLiteral("cbAnswer1")), src);
    run.Answer(*w, false);
    QVERIFY(run.Back());
    QCOMPARE(run.Read("Dir"), set.WithResults({2}).Bytes());
}

void TestSetRunsTest::directionOfWordAndSynonymItems_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("direction");
    QTest::addColumn<int>("src");
    QTest::addColumn<int>("tgt");
    QTest::newRow("word, direction 1") << lextest::kWordItem << 1 << 1 << 11;
    QTest::newRow("word, direction 2") << lextest::kWordItem << 2 << 11 << 1;
    QTest::newRow("synonym, direction 1") << lextest::kSynonymItem << 1 << 1 << 11;
    QTest::newRow("synonym, direction 2") << lextest::kSynonymItem << 2 << 11 << 1;
}

void TestSetRunsTest::directionOfWordAndSynonymItems() {
    QFETCH(int, kind);
    QFETCH(int, direction);
    QFETCH(int, src);
    QFETCH(int, tgt);
    SetRun run;
    const bool word = kind == lextest::kWordItem;
    const SetFile set(
        "Way",
        {lextest::Item(kind, direction, word ? std::vector<int>{kAnimals} : std::vector<int>{})});
    run.Write("Way", set);
    QVERIFY(run.Open(1, 11));
    QVERIFY(run.Select("Way"));
    run.Go();
    QCOMPARE(lex::SrcLang, src);
    QCOMPARE(lex::TgtLang, tgt);
    // The question is one of the language asked, answered in the other (the word test) or
    // in the same (the synonym test); the answer list takes that language's font.
    if (word) {
        auto* w = run.Asked<TfrmTWord>(lex::frmTWord);
        QVERIFY(w);
        QCOMPARE(w->ComboLang(QStringLiteral("cbWord2")), tgt);
        QVERIFY(run.Answer(*w, true));
    } else {
        auto* w = run.Asked<TfrmTSyn>(lex::frmTSyn);
        QVERIFY(w);
        QCOMPARE(w->ComboLang(QStringLiteral("cbSyn")), src);
        QVERIFY(run.Answer(*w));
    }
    QVERIFY(run.Back());
    QVERIFY(!lex::TestSetRunning);
    QCOMPARE(run.Read("Way"), set.WithResults({1}).Bytes());
}

void TestSetRunsTest::wordItemWithoutAnEntry() {
    SetRun run;
    // No verb is about time.
    const SetFile set(
        "None", {lextest::Item(lextest::kWordItem, 1, {kTime}, kVerb), SentenceItem({kFood})});
    run.Write("None", set);
    QVERIFY(run.Open());
    QVERIFY(run.Select("None"));
    lextest::AnswerBoxesInAdvance(1);
    run.Go();
    // Message 61 in its box; the window closed itself and was never shown; the run stops.
    QCOMPARE(lextest::NoQuestionBoxes(), 1);
    QVERIFY(!lex::TWordOpen);
    auto* w = dynamic_cast<TfrmTWord*>(lex::frmTWord.data());
    QVERIFY(!w || (w->Closed() && !w->isVisible()));
    QVERIFY(lex::TestSetStop);
    // Back from the box in the test-set window: the run ends with nothing booked, and the
    // sentence item is not asked.
    QVERIFY(lextest::Activate(run.menu));
    QVERIFY(run.Back());
    QVERIFY(!lex::TestSetRunning);
    QVERIFY(NoTestWindowOpen());
    QVERIFY(lextest::SentenceWindow() == nullptr);
    QCOMPARE(run.Read("None"), set.Bytes());
    QCOMPARE(run.State("None"), QStringLiteral("Not started 0/2"));
}

void TestSetRunsTest::sentenceItemWithoutAMatchingSentence_data() {
    QTest::addColumn<bool>("closedByTheLearner");
    QTest::newRow("closed by the learner") << true;
    QTest::newRow("test-set window activated") << false;
}

void TestSetRunsTest::sentenceItemWithoutAMatchingSentence() {
    QFETCH(bool, closedByTheLearner);
    SetRun run;
    // No sentence is about money.
    const SetFile set("Money", {SentenceItem({kFood}), SentenceItem({kMoney}), SentenceItem()});
    run.Write("Money", set);
    QVERIFY(run.Open());
    QVERIFY(run.Select("Money"));
    run.Go();
    TfrmTSnt* w = run.Sentence();
    QVERIFY(w);
    run.Answer(*w, true);
    QVERIFY(run.Back());
    // The status line says so; the window stays open until the learner leaves it.
    w = run.Sentence();
    QVERIFY(w);
    QCOMPARE(lex::TestSetItem, 2);
    QCOMPARE(w->StatusBar1->currentMessage(),
             QStringLiteral("No more questions match these filters."));
    QVERIFY(lex::MessageBox::Records().empty());
    QVERIFY(w->isVisible() && lex::TSntOpen);
    QVERIFY(!w->btnCheck->isVisible() && !w->btnCheck->isEnabled());
    QVERIFY(lex::TestSetRunning && !lex::TestSetStop);
    // Leaving it stops the run: closing it, or going back to the test-set window, which
    // closes it.
    if (closedByTheLearner) lextest::ClickClose(*w);
    QVERIFY(run.Back());
    QVERIFY(w->Closed());
    QVERIFY(!lex::TestSetRunning);
    QVERIFY(NoTestWindowOpen());
    QCOMPARE(run.Read("Money"), set.WithResults({1, 0, 0}).Bytes());
    QCOMPARE(run.State("Money"), QStringLiteral("In progress 1/3"));
}

void TestSetRunsTest::goNeedsBothLanguages() {
    SetRun run;
    const SetFile set("Both", {SentenceItem({kFood})});
    run.Write("Both", set);
    QVERIFY(run.Open(1, 0));
    QVERIFY(run.Select("Both"));
    QCOMPARE(run.sets->cbLang2->currentIndex(), -1);
    run.Go();
    QVERIFY(!lex::TestSetRunning);
    QVERIFY(lextest::SentenceWindow() == nullptr);
    // The same language twice is a choice.
    run.Languages(0, 1);
    run.Go();
    QVERIFY(run.Sentence());
    QCOMPARE(lex::SrcLang, 1);
    QCOMPARE(lex::TgtLang, 1);
}

void TestSetRunsTest::closingTheWindowDuringARun() {
    SetRun run;
    const SetFile set("Cut", {SentenceItem({kFood}), SentenceItem({kTime})});
    run.Write("Cut", set);
    QVERIFY(run.Open());
    QVERIFY(run.Select("Cut"));
    run.Go();
    TfrmTSnt* w = run.Sentence();
    QVERIFY(w);
    run.Answer(*w, true);
    QVERIFY(run.Back());
    w = run.Sentence();
    QVERIFY(w);
    // The test-set window closes while item 2 is asked: the run is no longer followed and
    // nothing of it is written; the item's window stays.
    lextest::ClickClose(*run.sets);
    QVERIFY(!lex::TestSetRunning);
    QVERIFY(!lex::TestSetOpen);
    QCOMPARE(run.Read("Cut"), set.Bytes());
    QVERIFY(w->isVisible() && lex::TSntOpen);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(lex::frmTestSet.isNull());
    // A new test-set window, once active, closes the item's window and starts nothing.
    QTest::mouseClick(run.menu->btnTestSet, Qt::LeftButton);
    run.sets = lextest::TestSetWindow();
    QVERIFY(run.sets);
    QVERIFY(lextest::WaitForFocus(run.sets));
    QVERIFY(w->Closed());
    QVERIFY(NoTestWindowOpen());
    QVERIFY(!lex::TestSetRunning);
    QCOMPARE(run.Read("Cut"), set.Bytes());
    QCOMPARE(run.State("Cut"), QStringLiteral("Not started 0/2"));
}

void TestSetRunsTest::goReceivingTheFocus() {
    SetRun run;
    const SetFile set("Focus", {SentenceItem({kFood}), SentenceItem({kTime})});
    run.Write("Focus", set);
    QVERIFY(run.Open());
    QVERIFY(run.Select("Focus"));
    // The learner tabs from the list to btnGo: the run starts.
    run.sets->sgTestList->setFocus();
    QTest::keyClick(run.sets->sgTestList, Qt::Key_Tab);
    TfrmTSnt* w = run.Sentence();
    QVERIFY(w);
    QCOMPARE(lex::TestSetItem, 1);
    QCOMPARE(int(std::count(lex::UsedSent[1].begin(), lex::UsedSent[1].end(), true)), 1);
    // Closed unanswered: the focus that comes back to btnGo with the window's activation
    // starts nothing; the run stops.
    lextest::ClickClose(*w);
    QVERIFY(run.Back());
    QCOMPARE(run.sets->focusWidget(), run.sets->btnGo);
    QVERIFY(!lex::TestSetRunning);
    QVERIFY(NoTestWindowOpen());
    QCOMPARE(run.Read("Focus"), set.Bytes());
    // A click on btnGo starts the run once.
    run.Go();
    QVERIFY(run.Sentence());
    QCOMPARE(int(std::count(lex::UsedSent[1].begin(), lex::UsedSent[1].end(), true)), 2);
}

void TestSetRunsTest::setFileGoneOrSpoiltDuringARun_data() {
    QTest::addColumn<bool>("gone");
    QTest::newRow("gone") << true;
    QTest::newRow("spoilt") << false;
}

void TestSetRunsTest::setFileGoneOrSpoiltDuringARun() {
    QFETCH(bool, gone);
    SetRun run;
    const SetFile set("Fragile", {SentenceItem({kFood}), SentenceItem({kTime})});
    run.Write("Fragile", set);
    run.Write("After", SetFile("Listed after", {SentenceItem({kTime}, 1)}));
    QVERIFY(run.Open());
    QVERIFY(run.Select("Fragile"));
    run.Go();
    TfrmTSnt* w = run.Sentence();
    QVERIFY(w);
    run.Answer(*w, true);
    QVERIFY(run.Back());
    w = run.Sentence();
    QVERIFY(w);
    // The file goes, or is spoilt, while item 2 is asked.
    const std::string spoilt = "H\x11Spoilt\x11not a number\r\n";
    if (gone)
        fs::remove(run.folder.dir.File("Fragile.LXT"));
    else
        run.folder.dir.Write("Fragile.LXT", spoilt);
    run.Answer(*w, true);
    lex::MessageBox::SetNextAnswer(lex::MessageBox::Answer::Ok);
    QVERIFY(run.Back());
    // The run is over; the standard error box tells, and no file is made or changed.
    QVERIFY(!lex::TestSetRunning);
    QVERIFY(NoTestWindowOpen());
    QCOMPARE(lex::MessageBox::Records().size(), size_t(1));
    QCOMPARE(lex::MessageBox::Records()[0].kind, lex::MessageBox::Kind::Error);
    if (gone)
        QVERIFY(!run.folder.dir.Exists("Fragile.LXT"));
    else
        QCOMPARE(run.Read("Fragile"), spoilt);
    QCOMPARE(run.Read("After"), SetFile("Listed after", {SentenceItem({kTime}, 1)}).Bytes());
    QCOMPARE(run.Read("Other"), run.Other.Bytes());
    // The window goes on working.
    QVERIFY(run.Select("After"));
    QCOMPARE(run.sets->lbSel->text(), QStringLiteral("Listed after"));
}

QTEST_MAIN(TestSetRunsTest)
#include "test_set_runs_test.moc"
