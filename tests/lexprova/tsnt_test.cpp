// The sentence test window, opened from the test menu on sentence files written for each
// test: its design, the left-to-right layout of one-, two- and three-gap sentences, the
// judging with the right sentence, the withdrawal of filter choices no sentence can meet,
// the level box, and the status line when no sentence is left.
#include <QFontMetrics>
#include <algorithm>

#include "answer_windows.h"
#include "code_page.h"
#include "combo_item_drawer.h"
#include "identity.h"
#include "languages.h"
#include "prova_runs.h"
#include "score_text.h"
#include "ui_texts.h"

using lex::TfrmTSnt;
using lextest::Gap;
using lextest::ProvaFolder;
using lextest::SentenceLine;
using lextest::Utf8;

namespace {

QStringList Items(const QComboBox* combo) {
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items << combo->itemText(i);
    return items;
}

// Starts the program on the folder and opens the sentence test of language A (or B).
TfrmTSnt* OpenSentences(ProvaFolder& folder, bool languageB = false) {
    lextest::PlugInProgramWindows();
    lex::TfrmTestMenu* menu = folder.Start();
    lextest::SeedDraws();
    QTest::mouseClick(languageB ? menu->btnTestSent2 : menu->btnTestSent1, Qt::LeftButton);
    return lextest::SentenceWindow();
}

// How many sentences of language L have been shown.
int Shown(int L) {
    return int(std::count(lex::UsedSent[L].begin(), lex::UsedSent[L].end(), true));
}

bool Answering(TfrmTSnt& w) {
    return w.btnCheck->isVisible() && w.btnCheck->isEnabled() && !w.btnRes->isVisible() &&
           !w.lblRes1->isVisible() && w.StatusBar1->currentMessage().isEmpty();
}

// The width a label whose width follows its text has for text in its font.
int TextWidth(const QLabel* label) {
    return label->text().isEmpty() ? 0 : label->fontMetrics().horizontalAdvance(label->text()) + 2;
}

// The width of a sentence part's text in its label's font: the label is exactly that wide.
int PartWidth(const QLabel* label) {
    return label->fontMetrics().horizontalAdvance(label->text());
}

} // namespace

class TSntTest : public QObject {
    Q_OBJECT
  private slots:
    void cleanup() { lextest::DestroyProgramWindows(); }
    void creationBuildsTheWindow();
    void filterRowKeepsItsOrder_data();
    void filterRowKeepsItsOrder();
    void gapsLaidOutAndJudged_data();
    void gapsLaidOutAndJudged();
    void checkingWithoutChoosing();
    void rightSentenceApartFromTheButton_data();
    void rightSentenceApartFromTheButton();
    void shownSentenceKeepsItsLanguage();
    void categoryNoSentenceHasIsWithdrawn();
    void laterOfTwoIncompatibleChoicesWithdrawn_data();
    void laterOfTwoIncompatibleChoicesWithdrawn();
    void levelAppliesFromTheNextDraw();
    void noSentenceLeftInTheStatusLine();
    void statusBarKeepsToTheBottom();
};

void TSntTest::creationBuildsTheWindow() {
    ProvaFolder folder;
    TfrmTSnt* w = OpenSentences(folder);
    QVERIFY(w && w->isVisible());
    QVERIFY(lex::TSntOpen);
    QCOMPARE(w->objectName(), QStringLiteral("frmTSnt"));
    QCOMPARE(w->systemCaption(), QStringLiteral("Lexprovaenru Test English sentences"));
    QCOMPARE(w->size(), QSize(1149, 161));
    QVERIFY(!(w->windowFlags() & Qt::WindowStaysOnTopHint));
    QCOMPARE(w->lblCat->text(), QStringLiteral("Category"));
    QCOMPARE(w->lblType->text(), QStringLiteral("Type"));
    QCOMPARE(w->lblLevel->text(), QStringLiteral("Level"));
    for (QLabel* l : {w->lbAnswer1, w->lbAnswer2, w->lbAnswer3})
        QCOMPARE(l->text(), QStringLiteral("Choose"));
    QCOMPARE(w->btnCheck->text(), QStringLiteral("Check"));
    QCOMPARE(w->btnAnother->text(), QStringLiteral("Another?"));
    QCOMPARE(w->btnCheck->geometry(), QRect(808, 64, 75, 25));
    QCOMPARE(w->btnAnother->geometry(), QRect(888, 64, 97, 25));
    QCOMPARE(w->btnRes->pos(), QPoint(0, 64));
    QCOMPARE(w->Score->pos(), QPoint(8, 96));
    QCOMPARE(w->StatusBar1->geometry(), QRect(0, 115, w->clientWidth(), w->clientHeight() - 115));
    QCOMPARE(w->lbSent4->pos(), QPoint(840, 44));
    QCOMPARE(w->cbAnswer3->pos(), QPoint(720, 40));
    QCOMPARE(w->lbAnswer3->pos(), QPoint(720, 24));
    for (QComboBox* gap : {w->cbAnswer1, w->cbAnswer2, w->cbAnswer3}) {
        QCOMPARE(gap->width(), 121);
        QVERIFY(qobject_cast<lex::ComboItemDrawer*>(gap->itemDelegate()));
        QCOMPARE(w->ComboLang(gap->objectName()), 1);
        QCOMPARE(gap->font().family(), QStringLiteral("DejaVu Sans"));
    }
    // The type box lists the sentence types under its empty item.
    QCOMPARE(Items(w->cbType), (QStringList{"", "statement", "question", "negation"}));
    QCOMPARE(Items(w->cbLevel), (QStringList{"", "beginner", "intermediate", "advanced"}));
    // The first sentence is shown, ready for an answer; nothing is counted.
    QCOMPARE(Shown(1), 1);
    QVERIFY(Answering(*w));
    QCOMPARE(lex::CntAsked, 0);
    QVERIFY(w->cbAnswer1->isVisible() && w->cbAnswer1->isEnabled());
    QCOMPARE(w->cbAnswer1->currentIndex(), -1);
    QVERIFY(w->cbAnswer1->currentText().isEmpty());

    // The sentence test of language B asks in Russian, its gap boxes in its font.
    lextest::ClickClose(*w);
    QVERIFY(!lex::TSntOpen);
    QTest::mouseClick(lex::frmTestMenu->btnTestSent2, Qt::LeftButton);
    TfrmTSnt* ru = lextest::SentenceWindow();
    QVERIFY(ru && ru != w);
    QCOMPARE(ru->systemCaption(), QStringLiteral("Lexprovaenru Test Russian sentences"));
    QCOMPARE(ru->ComboLang(QStringLiteral("cbAnswer2")), 11);
    QCOMPARE(ru->ComboLang(QStringLiteral("cbCat")), 1);
    QVERIFY(ru->lbSent1->text() == Utf8("Я") || ru->lbSent1->text() == Utf8("Это"));
}

void TSntTest::filterRowKeepsItsOrder_data() {
    QTest::addColumn<int>("ui");
    QTest::newRow("English") << 1;
    QTest::newRow("Russian") << 11;
}

void TSntTest::filterRowKeepsItsOrder() {
    QFETCH(int, ui);
    ProvaFolder folder;
    folder.dir.Write("Lexdualenru.INI", "[Lexdualenru]\r\nLang=" + std::to_string(ui) + "\r\n");
    TfrmTSnt* w = OpenSentences(folder);
    QVERIFY(w);
    // Each label and box at its designed place unless the control before it reaches that
    // far: then 6 pixels after it. No text is covered; the boxes keep their width.
    const struct {
        QWidget* control;
        int designLeft;
    } row[] = {{w->lblCat, 0},   {w->cbCat, 56},     {w->lblType, 216},
               {w->cbType, 248}, {w->lblLevel, 408}, {w->cbLevel, 448}};
    int pushed = 0; // where the control after the one before may start
    for (const auto& c : row) {
        if (auto* label = qobject_cast<QLabel*>(c.control))
            QCOMPARE(label->width(), TextWidth(label));
        else
            QCOMPARE(c.control->width(), 145);
        QCOMPARE(c.control->x(), std::max(c.designLeft, pushed));
        QCOMPARE(c.control->y(), 0);
        pushed = c.control->geometry().right() + 1 + 6;
    }
    QVERIFY(pushed < w->lblNotice->x());
}

void TSntTest::gapsLaidOutAndJudged_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<QStringList>("parts");
    QTest::addColumn<QList<QStringList>>("options"); // per shown gap, as the box lists them
    QTest::addColumn<QString>("sentence");           // the right sentence R
    QTest::newRow("one gap") << QString::fromStdString(
                                    SentenceLine(1, "I" + Gap({"am", "is", "are"}) + "hungry."))
                             << QStringList{"I", "hungry.", "", ""}
                             << QList<QStringList>{{"am", "are", "is"}} << "I am hungry.    ";
    QTest::newRow("two gaps") << QString::fromStdString(SentenceLine(
                                     2, "The" + Gap({"cat", "dog"}) + "sleeps and the" +
                                            Gap({"bird", "fish", "cow", "", "ant"}) + "sings."))
                              << QStringList{"The", "sleeps and the", "sings.", ""}
                              << QList<QStringList>{{"cat", "dog"}, {"ant", "bird", "cow", "fish"}}
                              << "The cat sleeps and the bird sings.  ";
    QTest::newRow("three gaps, the first leading")
        << QString::fromStdString(SentenceLine(1, Gap({"Yesterday", "Tomorrow"}) + "we" +
                                                      Gap({"went", "go", "gone"}) + "to the" +
                                                      Gap({"sea", "see"}) + "by train."))
        << QStringList{"", "we", "to the", "by train."}
        << QList<QStringList>{{"Tomorrow", "Yesterday"}, {"go", "gone", "went"}, {"sea", "see"}}
        << " Yesterday we went to the sea by train.";
}

void TSntTest::gapsLaidOutAndJudged() {
    QFETCH(QString, line);
    QFETCH(QStringList, parts);
    QFETCH(QList<QStringList>, options);
    QFETCH(QString, sentence);
    ProvaFolder folder;
    // The sentence twice: once answered right, once wrong.
    folder.dir.Write("Lexmoria.S01", lextest::Lines({line.toStdString(), line.toStdString()}));
    TfrmTSnt* w = OpenSentences(folder);
    QVERIFY(w);
    QComboBox* gaps[] = {w->cbAnswer1, w->cbAnswer2, w->cbAnswer3};
    QLabel* gapLabels[] = {w->lbAnswer1, w->lbAnswer2, w->lbAnswer3};
    QLabel* sents[] = {w->lbSent1, w->lbSent2, w->lbSent3, w->lbSent4};

    for (bool right : {true, false}) {
        QVERIFY(Answering(*w));
        for (int k = 0; k < 4; ++k) {
            QCOMPARE(sents[k]->text(), parts[k]);
            QCOMPARE(sents[k]->width(), PartWidth(sents[k]));
        }
        for (int g = 0; g < 3; ++g) {
            const bool shown = g < options.size();
            QCOMPARE(gaps[g]->isVisible(), shown);
            QCOMPARE(gaps[g]->isEnabled(), shown);
            QCOMPARE(gapLabels[g]->isVisible(), shown);
            // Sorted, no empty item, nothing chosen yet.
            QCOMPARE(Items(gaps[g]), shown ? options[g] : QStringList{});
            QCOMPARE(gaps[g]->currentIndex(), -1);
        }
        // Left to right, 5 pixels apart; the third gap and the last part keep their places.
        QCOMPARE(w->lbSent1->x(), 0);
        QCOMPARE(w->cbAnswer1->x(), w->lbSent1->width() + 5);
        QCOMPARE(w->lbAnswer1->x(), w->cbAnswer1->x());
        QCOMPARE(w->lbSent2->x(), w->cbAnswer1->x() + 121 + 5);
        QCOMPARE(w->cbAnswer2->x(), w->lbSent2->x() + w->lbSent2->width() + 5);
        QCOMPARE(w->lbAnswer2->x(), w->cbAnswer2->x());
        QCOMPARE(w->lbSent3->x(), w->cbAnswer2->x() + 121 + 5);
        QCOMPARE(w->cbAnswer3->x(), 720);
        QCOMPARE(w->lbAnswer3->x(), 720);
        QCOMPARE(w->lbSent4->x(), 840);
        QCOMPARE(lextest::Overlaps(*w), QStringList{});

        const int asked = lex::CntAsked;
        lextest::AnswerSentence(*w, right);
        QCOMPARE(lex::CntAsked, asked + 1);
        QVERIFY(w->btnRes->isVisible() && !w->btnCheck->isVisible());
        QCOMPARE(w->btnRes->width(), 801);
        QVERIFY(!w->lblRes1->isVisible());
        QCOMPARE(w->ResultKind(), right ? lex::BitBtnKind::OK : lex::BitBtnKind::Cancel);
        QCOMPARE(w->btnRes->text(), right ? QStringLiteral("Right!") : "Wrong! - " + sentence);
        QCOMPARE(lextest::Overlaps(*w), QStringList{});
        QTest::mouseClick(w->btnRes, Qt::LeftButton);
    }
    QCOMPARE(lex::CntRight, 1);
    QCOMPARE(lex::CntWrong, 1);
}

void TSntTest::checkingWithoutChoosing() {
    ProvaFolder folder;
    folder.dir.Write("Lexmoria.S01",
                     lextest::Lines({SentenceLine(1, "It is" + Gap({"late", "early"}) + "now.")}));
    TfrmTSnt* w = OpenSentences(folder);
    QVERIFY(w);
    QTest::mouseClick(w->btnCheck, Qt::LeftButton);
    QCOMPARE(lex::CntWrong, 1);
    QCOMPARE(w->btnRes->text(), QStringLiteral("Wrong! - It is late now.    "));
    QCOMPARE(w->Score->text(), QStringLiteral("Test-Asked:1 Right:0 Wrong:1"));
}

void TSntTest::rightSentenceApartFromTheButton_data() {
    QTest::addColumn<int>("ui");
    QTest::addColumn<bool>("languageB");
    QTest::addColumn<QString>("caption");
    QTest::newRow("Russian sentences") << 1 << true << "Wrong!";
    QTest::newRow("Russian interface") << 11 << false << Utf8("Неверно!");
}

void TSntTest::rightSentenceApartFromTheButton() {
    QFETCH(int, ui);
    QFETCH(bool, languageB);
    QFETCH(QString, caption);
    ProvaFolder folder;
    folder.dir.Write("Lexdualenru.INI", "[Lexdualenru]\r\nLang=" + std::to_string(ui) + "\r\n");
    TfrmTSnt* w = OpenSentences(folder, languageB);
    QVERIFY(w);
    const int L = languageB ? 11 : 1;
    lextest::AnswerSentence(*w, false);
    QCOMPARE(w->btnRes->text(), caption);
    QCOMPARE(w->btnRes->width(), 105);
    QVERIFY(w->lblRes1->isVisible());
    const std::string R = lex::SentPart1 + " " + lex::GapOptions[1][1] + " " + lex::SentPart2 +
                          " " + lex::GapOptions[1][2] + " " + lex::SentPart3 + " " +
                          lex::GapOptions[1][3] + " " + lex::SentPart4;
    QCOMPARE(w->lblRes1->text(), lex::DecodeLang(R, L));
    QCOMPARE(w->lblRes1->pos(), QPoint(112, 72));
    QCOMPARE(w->lblRes1->font().family(), QStringLiteral("DejaVu Sans"));
    // The next sentence hides it again.
    QTest::mouseClick(w->btnRes, Qt::LeftButton);
    QVERIFY(Answering(*w));
    QVERIFY(!w->lblRes1->isVisible());
}

// The menu's other sentence button hands the open window the other language for its next
// sentence; the sentence shown is still judged and shown in its own language.
void TSntTest::shownSentenceKeepsItsLanguage() {
    ProvaFolder folder;
    folder.dir.Write("Lexmoria.S01",
                     lextest::Lines({SentenceLine(1, "It is" + Gap({"late", "early"}) + "now.")}));
    TfrmTSnt* w = OpenSentences(folder);
    QVERIFY(w);
    QTest::mouseClick(lex::frmTestMenu->btnTestSent2, Qt::LeftButton);
    QCOMPARE(lex::SrcLang, 11);
    QCOMPARE(lextest::SentenceWindow(), w);
    QTest::mouseClick(w->btnCheck, Qt::LeftButton);
    // English needs no painted answer: the right sentence stands on the wide button.
    QCOMPARE(w->btnRes->text(), QStringLiteral("Wrong! - It is late now.    "));
    QCOMPARE(w->btnRes->width(), 801);
    QVERIFY(!w->lblRes1->isVisible());
    // The next sentence comes from the new language.
    QTest::mouseClick(w->btnRes, Qt::LeftButton);
    QVERIFY(lex::UsedSent[11].size() > 1 &&
            std::count(lex::UsedSent[11].begin(), lex::UsedSent[11].end(), true) == 1);
}

void TSntTest::categoryNoSentenceHasIsWithdrawn() {
    ProvaFolder folder;
    TfrmTSnt* w = OpenSentences(folder);
    QVERIFY(w);
    QCOMPARE(Shown(1), 1);
    // No English sentence is about money: the box goes back to its empty item and a
    // sentence is drawn without a category.
    lextest::Choose(w->cbCat, w->cbCat->findText(QStringLiteral("Money")));
    QCOMPARE(w->cbCat->currentIndex(), 0);
    QVERIFY(w->cbCat->currentText().isEmpty());
    QCOMPARE(w->ChosenCategory(), 0);
    QCOMPARE(Shown(1), 2); // one draw
    QVERIFY(Answering(*w));
    // A category that a sentence has stays, and draws that sentence.
    lextest::Choose(w->cbCat, w->cbCat->findText(QStringLiteral("Time")));
    QCOMPARE(w->cbCat->currentText(), QStringLiteral("Time"));
    if (w->Question().asked) QCOMPARE(w->lbSent1->text(), QStringLiteral("Is it"));
}

void TSntTest::laterOfTwoIncompatibleChoicesWithdrawn_data() {
    QTest::addColumn<bool>("categoryFirst");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("category"); // what the box shows at the end
    QTest::addColumn<QString>("typeShown");
    // Only the two-gap sentence is about animals, and it is a statement.
    QTest::newRow("category, then type") << true << "question"
                                         << "Animals"
                                         << "";
    QTest::newRow("type, then category") << false << "question"
                                         << ""
                                         << "question";
    QTest::newRow("compatible") << true << "statement"
                                << "Animals"
                                << "statement";
}

void TSntTest::laterOfTwoIncompatibleChoicesWithdrawn() {
    QFETCH(bool, categoryFirst);
    QFETCH(QString, type);
    QFETCH(QString, category);
    QFETCH(QString, typeShown);
    ProvaFolder folder;
    TfrmTSnt* w = OpenSentences(folder);
    QVERIFY(w);
    const int animals = w->cbCat->findText(QStringLiteral("Animals"));
    const int typeIndex = w->cbType->findText(type);
    QVERIFY(animals > 0 && typeIndex > 0);
    if (categoryFirst) {
        lextest::Choose(w->cbCat, animals);
        lextest::Choose(w->cbType, typeIndex);
    } else {
        lextest::Choose(w->cbType, typeIndex);
        lextest::Choose(w->cbCat, animals);
    }
    QCOMPARE(w->cbCat->currentText(), category);
    QCOMPARE(w->cbType->currentText(), typeShown);
}

void TSntTest::levelAppliesFromTheNextDraw() {
    ProvaFolder folder;
    folder.dir.Write("Lexmoria.S01",
                     lextest::Lines({SentenceLine(1, "One" + Gap({"a", "b"}) + "."),
                                     SentenceLine(2, "Two" + Gap({"a", "b"}) + "."),
                                     SentenceLine(2, "Three" + Gap({"a", "b"}) + "."),
                                     SentenceLine(1, "Four" + Gap({"a", "b"}) + ".")}));
    TfrmTSnt* w = OpenSentences(folder);
    QVERIFY(w);
    const QString first = w->lbSent1->text();
    const int number = w->Question().number;
    // The shown sentence stays.
    lextest::Choose(w->cbLevel, 2);
    QCOMPARE(w->ChosenLevel(), 2);
    QCOMPARE(w->lbSent1->text(), first);
    QCOMPARE(w->Question().number, number);
    QCOMPARE(Shown(1), 1);
    QVERIFY(Answering(*w));
    // The next draws take the level; another sentence is no answer and counts nothing.
    for (int k = 0; k < 2; ++k) {
        QTest::mouseClick(w->btnAnother, Qt::LeftButton);
        if (!w->Question().asked) break; // the two of level 2 are used up
        QCOMPARE(int(lex::SentLevel), 2);
        QVERIFY(w->lbSent1->text() == QLatin1String("Two") ||
                w->lbSent1->text() == QLatin1String("Three"));
    }
    QCOMPARE(lex::CntAsked, 0);
    QCOMPARE(w->Score->text(), QStringLiteral("Test-Asked:0 Right:0 Wrong:0"));
}

void TSntTest::noSentenceLeftInTheStatusLine() {
    ProvaFolder folder;
    folder.dir.Write("Lexmoria.S01",
                     lextest::Lines({SentenceLine(1, "Only" + Gap({"one", "two"}) + "here.")}));
    TfrmTSnt* w = OpenSentences(folder);
    QVERIFY(w);
    QCOMPARE(w->lbSent1->text(), QStringLiteral("Only"));
    lextest::AnswerSentence(*w, true);
    QCOMPARE(lex::CntAsked, 1);
    // The one sentence was shown: the next draw finds none.
    QTest::mouseClick(w->btnRes, Qt::LeftButton);
    QCOMPARE(w->StatusBar1->currentMessage(),
             QStringLiteral("No more questions match these filters."));
    QVERIFY(lex::MessageBox::Records().empty());
    QVERIFY(w->isVisible());
    QVERIFY(!w->Question().asked);
    for (QLabel* part : {w->lbSent1, w->lbSent2, w->lbSent3, w->lbSent4})
        QVERIFY(part->text().isEmpty());
    for (QComboBox* gap : {w->cbAnswer1, w->cbAnswer2, w->cbAnswer3})
        QVERIFY(!gap->isVisible() && !gap->isEnabled() && gap->count() == 0);
    for (QLabel* l : {w->lbAnswer1, w->lbAnswer2, w->lbAnswer3})
        QVERIFY(!l->isVisible());
    // Nothing can be checked; the verdict button stays and draws again.
    QVERIFY(!w->btnCheck->isVisible() && !w->btnCheck->isEnabled());
    QVERIFY(w->btnRes->isVisible());
    QTest::mouseClick(w->btnCheck, Qt::LeftButton);
    QCOMPARE(lex::CntAsked, 1);
    QTest::mouseClick(w->btnAnother, Qt::LeftButton);
    QCOMPARE(w->StatusBar1->currentMessage(),
             QStringLiteral("No more questions match these filters."));
    QVERIFY(!w->btnCheck->isEnabled());
    QCOMPARE(lex::CntAsked, 1);
}

void TSntTest::statusBarKeepsToTheBottom() {
    ProvaFolder folder;
    TfrmTSnt* w = OpenSentences(folder);
    QVERIFY(w);
    const int height = w->StatusBar1->height();
    lextest::DragCorner(*w, 40, 30);
    QCOMPARE(w->size(), QSize(1189, 191));
    QCOMPARE(w->StatusBar1->geometry(),
             QRect(0, w->clientHeight() - height, w->clientWidth(), height));
    QVERIFY(w->Moved);
    lextest::ClickClose(*w);
    QCOMPARE(lex::TSntPos.Width, 1189);
}

QTEST_MAIN(TSntTest)
#include "tsnt_test.moc"
