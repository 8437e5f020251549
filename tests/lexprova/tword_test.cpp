// The word-test window on the fixture's dictionaries: opened from the main window, its
// controls and the question it lays out, answers judged right and wrong with the verdict
// and the score, other questions without scoring, the filter boxes, message 61 outside a
// run, the answer list in the answer language's font, and items of a test-set run.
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
using lex::TfrmTWord;
using lextest::AskTable;
using lextest::ProvaFolder;
using lextest::Utf8;

namespace {

TfrmTWord* WordWindow() {
    return qobject_cast<TfrmTWord*>(lex::frmTWord.data());
}

// Starts the program of the folder with the word window plugged in, its generator seeded
// so that a failure can be repeated.
TfrmTestMenu* StartProgram(ProvaFolder& folder) {
    lextest::PlugInAnswerWindows();
    lextest::AnswerBoxesInAdvance();
    TfrmTestMenu* menu = folder.Start();
    lex::SeedProgramGenerator(20240611);
    return menu;
}

TfrmTWord* OpenWordTest(TfrmTestMenu* menu, const QString& button) {
    QTest::mouseClick(menu->client()->findChild<QPushButton*>(button), Qt::LeftButton);
    return WordWindow();
}

const AskTable& TableOf(const QString& name) {
    if (name == QLatin1String("en-ru")) return lextest::EnglishToRussian();
    if (name == QLatin1String("ru-en")) return lextest::RussianToEnglish();
    return lextest::EnglishToThai();
}

} // namespace

class TWordTest : public QObject {
    Q_OBJECT
  private slots:
    void cleanup() { lextest::DestroyProgramWindows(); }
    void opensFromTheMainWindow_data();
    void opensFromTheMainWindow();
    void checking_data();
    void checking();
    void choiceRightThroughItsOwnEntry();
    void anotherQuestionWithoutScoring();
    void filterChanges();
    void noQuestionOutsideARun();
    void languageWithoutEntries();
    void answerListInTheAnswerLanguagesFont();
    void nothingOverlaps_data();
    void nothingOverlaps();
    void runItem_data();
    void runItem();
    void runItemWithoutQuestionClosesTheWindow();
};

void TWordTest::opensFromTheMainWindow_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("word1");
    QTest::addColumn<QString>("word2");
    QTest::newRow("A to B") << "btnTest12"
                            << "en-ru"
                            << "Lexprovaenru Test Word - English"
                            << "English Word"
                            << "Russian Word";
    QTest::newRow("B to A") << "btnTest21"
                            << "ru-en"
                            << "Lexprovaenru Test Word - Russian"
                            << "Russian Word"
                            << "English Word";
}

void TWordTest::opensFromTheMainWindow() {
    QFETCH(QString, button);
    QFETCH(QString, table);
    QFETCH(QString, title);
    QFETCH(QString, word1);
    QFETCH(QString, word2);
    ProvaFolder folder;
    TfrmTestMenu* menu = StartProgram(folder);
    TfrmTWord* w = OpenWordTest(menu, button);
    QVERIFY(w && w->isVisible());
    QVERIFY(lex::TWordOpen);
    QCOMPARE(w->objectName(), QStringLiteral("frmTWord"));
    QCOMPARE(w->systemCaption(), title);
    QCOMPARE(w->lblWord1->text(), word1);
    QCOMPARE(w->lblWord2->text(), word2);
    QCOMPARE(w->lblType->text(), QStringLiteral("Test Type"));
    QCOMPARE(w->btnAnother->text(), QStringLiteral("Another"));
    QVERIFY(w->windowFlags() & Qt::WindowStaysOnTopHint);
    QVERIFY(w->borderStyle() == lex::FormBorder::Single); // sizes itself to its controls
    QCOMPARE(lextest::NoQuestionBoxes(), 0);

    // The design places of its own controls.
    QCOMPARE(w->lblWord1->pos(), QPoint(1, 56));
    QCOMPARE(w->lblWord->pos(), QPoint(128, 56));
    QCOMPARE(w->lblCats->pos(), QPoint(368, 56));
    QCOMPARE(w->lblWord2->pos(), QPoint(1, 80));
    QCOMPARE(w->cbWord2->geometry(), QRect(125, 75, 236, 21));
    QCOMPARE(w->cbWord2->maxVisibleItems(), 11);
    QCOMPARE(w->btnRes->pos(), QPoint(368, 72));
    QCOMPARE(w->lblRes1->pos(), QPoint(480, 80));
    QCOMPARE(w->lblRes2->pos(), QPoint(552, 80));
    QCOMPARE(w->Score->pos(), QPoint(5, 103));
    // Bold 12-pixel labels in the interface font; the question in its language's.
    for (QLabel* l : {w->lblWord1, w->lblWord, w->lblCats, w->lblWord2}) {
        QVERIFY(l->font().bold());
        QCOMPARE(l->font().pixelSize(), 12);
        QCOMPARE(l->font().family(), QStringLiteral("DejaVu Sans"));
    }
    // Labels are as wide as their texts: the language label ends before the question.
    QVERIFY(w->lblWord1->geometry().right() < 128);

    // The question laid out: a word the fixture can ask, its categories, and the choices
    // sorted by the box under an empty first item, the expected answer among them.
    const AskTable& asks = TableOf(table);
    const QString asked = w->lblWord->text();
    QVERIFY2(asks.contains(asked), qPrintable(asked));
    QCOMPARE(w->lblCats->text(), asks[asked].cats);
    const QStringList items = lextest::ItemTexts(w->cbWord2);
    // (The only Russian verb has only its own translation to offer.)
    QVERIFY2(items.size() >= 2 && items.size() <= 11, qPrintable(items.join('|')));
    QCOMPARE(items.front(), QString());
    QCOMPARE(w->cbWord2->currentIndex(), 0);
    QVERIFY(items.contains(asks[asked].answer));
    QVERIFY(lextest::SortedAsTheBoxSorts(items));
    QCOMPARE(QSet<QString>(items.begin(), items.end()).size(), items.size());
    // Each item keeps the bytes of its word in the answer language's code page.
    const int target = button == QLatin1String("btnTest12") ? 11 : 1;
    for (int i = 0; i < w->cbWord2->count(); ++i)
        QCOMPARE(lex::DecodeLang(lex::ItemBytes(w->cbWord2, i), target), items[i]);
    QCOMPARE(w->focusWidget(), w->cbWord2);
    QVERIFY(lextest::Answering(*w));
}

void TWordTest::checking_data() {
    QTest::addColumn<QString>("exe");
    QTest::addColumn<int>("ui");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("pick");    // right, wrong or empty
    QTest::addColumn<QString>("caption"); // %1 stands for the expected answer
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("labelFont"); // lblRes1 shows the answer in it; empty: hidden
    const QString en = "Lexprovaenru", th = "Lexprovaenth";
    QTest::newRow("right") << en << 1 << "btnTest12"
                           << "en-ru"
                           << "right"
                           << "Right!" << 417 << "";
    QTest::newRow("wrong, the Russian answer in lblRes1") << en << 1 << "btnTest12"
                                                          << "en-ru"
                                                          << "wrong"
                                                          << "Wrong!" << 105 << "DejaVu Sans";
    QTest::newRow("wrong, the English answer on the button") << en << 1 << "btnTest21"
                                                             << "ru-en"
                                                             << "wrong"
                                                             << "Wrong! -  %1" << 417 << "";
    QTest::newRow("the empty item is wrong") << en << 1 << "btnTest21"
                                             << "ru-en"
                                             << "empty"
                                             << "Wrong! -  %1" << 417 << "";
    QTest::newRow("right, Russian interface") << en << 11 << "btnTest21"
                                              << "ru-en"
                                              << "right" << Utf8("Верно!") << 417 << "";
    QTest::newRow("wrong, Russian interface")
        << en << 11 << "btnTest21"
        << "ru-en"
        << "wrong" << Utf8("Неверно!") << 105 << "DejaVu Sans";
    QTest::newRow("wrong, the Thai answer in lblRes1") << th << 1 << "btnTest12"
                                                       << "en-th"
                                                       << "wrong"
                                                       << "Wrong!" << 105 << "Loma";
    QTest::newRow("right in Thai") << th << 1 << "btnTest12"
                                   << "en-th"
                                   << "right"
                                   << "Right!" << 417 << "";
}

void TWordTest::checking() {
    QFETCH(QString, exe);
    QFETCH(int, ui);
    QFETCH(QString, button);
    QFETCH(QString, table);
    QFETCH(QString, pick);
    QFETCH(QString, caption);
    QFETCH(int, width);
    QFETCH(QString, labelFont);
    ProvaFolder folder(exe.toStdString());
    lextest::SetInterfaceLanguage(folder, exe.mid(8).toStdString(), ui);
    TfrmTestMenu* menu = StartProgram(folder);
    TfrmTWord* w = OpenWordTest(menu, button);
    QVERIFY(w);
    const AskTable& asks = TableOf(table);
    // A question with a wrong choice to make (the only Russian verb offers none); not the
    // one whose other choice its own entry accepts too.
    QVERIFY(lextest::AnotherUntil(*w, [&] {
        return w->lblWord->text() != QLatin1String("huge") &&
               lextest::OtherItem(w->cbWord2, {asks.value(w->lblWord->text()).answer});
    }));
    const QString asked = w->lblWord->text();
    QVERIFY2(asks.contains(asked), qPrintable(asked));
    const QString answer = asks[asked].answer;

    if (pick == QLatin1String("right")) {
        QVERIFY(lextest::ChooseText(w->cbWord2, answer));
    } else if (pick == QLatin1String("wrong")) {
        const auto other = lextest::OtherItem(w->cbWord2, {answer});
        QVERIFY(other);
        QVERIFY(lextest::ChooseText(w->cbWord2, *other));
    } else {
        QVERIFY(lextest::ChooseText(w->cbWord2, QString()));
    }
    const int beeps = lex::BeepCount();
    QTest::mouseClick(w->btnCheck, Qt::LeftButton);

    const bool right = pick == QLatin1String("right");
    lextest::CompareVerdict(*w, right, caption, width, labelFont, answer, beeps);
    if (QTest::currentTestFailed()) return;

    // The verdict button asks the next question, another word (the asked one is marked).
    QTest::mouseClick(w->btnRes, Qt::LeftButton);
    QVERIFY(lextest::Answering(*w));
    QVERIFY(asks.contains(w->lblWord->text()));
    QVERIFY(w->lblWord->text() != asked);
    QCOMPARE(lex::CntAsked, 1);
}

void TWordTest::choiceRightThroughItsOwnEntry() {
    // "huge" is "огромный"; the Russian entry "большой" also lists "huge" among its English
    // translations, so choosing it is right too. Only "huge" carries the category
    // "*informal", so choosing it in the category box asks it.
    ProvaFolder folder;
    TfrmTestMenu* menu = StartProgram(folder);
    TfrmTWord* w = OpenWordTest(menu, "btnTest12");
    QVERIFY(w);
    lextest::ForgetAskedWords(1);
    QVERIFY(lextest::ChooseText(w->cbCat, "*informal"));
    QVERIFY(lextest::AnotherUntil(*w, [w] { return w->lblWord->text() == "huge"; }));
    QCOMPARE(w->lblCats->text(), QStringLiteral("(*informal)"));
    QVERIFY(lextest::ChooseText(w->cbWord2, Utf8("большой")));
    QTest::mouseClick(w->btnCheck, Qt::LeftButton);
    QCOMPARE(w->btnRes->text(), QStringLiteral("Right!"));
    QCOMPARE(lex::CntRight, 1);

    // The next "huge" question cannot come (it is marked); a word that no entry of the
    // other choices lists is wrong.
    const int boxes = lextest::NoQuestionBoxes();
    QTest::mouseClick(w->btnRes, Qt::LeftButton);
    QCOMPARE(lextest::NoQuestionBoxes(), boxes + 1);
    QVERIFY(lextest::ChooseText(w->cbCat, ""));
    const QString asked = w->lblWord->text();
    const QString answer = lextest::EnglishToRussian()[asked].answer;
    const QString other = *lextest::OtherItem(w->cbWord2, {answer, Utf8("большой")});
    QVERIFY(lextest::ChooseText(w->cbWord2, other));
    QTest::mouseClick(w->btnCheck, Qt::LeftButton);
    QCOMPARE(w->btnRes->text(), QStringLiteral("Wrong!"));
    QCOMPARE(w->lblRes1->text(), answer);
}

void TWordTest::anotherQuestionWithoutScoring() {
    ProvaFolder folder;
    TfrmTestMenu* menu = StartProgram(folder);
    TfrmTWord* w = OpenWordTest(menu, "btnTest12");
    QVERIFY(w);
    // Every question is another word: an asked word is not asked again.
    QStringList asked{w->lblWord->text()};
    for (int n = 1; n < 6; ++n) {
        QTest::mouseClick(w->btnAnother, Qt::LeftButton);
        QVERIFY(lextest::Answering(*w));
        QVERIFY(lextest::EnglishToRussian().contains(w->lblWord->text()));
        QVERIFY2(!asked.contains(w->lblWord->text()), qPrintable(w->lblWord->text()));
        asked << w->lblWord->text();
    }
    // After a check too; the check alone counts.
    QTest::mouseClick(w->btnCheck, Qt::LeftButton);
    QCOMPARE(lex::CntAsked, 1);
    QTest::mouseClick(w->btnAnother, Qt::LeftButton);
    QVERIFY(lextest::Answering(*w));
    QVERIFY(!asked.contains(w->lblWord->text()));
    QCOMPARE(lex::CntAsked, 1);
    QCOMPARE(w->Score->text(), QStringLiteral("Test-Asked:1 Right:0 Wrong:1"));
    QTest::mouseClick(w->btnAnother, Qt::LeftButton);
    QCOMPARE(lex::CntAsked, 1);
    QCOMPARE(lextest::NoQuestionBoxes(), 0);
}

void TWordTest::filterChanges() {
    ProvaFolder folder;
    TfrmTestMenu* menu = StartProgram(folder);
    TfrmTWord* w = OpenWordTest(menu, "btnTest12");
    QVERIFY(w);
    lextest::ForgetAskedWords(1);
    // The only verb that can be asked; its list holds the four verbs' translations, all
    // the dictionary has, under the empty item.
    lextest::Choose(w->cbType, 2);
    QCOMPARE(w->TypeFilter, 2);
    QVERIFY(lextest::AnotherUntil(*w, [w] { return w->lblWord->text() == "go"; }));
    QCOMPARE(
        lextest::ItemTexts(w->cbWord2),
        (QStringList{"", Utf8("бежать"), Utf8("идти"), Utf8("класть в банк"), Utf8("покупать")}));
    QVERIFY(lextest::Answering(*w));
    lextest::Choose(w->cbType, 0);
    QCOMPARE(w->TypeFilter, 0);

    // A chosen category passes only words that carry it.
    QVERIFY(lextest::ChooseText(w->cbCat, "Animals"));
    QVERIFY(lextest::AnotherUntil(*w, [w] {
        return QStringList({"cat", "dog"}).contains(w->lblWord->text());
    }));
    QCOMPARE(w->lblCats->text(), QStringLiteral("(Animals)"));
    QVERIFY(lextest::Answering(*w));
    QCOMPARE(lex::CntAsked, 0);
}

void TWordTest::noQuestionOutsideARun() {
    ProvaFolder folder;
    TfrmTestMenu* menu = StartProgram(folder);
    TfrmTWord* w = OpenWordTest(menu, "btnTest12");
    QVERIFY(w);
    lextest::ForgetAskedWords(1);
    lextest::Choose(w->cbType, 2);
    QVERIFY(lextest::AnotherUntil(*w, [w] { return w->lblWord->text() == "go"; }));
    QVERIFY(lextest::ChooseText(w->cbWord2, Utf8("идти")));

    // "go" was asked: no other verb can be.
    int boxes = lextest::NoQuestionBoxes();
    QTest::mouseClick(w->btnAnother, Qt::LeftButton);
    QCOMPARE(lextest::NoQuestionBoxes(), ++boxes);
    QCOMPARE(lex::MessageBox::Records().back().kind, lex::MessageBox::Kind::Message);
    // The window stays with the controls of the last question, but nothing can be checked.
    QVERIFY(w->isVisible() && !w->Closed() && lex::TWordOpen);
    QCOMPARE(w->lblWord->text(), QStringLiteral("go"));
    QCOMPARE(w->cbWord2->count(), 5);
    QVERIFY(lextest::CheckingImpossible(*w));
    QTest::mouseClick(w->btnCheck, Qt::LeftButton);
    QCOMPARE(lex::CntAsked, 0);
    QVERIFY(!w->btnRes->isVisible());

    // A level no entry has: message 61 again; all levels and types: a question again.
    lextest::Choose(w->cbType, 0);
    QVERIFY(lextest::Answering(*w));
    lextest::Choose(w->cbLevel, 2);
    QCOMPARE(lextest::NoQuestionBoxes(), ++boxes);
    QVERIFY(lextest::CheckingImpossible(*w));
    lextest::Choose(w->cbLevel, 1);
    QVERIFY(lextest::Answering(*w));
    QVERIFY(lextest::EnglishToRussian().contains(w->lblWord->text()));

    // After a check, message 61 leaves the verdict as it was and checking impossible.
    QTest::mouseClick(w->btnCheck, Qt::LeftButton);
    QCOMPARE(lex::CntAsked, 1);
    lextest::Choose(w->cbType, 4); // adverbs: none
    QCOMPARE(lextest::NoQuestionBoxes(), ++boxes);
    QVERIFY(lextest::CheckingImpossible(*w));
    QVERIFY(w->btnRes->isVisible());
    QCOMPARE(lex::CntAsked, 1);
}

void TWordTest::languageWithoutEntries() {
    // English-Dutch: no Dutch dictionary, and the one English entry with a Dutch
    // translation ("ghost") translates into no Dutch entry.
    for (const char* button : {"btnTest12", "btnTest21"}) {
        ProvaFolder folder("Lexprovaennl");
        TfrmTestMenu* menu = StartProgram(folder);
        TfrmTWord* w = OpenWordTest(menu, button);
        QVERIFY(w && w->isVisible());
        QCOMPARE(lextest::NoQuestionBoxes(), 1);
        QVERIFY(w->lblWord->text().isEmpty());
        QCOMPARE(w->cbWord2->count(), 0);
        QVERIFY(lextest::CheckingImpossible(*w));
        lextest::DestroyProgramWindows();
    }
}

void TWordTest::answerListInTheAnswerLanguagesFont() {
    ProvaFolder folder("Lexprovaenth");
    TfrmTestMenu* menu = StartProgram(folder);
    TfrmTWord* w = OpenWordTest(menu, "btnTest12");
    QVERIFY(w);
    QCOMPARE(w->systemCaption(), QStringLiteral("Lexprovaenth Test Word - English"));
    QCOMPARE(w->lblWord2->text(), QStringLiteral("Thai Word"));
    QVERIFY(lextest::EnglishToThai().contains(w->lblWord->text()));
    QCOMPARE(w->lblWord->font().family(), QStringLiteral("DejaVu Sans"));
    // The Thai words, decoded from Thai's code page, in Thai's font.
    QVERIFY(lextest::ItemTexts(w->cbWord2)
                .contains(lextest::EnglishToThai()[w->lblWord->text()].answer));
    QCOMPARE(w->cbWord2->font().family(), QStringLiteral("Loma"));
    QVERIFY(qobject_cast<lex::ComboItemDrawer*>(w->cbWord2->itemDelegate()));
    QCOMPARE(w->ComboLang(QStringLiteral("cbWord2")), 6);
    w->cbWord2->showPopup();
    QVERIFY(QTest::qWaitForWindowExposed(w->cbWord2->view()->window()));
    lex::DrawLang = 0;
    w->cbWord2->view()->viewport()->repaint();
    QCOMPARE(lex::DrawLang, 6);
    w->cbWord2->hidePopup();
    // The filter lists in the interface language's.
    w->cbType->showPopup();
    QVERIFY(QTest::qWaitForWindowExposed(w->cbType->view()->window()));
    w->cbType->view()->viewport()->repaint();
    QCOMPARE(lex::DrawLang, 1);
    w->cbType->hidePopup();
}

void TWordTest::nothingOverlaps_data() {
    QTest::addColumn<int>("ui");
    QTest::addColumn<QString>("button");
    QTest::newRow("English, A to B") << 1 << "btnTest12";
    QTest::newRow("Russian, A to B") << 11 << "btnTest12";
    QTest::newRow("Russian, B to A") << 11 << "btnTest21";
}

void TWordTest::nothingOverlaps() {
    QFETCH(int, ui);
    QFETCH(QString, button);
    ProvaFolder folder;
    lextest::SetInterfaceLanguage(folder, "enru", ui);
    TfrmTestMenu* menu = StartProgram(folder);
    TfrmTWord* w = OpenWordTest(menu, button);
    QVERIFY(w);
    // Questions with categories and without, then a wrong verdict.
    for (int n = 0; n < 4; ++n) {
        QVERIFY2(lextest::Overlaps(*w).isEmpty(), qPrintable(lextest::Overlaps(*w).join(' ')));
        QVERIFY(w->lblWord->x() > w->lblWord1->geometry().right());
        QTest::mouseClick(w->btnAnother, Qt::LeftButton);
    }
    QTest::mouseClick(w->btnCheck, Qt::LeftButton);
    QVERIFY(lextest::Checked(*w));
    QVERIFY2(lextest::Overlaps(*w).isEmpty(), qPrintable(lextest::Overlaps(*w).join(' ')));
    // The combo keeps its right edge, short of the verdict.
    QCOMPARE(w->cbWord2->geometry().right() + 1, 125 + 236);
}

void TWordTest::runItem_data() {
    QTest::addColumn<QString>("act"); // right, wrong or close (unanswered)
    QTest::addColumn<bool>("done");
    QTest::addColumn<bool>("right");
    QTest::addColumn<bool>("stop");
    QTest::newRow("answered right") << "right" << true << true << false;
    QTest::newRow("answered wrong") << "wrong" << true << false << false;
    QTest::newRow("closed unanswered") << "close" << false << false << true;
}

void TWordTest::runItem() {
    QFETCH(QString, act);
    QFETCH(bool, done);
    QFETCH(bool, right);
    QFETCH(bool, stop);
    ProvaFolder folder;
    StartProgram(folder);
    // An item of nouns, from English into Russian.
    lextest::StartRunItem(1, 0);
    lex::SrcLang = 1;
    lex::TgtLang = 11;
    lex::ShowTestWindow(lex::TestKind::Word);
    TfrmTWord* w = WordWindow();
    QVERIFY(w && w->isVisible());
    for (QWidget* c : {static_cast<QWidget*>(w->btnAnother), static_cast<QWidget*>(w->cbLevel),
                       static_cast<QWidget*>(w->cbType), static_cast<QWidget*>(w->lblType),
                       static_cast<QWidget*>(w->cbCat), static_cast<QWidget*>(w->lblCat)})
        QVERIFY(!c->isVisible());
    const QString asked = w->lblWord->text();
    QVERIFY2(lextest::EnglishToRussian().contains(asked), qPrintable(asked));
    // During a run the label names the word type and level too.
    QCOMPARE(w->lblCats->text(), "noun,beginner " + lextest::EnglishToRussian()[asked].cats);
    QVERIFY(lextest::Answering(*w));

    const QString answer = lextest::EnglishToRussian()[asked].answer;
    if (act == QLatin1String("close")) {
        lextest::ClickClose(*w);
    } else {
        const QString choice =
            act == QLatin1String("right") ? answer : *lextest::OtherItem(w->cbWord2, {answer});
        QVERIFY(lextest::ChooseText(w->cbWord2, choice));
        QTest::mouseClick(w->btnCheck, Qt::LeftButton);
        QCOMPARE(lex::TestSetItemDone, done);
        QCOMPARE(lex::TestSetItemRight, right);
        // The verdict button ends the item: the window closes, no next question.
        QTest::mouseClick(w->btnRes, Qt::LeftButton);
    }
    QVERIFY(w->Closed() && !w->isVisible());
    QVERIFY(!lex::TWordOpen);
    QCOMPARE(lex::TestSetItemDone, done);
    QCOMPARE(lex::TestSetItemRight, right);
    QCOMPARE(lex::TestSetStop, stop);
    QCOMPARE(lex::CntAsked, done ? 1 : 0);
    QCOMPARE(lextest::NoQuestionBoxes(), 0);
}

void TWordTest::runItemWithoutQuestionClosesTheWindow() {
    ProvaFolder folder;
    StartProgram(folder);
    // Verbs of the category Animals: none.
    lextest::StartRunItem(2, 2);
    lex::SrcLang = 1;
    lex::TgtLang = 11;
    lex::ShowTestWindow(lex::TestKind::Word);
    QCOMPARE(lextest::NoQuestionBoxes(), 1);
    TfrmTWord* w = WordWindow();
    QVERIFY(w && w->Closed() && !w->isVisible());
    QVERIFY(!lex::TWordOpen);
    QVERIFY(lex::TestSetStop);
    QVERIFY(!lex::TestSetItemDone);
}

QTEST_MAIN(TWordTest)
#include "tword_test.moc"
