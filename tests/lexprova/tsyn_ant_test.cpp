// The synonym and antonym windows on the fixture's dictionaries: opened from the main
// window, their controls and what sets them apart, the question they lay out, answers
// judged right and wrong with the verdict and the score, other questions without scoring,
// the filter boxes, message 61 outside a run, the language of an open window changed by
// the menu, the answer list in the tested language's font, and items of a test-set run.
#include <QAbstractItemView>
#include <QSet>

#include "answer_windows.h"
#include "code_page.h"
#include "combo_item_drawer.h"
#include "labels.h"
#include "random_below.h"
#include "score_text.h"
#include "system_services.h"

using lex::TfrmTestMenu;
using lex::TSynAntWindow;
using lextest::AskTable;
using lextest::ProvaFolder;
using lextest::Utf8;

namespace {

// The random generator is seeded after the start, so whatever the start itself draws cannot shift
// the questions. Each test thus begins its draws from the same state and sees the same sequence
// from run to run.
TfrmTestMenu* StartProgram(ProvaFolder& folder) {
    lextest::PlugInAnswerWindows();
    lextest::AnswerBoxesInAdvance();
    TfrmTestMenu* menu = folder.Start();
    lex::SeedProgramGenerator(20240612);
    return menu;
}

// The kind is read off the button's name alone: "btnTestSyn1" and "btnTestSyn2" are synonyms, any
// other name counts as an antonym button. The digit at the end picks the language of the program's
// pair, so in Lexprovaenru 1 tests English and 2 tests Russian.
bool IsSynonymButton(const QString& button) {
    return button.startsWith(QLatin1String("btnTestSyn"));
}

// Reads the program's own pointer to the window of that kind. The cast gives null when there is no
// window or it is of another class, so callers check the result before using it.
TSynAntWindow* WindowOf(const QString& button) {
    return qobject_cast<TSynAntWindow*>(
        (IsSynonymButton(button) ? lex::frmTSyn : lex::frmTAnt).data());
}

// The click is handled before mouseClick returns, so the window pointer can be read straight away.
// A window that was already open is returned as well, which nextQuestionFollowsTheMenusLanguage
// relies on.
TSynAntWindow* Open(TfrmTestMenu* menu, const QString& button) {
    QTest::mouseClick(menu->client()->findChild<QPushButton*>(button), Qt::LeftButton);
    return WindowOf(button);
}

// Data rows name their table by a short key, language then kind. The key must be in the map:
// value() gives a null pointer for any other, and it is dereferenced here. A row for a new
// language or kind needs its entry added first.
const AskTable& TableOf(const QString& name) {
    static const QMap<QString, const AskTable*> tables{{"en syn", &lextest::EnglishSynonyms()},
                                                       {"en ant", &lextest::EnglishAntonyms()},
                                                       {"ru syn", &lextest::RussianSynonyms()},
                                                       {"th syn", &lextest::ThaiSynonyms()},
                                                       {"th ant", &lextest::ThaiAntonyms()}};
    return *tables.value(name);
}

// The controls that the tab key focuses, in their order from the window on.
QStringList TabOrder(QWidget* window) {
    QStringList order;
    // The focus chain is a ring, so the walk ends when it comes back to the window. isVisibleTo
    // asks whether a control would show with its window, and a hidden or disabled control is left
    // out of the list.
    for (QWidget* w = window->nextInFocusChain(); w != window; w = w->nextInFocusChain())
        if ((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(window) && w->isEnabled())
            order << w->objectName();
    return order;
}

} // namespace

// Each test makes its own folder and starts the program in it, opens a window through the menu or
// through ShowTestWindow, and compares what the window shows with the fixture's tables and the
// program's global counters and flags. A slot ending in _data fills the rows for the test of the
// same name.
class TSynAntTest : public QObject {
    Q_OBJECT
  private slots:
    // Qt Test calls this after each test function and each data row, also when a failed check left
    // the function early. The test's local ProvaFolder has been destroyed by then.
    void cleanup() { lextest::DestroyProgramWindows(); }
    void opensFromTheMainWindow_data();
    void opensFromTheMainWindow();
    void checking_data();
    void checking();
    void anotherQuestionWithoutScoring();
    void filterChanges();
    void noQuestionOutsideARun_data();
    void noQuestionOutsideARun();
    void languageWithoutEntries();
    void nextQuestionFollowsTheMenusLanguage();
    void answerListInTheTestedLanguagesFont();
    void nothingOverlaps_data();
    void nothingOverlaps();
    void runItem_data();
    void runItem();
    void runItemWithoutQuestionClosesTheWindow();
};

// The two windows are one class family with small differences, and each column holds one of them:
// the names and texts of the answer controls, the border, the size and the left edge of the score.
void TSynAntTest::opensFromTheMainWindow_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("answerLabel");
    QTest::addColumn<QString>("labelText");
    QTest::addColumn<QString>("comboName");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("sizesToControls");
    QTest::addColumn<int>("scoreLeft");
    QTest::addColumn<QString>("table");
    QTest::newRow("synonym") << "btnTestSyn1"
                             << "lex::TfrmTSyn"
                             << "Lexprovaenru Test English  Synonyms"
                             << "lblSyn"
                             << "Synonym"
                             << "cbSyn" << QSize(804, 147) << false << 1 << "en syn";
    QTest::newRow("antonym") << "btnTestAnt1"
                             << "lex::TfrmTAnt"
                             << "Lexprovaenru Test English  Antonyms"
                             << "lblAnt"
                             << "Antonym"
                             << "cbAnt" << QSize(804, 148) << true << 5 << "en ant";
}

void TSynAntTest::opensFromTheMainWindow() {
    QFETCH(QString, button);
    QFETCH(QString, className);
    QFETCH(QString, title);
    QFETCH(QString, answerLabel);
    QFETCH(QString, labelText);
    QFETCH(QString, comboName);
    QFETCH(QSize, size);
    QFETCH(bool, sizesToControls);
    QFETCH(int, scoreLeft);
    QFETCH(QString, table);
    ProvaFolder folder;
    TfrmTestMenu* menu = StartProgram(folder);
    TSynAntWindow* w = Open(menu, button);
    // A failed QVERIFY returns from the test, so the null check here guards the uses of w below.
    QVERIFY(w && w->isVisible());
    QCOMPARE(QString::fromLatin1(w->metaObject()->className()), className);
    // Each kind has its own open flag. It must be set while the window is up, and runItem checks
    // that it is cleared on closing.
    QVERIFY(IsSynonymButton(button) ? lex::TSynOpen : lex::TAntOpen);
    QCOMPARE(w->systemCaption(), title);
    // The two spaces are part of the expected text, as they are in the window titles.
    QCOMPARE(w->lblWord->text(), QStringLiteral("English  Word"));
    QCOMPARE(w->lblAnswer->objectName(), answerLabel);
    QCOMPARE(w->lblAnswer->text(), labelText);
    QCOMPARE(w->cbAnswer->objectName(), comboName);
    QCOMPARE(w->lblType->text(), QStringLiteral("Test Type"));
    QCOMPARE(w->btnAnother->text(), QStringLiteral("Another Word?"));
    QCOMPARE(w->btnCheck->text(), QStringLiteral("Check"));
    QVERIFY(w->windowFlags() & Qt::WindowStaysOnTopHint);
    QCOMPARE(w->borderStyle() == lex::FormBorder::Single, sizesToControls);
    // Only the window that does not size itself to its controls is held to a fixed size. The other
    // has the Single border, and its size follows from what it contains.
    if (!sizesToControls) QCOMPARE(w->size(), size);

    // The design places of its own controls.
    QCOMPARE(w->lblWord->pos(), QPoint(1, 56));
    QCOMPARE(w->lblGWord->pos(), QPoint(128, 56));
    QCOMPARE(w->lblCats->pos(), QPoint(368, 56));
    QCOMPARE(w->lblAnswer->pos(), QPoint(1, 80));
    QCOMPARE(w->cbAnswer->geometry(), QRect(125, 75, 236, 21));
    QCOMPARE(w->cbAnswer->maxVisibleItems(), 11);
    QCOMPARE(w->btnRes->pos(), QPoint(368, 72));
    QCOMPARE(w->lblRes1->pos(), QPoint(480, 80));
    QCOMPARE(w->lblRes2->pos(), QPoint(552, 80));
    QCOMPARE(w->Score->pos(), QPoint(scoreLeft, 103));
    for (QLabel* l : {w->lblWord, w->lblGWord, w->lblCats, w->lblAnswer}) {
        QVERIFY(l->font().bold());
        QCOMPARE(l->font().pixelSize(), 12);
        QCOMPARE(l->font().family(), QStringLiteral("DejaVu Sans"));
    }
    // The answer list comes first, then the three filters, then the buttons. btnCheck has to be
    // enabled at this point, or it would be missing from the list.
    QCOMPARE(TabOrder(w),
             (QStringList{comboName, "cbLevel", "cbCat", "cbType", "btnCheck", "btnAnother"}));

    // The question: ten words of the question's type (all the fixture's adjectives but
    // one), sorted by the combo, without an empty item and with none chosen.
    QVERIFY(lextest::AnotherUntil(*w, [] { return true; }));
    const AskTable& asks = TableOf(table);
    const QString asked = w->lblGWord->text();
    QVERIFY2(asks.contains(asked), qPrintable(asked));
    // Outside a run the label holds just the categories of the entry. In a run more text stands in
    // front of them, as runItem shows.
    QCOMPARE(w->lblCats->text(), asks[asked].cats);
    const QStringList items = lextest::ItemTexts(w->cbAnswer);
    QCOMPARE(items.size(), 10);
    QVERIFY(!items.contains(QString()));
    QVERIFY(items.contains(asks[asked].answer));
    QVERIFY(lextest::SortedAsTheBoxSorts(items));
    // A set drops duplicates, so ten members mean ten different words. With the loop below, which
    // accepts only the eleven listed adjectives, this proves that exactly one of them is left out.
    QCOMPARE(QSet<QString>(items.begin(), items.end()).size(), 10);
    const QStringList adjectives{"big",  "black", "cold", "good",  "green", "hot",
                                 "huge", "large", "old",  "small", "young"};
    for (const QString& item : items)
        QVERIFY2(adjectives.contains(item), qPrintable(item));
    QCOMPARE(w->cbAnswer->currentIndex(), -1);
    // focusWidget() remembers the child that last took the focus within this window, so the check
    // does not depend on the window being the active one on the desktop.
    QCOMPARE(w->focusWidget(), w->cbAnswer);
    QVERIFY(lextest::Answering(*w));
}

// The rows cover both places for the expected answer. With interface and tested language both 1, a
// wrong answer gives the 417 wide button with the answer on it. When they differ, as in interface
// 11 with English or interface 1 with Russian, the button is 105 wide and lblRes1 shows the answer
// in the tested language's font. A right answer gives 417 in each row and needs no label.
void TSynAntTest::checking_data() {
    QTest::addColumn<QString>("exe");
    QTest::addColumn<int>("ui");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("pick");    // right, wrong or none
    QTest::addColumn<QString>("caption"); // %1 stands for the expected answer
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("labelFont"); // lblRes1 shows the answer in it; empty: hidden
    const QString en = "Lexprovaenru", th = "Lexprovaenth";
    QTest::newRow("synonym, right") << en << 1 << "btnTestSyn1"
                                    << "en syn"
                                    << "right"
                                    << "Right!" << 417 << "";
    QTest::newRow("synonym, wrong: the answer on the button") << en << 1 << "btnTestSyn1"
                                                              << "en syn"
                                                              << "wrong"
                                                              << "Wrong! -  %1" << 417 << "";
    // Checking without a choice is allowed and is judged like a wrong choice, with the answer
    // shown.
    QTest::newRow("synonym, nothing chosen") << en << 1 << "btnTestSyn1"
                                             << "en syn"
                                             << "none"
                                             << "Wrong! -  %1" << 417 << "";
    QTest::newRow("antonym, right, Russian interface") << en << 11 << "btnTestAnt1"
                                                       << "en ant"
                                                       << "right" << Utf8("Верно!") << 417 << "";
    QTest::newRow("antonym, wrong, Russian interface")
        << en << 11 << "btnTestAnt1"
        << "en ant"
        << "wrong" << Utf8("Неверно!") << 105 << "DejaVu Sans";
    // The Russian adjectives are the two synonyms: the wrong one is the question itself.
    QTest::newRow("synonym in Russian, wrong") << en << 1 << "btnTestSyn2"
                                               << "ru syn"
                                               << "wrong"
                                               << "Wrong!" << 105 << "DejaVu Sans";
    QTest::newRow("antonym in Thai, wrong") << th << 1 << "btnTestAnt2"
                                            << "th ant"
                                            << "wrong"
                                            << "Wrong!" << 105 << "Loma";
    QTest::newRow("synonym in Thai, right") << th << 1 << "btnTestSyn2"
                                            << "th syn"
                                            << "right"
                                            << "Right!" << 417 << "";
}

// Asks one question, answers it as the row says, and leaves the comparison of button, label, beep
// and score to CompareVerdict. Afterwards it goes on to the next question, to show that the
// verdict button leads there.
void TSynAntTest::checking() {
    QFETCH(QString, exe);
    QFETCH(int, ui);
    QFETCH(QString, button);
    QFETCH(QString, table);
    QFETCH(QString, pick);
    QFETCH(QString, caption);
    QFETCH(int, width);
    QFETCH(QString, labelFont);
    ProvaFolder folder(exe.toStdString());
    // "Lexprova" has eight letters, so mid(8) leaves the language pair: "enru" from
    // "Lexprovaenru", "enth" from "Lexprovaenth". The interface language is written before the
    // program starts in the folder.
    lextest::SetInterfaceLanguage(folder, exe.mid(8).toStdString(), ui);
    TfrmTestMenu* menu = StartProgram(folder);
    TSynAntWindow* w = Open(menu, button);
    QVERIFY(w);
    QVERIFY(lextest::AnotherUntil(*w, [] { return true; }));
    const AskTable& asks = TableOf(table);
    const QString asked = w->lblGWord->text();
    // The word must be known to be in the table before its answer is looked up, or the test would
    // go on with an answer that belongs to no question.
    QVERIFY2(asks.contains(asked), qPrintable(asked));
    const QString answer = asks[asked].answer;
    // A row with "none" takes neither branch, so the list keeps its state of nothing chosen.
    if (pick == QLatin1String("right")) {
        QVERIFY(lextest::ChooseText(w->cbAnswer, answer));
    } else if (pick == QLatin1String("wrong")) {
        const auto other = lextest::OtherItem(w->cbAnswer, {answer});
        // There may be no item besides the answer, so the result is tested before it is
        // dereferenced.
        QVERIFY(other);
        QVERIFY(lextest::ChooseText(w->cbAnswer, *other));
    }
    // The beep count runs on through the program, so it is taken right before the click.
    // CompareVerdict gets it as the base to compare with.
    const int beeps = lex::BeepCount();
    QTest::mouseClick(w->btnCheck, Qt::LeftButton);

    const bool right = pick == QLatin1String("right");
    lextest::CompareVerdict(*w, right, caption, width, labelFont, answer, beeps);
    // A failed comparison inside a helper returns only from the helper. Without this line the test
    // would carry on with a window in an unexpected state.
    if (QTest::currentTestFailed()) return;

    // The verdict button asks the next question.
    QTest::mouseClick(w->btnRes, Qt::LeftButton);
    QVERIFY(lextest::AnotherUntil(*w, [] { return true; }));
    QVERIFY(asks.contains(w->lblGWord->text()));
    // The new question is on show but unchecked, so the count still stands at the one check made
    // above.
    QCOMPARE(lex::CntAsked, 1);
}

void TSynAntTest::anotherQuestionWithoutScoring() {
    ProvaFolder folder;
    TfrmTestMenu* menu = StartProgram(folder);
    TSynAntWindow* w = Open(menu, "btnTestAnt1");
    QVERIFY(w);
    // A word that served as an answer is not asked again; the question itself may be.
    QStringList answers;
    // Each round checks its word against the answers of the rounds before, and only then adds its
    // own answer. An answer noted in the first round is therefore refused as a question in the
    // seven that follow.
    for (int n = 0; n < 8; ++n) {
        QVERIFY(lextest::AnotherUntil(*w, [] { return true; }));
        const QString asked = w->lblGWord->text();
        QVERIFY2(lextest::EnglishAntonyms().contains(asked), qPrintable(asked));
        QVERIFY2(!answers.contains(asked), qPrintable(asked));
        answers << lextest::EnglishAntonyms()[asked].answer;
        QTest::mouseClick(w->btnAnother, Qt::LeftButton);
    }
    // Eight questions were passed over with btnAnother and none was checked, so nothing has been
    // counted.
    QCOMPARE(lex::CntAsked, 0);
    // After a check too; the check alone counts.
    QVERIFY(lextest::AnotherUntil(*w, [] { return true; }));
    QTest::mouseClick(w->btnCheck, Qt::LeftButton);
    QCOMPARE(lex::CntAsked, 1);
    QTest::mouseClick(w->btnAnother, Qt::LeftButton);
    QVERIFY(lextest::AnotherUntil(*w, [] { return true; }));
    QCOMPARE(lex::CntAsked, 1);
    // The check was made with nothing chosen, so it counts as one asked and one wrong.
    QCOMPARE(w->Score->text(), QStringLiteral("Test-Asked:1 Right:0 Wrong:1"));
}

void TSynAntTest::filterChanges() {
    ProvaFolder folder;
    TfrmTestMenu* menu = StartProgram(folder);
    TSynAntWindow* w = Open(menu, "btnTestSyn1");
    QVERIFY(w);
    // Only "huge" carries the category "*informal".
    QVERIFY(lextest::ChooseText(w->cbCat, "*informal"));
    QVERIFY(lextest::AnotherUntil(*w, [w] { return w->lblGWord->text() == "huge"; }));
    QCOMPARE(w->lblCats->text(), QStringLiteral("(*informal)"));
    // The empty item lifts the category filter. Left in place, it would limit the following steps
    // to "huge".
    QVERIFY(lextest::ChooseText(w->cbCat, ""));
    // The adjectives: every synonym of the fixture.
    lextest::Choose(w->cbType, 3);
    QCOMPARE(w->TypeFilter, 3);
    QVERIFY(lextest::AnotherUntil(*w, [] { return true; }));
    QVERIFY(lextest::EnglishSynonyms().contains(w->lblGWord->text()));
    // The first level: every entry.
    lextest::Choose(w->cbLevel, 1);
    QVERIFY(lextest::AnotherUntil(*w, [] { return true; }));
    // Changing filters lays out new questions but never scores the ones it replaces.
    QCOMPARE(lex::CntAsked, 0);
}

void TSynAntTest::noQuestionOutsideARun_data() {
    QTest::addColumn<QString>("button");
    QTest::newRow("synonym") << "btnTestSyn1";
    QTest::newRow("antonym") << "btnTestAnt1";
}

// Empties the choice of questions twice by a filter, once with an unchecked question on show and
// once with a verdict on show. Each time one message box must appear and the window must stay
// open, unlike in a run, where it closes.
void TSynAntTest::noQuestionOutsideARun() {
    QFETCH(QString, button);
    ProvaFolder folder;
    TfrmTestMenu* menu = StartProgram(folder);
    TSynAntWindow* w = Open(menu, button);
    QVERIFY(w);
    QVERIFY(lextest::AnotherUntil(*w, [] { return true; }));
    // Both are kept for comparison, because the old choices and categories must still be there
    // after the message.
    const QStringList choices = lextest::ItemTexts(w->cbAnswer);
    const QString cats = w->lblCats->text();
    // No noun has a synonym or an antonym that is a noun entry.
    int boxes = lextest::NoQuestionBoxes();
    lextest::Choose(w->cbType, 1);
    QCOMPARE(lextest::NoQuestionBoxes(), ++boxes);
    QCOMPARE(lex::MessageBox::Records().back().kind, lex::MessageBox::Kind::Message);
    // The window stays; the question word is gone, the rest of the last question stays, and
    // nothing can be checked.
    QVERIFY(w->isVisible() && !w->Closed());
    QVERIFY(IsSynonymButton(button) ? lex::TSynOpen : lex::TAntOpen);
    QVERIFY(w->lblGWord->text().isEmpty());
    QCOMPARE(lextest::ItemTexts(w->cbAnswer), choices);
    QCOMPARE(w->lblCats->text(), cats);
    QVERIFY(lextest::CheckingImpossible(*w));
    // The click is made even though checking is impossible, to prove that it leaves the score
    // alone.
    QTest::mouseClick(w->btnCheck, Qt::LeftButton);
    QCOMPARE(lex::CntAsked, 0);

    // After a check: the verdict stays, and checking stays impossible.
    lextest::Choose(w->cbType, 0);
    QVERIFY(lextest::AnotherUntil(*w, [] { return true; }));
    QTest::mouseClick(w->btnCheck, Qt::LeftButton);
    QCOMPARE(lex::CntAsked, 1);
    lextest::Choose(w->cbLevel, 2); // no entry of that level
    QCOMPARE(lextest::NoQuestionBoxes(), ++boxes);
    // The verdict button belongs to the question already checked, so it outlasts the failed search
    // for a new one.
    QVERIFY(w->btnRes->isVisible());
    QVERIFY(lextest::CheckingImpossible(*w));
    QCOMPARE(lex::CntAsked, 1);
}

// The window opens even when the tested language has no entries. It shows its title and labels, an
// empty list and a single message.
void TSynAntTest::languageWithoutEntries() {
    // English-Dutch: no Dutch dictionary. Dutch takes the suffix "e" after its name.
    for (const QString button : {"btnTestSyn2", "btnTestAnt2"}) {
        ProvaFolder folder("Lexprovaennl");
        TfrmTestMenu* menu = StartProgram(folder);
        TSynAntWindow* w = Open(menu, button);
        QVERIFY(w && w->isVisible());
        QCOMPARE(lextest::NoQuestionBoxes(), 1);
        QCOMPARE(w->systemCaption(), IsSynonymButton(button)
                                         ? QStringLiteral("Lexprovaennl Test Dutche  Synonyms")
                                         : QStringLiteral("Lexprovaennl Test Dutche  Antonyms"));
        QCOMPARE(w->lblWord->text(), QStringLiteral("Dutche  Word"));
        QVERIFY(w->lblGWord->text().isEmpty());
        QCOMPARE(w->cbAnswer->count(), 0);
        QVERIFY(lextest::CheckingImpossible(*w));
        // cleanup() runs only after the whole function, so the windows of the first pass are
        // destroyed here before the second starts the program again. Both passes expect a box
        // count of 1, so the second must not inherit the first one's.
        lextest::DestroyProgramWindows();
    }
}

// The menu changes the global SrcLang at once, but an open window keeps the language of the
// question it shows and takes up the new one only with its next question. The test follows one
// window from English to Russian.
void TSynAntTest::nextQuestionFollowsTheMenusLanguage() {
    ProvaFolder folder;
    TfrmTestMenu* menu = StartProgram(folder);
    TSynAntWindow* w = Open(menu, "btnTestSyn1");
    QVERIFY(w);
    QVERIFY(lextest::AnotherUntil(*w, [] { return true; }));
    const QString english = w->lblGWord->text();
    // The menu's button for Russian brings the open window forward as it is.
    QCOMPARE(Open(menu, "btnTestSyn2"), w);
    QCOMPARE(lex::SrcLang, 11);
    QCOMPARE(w->systemCaption(), QStringLiteral("Lexprovaenru Test English  Synonyms"));
    QCOMPARE(w->lblGWord->text(), english);
    // The question on show is judged in its own language: the right English answer, on the
    // button.
    const auto other =
        lextest::OtherItem(w->cbAnswer, {lextest::EnglishSynonyms()[english].answer});
    QVERIFY(lextest::ChooseText(w->cbAnswer, *other));
    QTest::mouseClick(w->btnCheck, Qt::LeftButton);
    // The answer stands on the button because the question counts as English, like the interface.
    // Judged by the new SrcLang, it would have gone to lblRes1, as it does for the Russian
    // question below.
    QCOMPARE(w->btnRes->text(), "Wrong! -  " + lextest::EnglishSynonyms()[english].answer);
    // The next question is Russian.
    QTest::mouseClick(w->btnRes, Qt::LeftButton);
    QVERIFY(lextest::AnotherUntil(*w, [] { return true; }));
    const QString russian = w->lblGWord->text();
    QVERIFY2(lextest::RussianSynonyms().contains(russian), qPrintable(russian));
    QVERIFY(lextest::ChooseText(w->cbAnswer, russian)); // the question itself: wrong
    QTest::mouseClick(w->btnCheck, Qt::LeftButton);
    QCOMPARE(w->btnRes->text(), QStringLiteral("Wrong!"));
    QCOMPARE(w->lblRes1->text(), lextest::RussianSynonyms()[russian].answer);
}

// Checks the font twice over: as the property of the controls, and by drawing the lists and
// reading the language number that the item drawer leaves in DrawLang.
void TSynAntTest::answerListInTheTestedLanguagesFont() {
    ProvaFolder folder("Lexprovaenth");
    TfrmTestMenu* menu = StartProgram(folder);
    TSynAntWindow* w = Open(menu, "btnTestAnt2");
    QVERIFY(w);
    QVERIFY(lextest::AnotherUntil(*w, [] { return true; }));
    QCOMPARE(w->systemCaption(), QStringLiteral("Lexprovaenth Test Thai  Antonyms"));
    const QString asked = w->lblGWord->text();
    QVERIFY2(lextest::ThaiAntonyms().contains(asked), qPrintable(asked));
    // Only the tested language's own text takes its font. The label in front of the word is
    // interface text and keeps the ordinary one.
    QCOMPARE(w->lblGWord->font().family(), QStringLiteral("Loma"));
    QCOMPARE(w->lblWord->font().family(), QStringLiteral("DejaVu Sans"));
    // The five Thai adjectives, decoded from Thai's code page, in Thai's font.
    QCOMPARE(w->cbAnswer->count(), 5);
    QVERIFY(lextest::ItemTexts(w->cbAnswer).contains(lextest::ThaiAntonyms()[asked].answer));
    QCOMPARE(w->cbAnswer->font().family(), QStringLiteral("Loma"));
    QVERIFY(qobject_cast<lex::ComboItemDrawer*>(w->cbAnswer->itemDelegate()));
    // The window looks up a list's language by the list's object name. 6 is the number of Thai
    // here, as 1 is that of English and 11 that of Russian.
    QCOMPARE(w->ComboLang(QStringLiteral("cbAnt")), 6);
    w->cbAnswer->showPopup();
    // The popup has to be on screen before it can be painted, so the test waits for it to be
    // exposed.
    QVERIFY(QTest::qWaitForWindowExposed(w->cbAnswer->view()->window()));
    // Set to 0 so that the 6 below can only come from the repaint that follows, not from an
    // earlier drawing. repaint() paints at once, whereas update() would only schedule it, and
    // DrawLang would be read too early.
    lex::DrawLang = 0;
    w->cbAnswer->view()->viewport()->repaint();
    QCOMPARE(lex::DrawLang, 6);
    w->cbAnswer->hidePopup();
    w->cbCat->showPopup();
    QVERIFY(QTest::qWaitForWindowExposed(w->cbCat->view()->window()));
    w->cbCat->view()->viewport()->repaint();
    // DrawLang goes from 6 to 1, which shows that drawing the category list sets its own language
    // and does not reuse the one left by the answer list.
    QCOMPARE(lex::DrawLang, 1);
    w->cbCat->hidePopup();
}

void TSynAntTest::nothingOverlaps_data() {
    QTest::addColumn<int>("ui");
    QTest::addColumn<QString>("button");
    QTest::newRow("synonym, English") << 1 << "btnTestSyn1";
    QTest::newRow("synonym, Russian") << 11 << "btnTestSyn1";
    QTest::newRow("antonym, Russian") << 11 << "btnTestAnt1";
    QTest::newRow("synonym in Russian, Russian") << 11 << "btnTestSyn2";
}

// Controls are compared twice, because the check brings up the verdict and the score and so
// changes what is on show. Nothing is chosen before the check, so the verdict is a wrong one.
void TSynAntTest::nothingOverlaps() {
    QFETCH(int, ui);
    QFETCH(QString, button);
    ProvaFolder folder;
    lextest::SetInterfaceLanguage(folder, "enru", ui);
    TfrmTestMenu* menu = StartProgram(folder);
    TSynAntWindow* w = Open(menu, button);
    QVERIFY(w);
    QVERIFY(lextest::AnotherUntil(*w, [] { return true; }));
    QVERIFY2(lextest::Overlaps(*w).isEmpty(), qPrintable(lextest::Overlaps(*w).join(' ')));
    // "Английский  слово" is wider than its place: the question starts after it.
    QVERIFY(w->lblGWord->x() > w->lblWord->geometry().right());
    QTest::mouseClick(w->btnCheck, Qt::LeftButton);
    QVERIFY(lextest::Checked(*w));
    QVERIFY2(lextest::Overlaps(*w).isEmpty(), qPrintable(lextest::Overlaps(*w).join(' ')));
}

// "done" tells whether the item was checked, "right" how it was judged, and "stop" whether the run
// is to end. Only closing the window without an answer stops the run. A wrong answer completes the
// item like a right one.
void TSynAntTest::runItem_data() {
    QTest::addColumn<QString>("button"); // the window's kind, by its menu button
    QTest::addColumn<QString>("act");    // right, wrong or close (unanswered)
    QTest::addColumn<bool>("done");
    QTest::addColumn<bool>("right");
    QTest::addColumn<bool>("stop");
    QTest::newRow("synonym, right") << "btnTestSyn1"
                                    << "right" << true << true << false;
    QTest::newRow("antonym, wrong") << "btnTestAnt1"
                                    << "wrong" << true << false << false;
    QTest::newRow("synonym, closed unanswered") << "btnTestSyn1"
                                                << "close" << false << false << true;
    QTest::newRow("antonym, closed unanswered") << "btnTestAnt1"
                                                << "close" << false << false << true;
}

void TSynAntTest::runItem() {
    QFETCH(QString, button);
    QFETCH(QString, act);
    QFETCH(bool, done);
    QFETCH(bool, right);
    QFETCH(bool, stop);
    ProvaFolder folder;
    StartProgram(folder);
    // An item of adjectives in English.
    lextest::StartRunItem(3, 0);
    // No menu button is clicked here, so the languages are set by hand, before ShowTestWindow lays
    // out the question.
    lex::SrcLang = 1;
    lex::TgtLang = 11;
    const bool synonym = IsSynonymButton(button);
    lex::ShowTestWindow(synonym ? lex::TestKind::Synonym : lex::TestKind::Antonym);
    TSynAntWindow* w = WindowOf(button);
    QVERIFY(w && w->isVisible());
    QCOMPARE(lextest::NoQuestionBoxes(), 0);
    // The run decides the type and level, so the filters and btnAnother must be hidden. The casts
    // give the list one element type, without which the loop would not compile.
    for (QWidget* c : {static_cast<QWidget*>(w->btnAnother), static_cast<QWidget*>(w->cbLevel),
                       static_cast<QWidget*>(w->cbType), static_cast<QWidget*>(w->lblType),
                       static_cast<QWidget*>(w->cbCat), static_cast<QWidget*>(w->lblCat)})
        QVERIFY(!c->isVisible());
    const AskTable& asks = synonym ? lextest::EnglishSynonyms() : lextest::EnglishAntonyms();
    const QString asked = w->lblGWord->text();
    QVERIFY2(asks.contains(asked), qPrintable(asked));
    // In a run the item's type and level stand in front of the entry's categories.
    QCOMPARE(w->lblCats->text(), "adjective,beginner " + asks[asked].cats);
    QVERIFY(lextest::Answering(*w));

    const QString answer = asks[asked].answer;
    if (act == QLatin1String("close")) {
        lextest::ClickClose(*w);
    } else {
        const QString choice =
            act == QLatin1String("right") ? answer : *lextest::OtherItem(w->cbAnswer, {answer});
        QVERIFY(lextest::ChooseText(w->cbAnswer, choice));
        QTest::mouseClick(w->btnCheck, Qt::LeftButton);
        // The result is recorded at the check itself, before the verdict button is clicked. The
        // same values are compared again after closing, so closing must not alter them.
        QCOMPARE(lex::TestSetItemDone, done);
        QCOMPARE(lex::TestSetItemRight, right);
        // In a run this button closes the window, while outside a run it asks the next question.
        QTest::mouseClick(w->btnRes, Qt::LeftButton);
    }
    QVERIFY(w->Closed() && !w->isVisible());
    QVERIFY(!(synonym ? lex::TSynOpen : lex::TAntOpen));
    QCOMPARE(lex::TestSetItemDone, done);
    QCOMPARE(lex::TestSetItemRight, right);
    QCOMPARE(lex::TestSetStop, stop);
    // Only a checked item counts as asked, so closing unanswered leaves the score at 0.
    QCOMPARE(lex::CntAsked, done ? 1 : 0);
}

// With no question to lay out, a run cannot wait for other filters as a single test does. After
// one message the window closes itself and the run is stopped, as if the user had closed it
// unanswered.
void TSynAntTest::runItemWithoutQuestionClosesTheWindow() {
    ProvaFolder folder;
    StartProgram(folder);
    // Nouns: none has a synonym that is a noun entry.
    lextest::StartRunItem(1, 0);
    lex::SrcLang = 1;
    lex::ShowTestWindow(lex::TestKind::Synonym);
    QCOMPARE(lextest::NoQuestionBoxes(), 1);
    // The pointer still leads to the window after it has closed, so its state can be examined
    // here. cleanup() is what destroys it.
    auto* w = qobject_cast<TSynAntWindow*>(lex::frmTSyn.data());
    QVERIFY(w && w->Closed() && !w->isVisible());
    QVERIFY(!lex::TSynOpen);
    QVERIFY(lex::TestSetStop);
}

// The class and its Q_OBJECT are defined in this source file, so moc's output has to be included
// here, after the class.
QTEST_MAIN(TSynAntTest)
#include "tsyn_ant_test.moc"
