// The detail lines of a word as the 33 boxes show them: texts with their widened blanks,
// colours, fonts, notes, and the scroll bar.
#include "list_window.h"

using lex::TfrmListMenu;
using lextest::Blanks;
using lextest::ListFolder;
using lextest::Utf8;

namespace {

// One expected line. The flag stands for character set 204 against 0, since CompareLines expects
// the same font family for both.
struct Line {
    QString text;
    QColor colour;
    bool russianFont; // shown in the Russian line's font and code page
};

// Black is for headings, headwords and translations, blue for categories and notes, green for
// synonyms and red for antonyms.
const QColor kBlack(0, 0, 0), kBlue(0, 0, 255), kGreen(0, 128, 0), kRed(255, 0, 0);

// A failed QCOMPARE returns from this helper only. The test is marked as failed, but the calling
// test function goes on with its next statement.
void CompareLines(const TfrmListMenu& w, const std::vector<Line>& lines) {
    for (size_t i = 0; i < lines.size(); ++i) {
        // The boxes count from 1 and the expected lines from 0, hence the + 1.
        const QLineEdit* box = w.edLangB[static_cast<int>(i) + 1];
        QCOMPARE(box->text(), lines[i].text);
        QCOMPARE(box->palette().color(QPalette::Text), lines[i].colour);
        // The character set is kept in a global table by box number, not in the widget.
        QCOMPARE(lex::DetailCharset[static_cast<int>(i) + 1], lines[i].russianFont ? 204 : 0);
        QCOMPARE(box->font().family(), QStringLiteral("DejaVu Sans"));
        QCOMPARE(box->font().pixelSize(), 11);
    }
    QCOMPARE(lex::LineCount, static_cast<int>(lines.size()));
    // The box after the last line must be empty, so nothing of a longer word is left behind. This
    // needs at most 32 expected lines, as there are only 33 boxes.
    QCOMPARE(w.edLangB[static_cast<int>(lines.size()) + 1]->text(), QString());
}

} // namespace

// Each test builds its own ListFolder, starts the window on it and types a word into the start
// box. The detail lines are then read from the boxes and from the globals LineCount, DetailCharset
// and TopLine.
class DetailViewTest : public QObject {
    Q_OBJECT
  private slots:
    void translationWithCategoryNote();
    void synonymsAndAntonymsWithNotes();
    void hiddenCategoryListedAndNotedTranslation();
    void widerBlanksForAnInterfaceLanguageAboveOne();
    void scrollBarFromThirtyFourLines();
};

void DetailViewTest::translationWithCategoryNote() {
    // The folder is declared before the window, so the window is destroyed first, while its files
    // still exist.
    ListFolder folder;
    auto w = folder.Start();
    lextest::TypeStart(*w, QStringLiteral("money"));
    CompareLines(*w, {
                         {"English Vocabulary:-", kBlack, false},
                         {Blanks(8) + "money", kBlack, false},
                         {Blanks(4), kBlack, false},
                         {Blanks(8) + "Category:-", kBlue, false},
                         {Blanks(16) + "Money", kBlue, false},
                         {Blanks(8) + "Russian noun:-", kBlack, false},
                         {Blanks(6) + Utf8("деньги"), kBlack, true},
                         // The Russian entry's categories whose names begin with "*".
                         {Blanks(16) + "(*plural only)", kBlue, false},
                     });
    QVERIFY(!w->sbLangB->isVisible());
}

void DetailViewTest::synonymsAndAntonymsWithNotes() {
    ListFolder folder;
    auto w = folder.Start();
    lextest::TypeStart(*w, QStringLiteral("big"));
    // The "Category:-" heading stands even though "big" has no category to list under it. A note
    // follows directly below the word it belongs to: "huge" has one, while "large" and "small"
    // have none.
    CompareLines(*w, {
                         {"English Vocabulary:-", kBlack, false},
                         {Blanks(8) + "big", kBlack, false},
                         {Blanks(4), kBlack, false},
                         {Blanks(8) + "Category:-", kBlue, false},
                         {Blanks(8) + "Russian adjective:-", kBlack, false},
                         {Blanks(6) + Utf8("большой"), kBlack, true},
                         {Blanks(8) + "English-Synonyms:-", kGreen, false},
                         {Blanks(16) + "large", kGreen, false},
                         {Blanks(16) + "huge", kGreen, false},
                         {Blanks(20) + "(*informal)", kBlue, false},
                         {Blanks(8) + "English-Antonyms:-", kRed, false},
                         {Blanks(16) + "small", kRed, false},
                     });
}

void DetailViewTest::hiddenCategoryListedAndNotedTranslation() {
    ListFolder folder;
    auto w = folder.Start();
    lextest::TypeStart(*w, QStringLiteral("go"));
    // A category beginning with "*" is listed like any other when it belongs to the headword.
    // Under a translation, the starred categories of its own entry are joined with commas into one
    // bracketed note.
    CompareLines(*w, {
                         {"English Vocabulary:-", kBlack, false},
                         {Blanks(8) + "go", kBlack, false},
                         {Blanks(4), kBlack, false},
                         {Blanks(8) + "Category:-", kBlue, false},
                         {Blanks(16) + "*irregular", kBlue, false},
                         {Blanks(8) + "Russian verb:-", kBlack, false},
                         {Blanks(6) + Utf8("идти"), kBlack, true},
                         {Blanks(16) + "(*irregular,*informal)", kBlue, false},
                         // Not an entry of the Russian dictionary: no note.
                         {Blanks(6) + Utf8("ехать"), kBlack, true},
                     });
}

void DetailViewTest::widerBlanksForAnInterfaceLanguageAboveOne() {
    ListFolder folder;
    auto w = folder.Start();
    // The switch comes before the typing, so the lines are built in Russian from the start and not
    // converted from an English view.
    QTest::mouseClick(w->btnLang, Qt::LeftButton); // Russian, character set 204
    lextest::TypeStart(*w, QStringLiteral("money"));
    // The expected blanks fit a step of 4 for lines in character set 0 and of 2 for those in 204.
    // The category heading goes from 8 to 4 with the language, both two steps, while "money" stays
    // English and keeps its 8.
    CompareLines(*w, {
                         {Utf8("Английский Лексика:-"), kBlack, true},
                         {Blanks(8) + "money", kBlack, false},
                         {Blanks(2), kBlack, true},
                         {Blanks(4) + Utf8("Категория:-"), kBlue, true},
                         {Blanks(8) + Utf8("Деньги"), kBlue, true},
                         {Blanks(4) + Utf8("Русский существительное:-"), kBlack, true},
                         {Blanks(6) + Utf8("деньги"), kBlack, true},
                         {Blanks(8) + Utf8("(*только мн. ч.)"), kBlue, true},
                     });
}

void DetailViewTest::scrollBarFromThirtyFourLines() {
    ListFolder folder;
    auto w = folder.Start();
    // 33 lines fit the boxes.
    lextest::TypeStart(*w, QStringLiteral("sample"));
    // The limit case: 33 lines fill the boxes exactly and the bar must still be hidden.
    QCOMPARE(lex::LineCount, 33);
    QVERIFY(!w->sbLangB->isVisible());
    QCOMPARE(w->edLangB[33]->text(), Blanks(16) + "s26");

    lextest::TypeStart(*w, QStringLiteral("samples"));
    QCOMPARE(lex::LineCount, 34);
    QVERIFY(w->sbLangB->isVisible());
    QCOMPARE(w->sbLangB->minimum(), 1);
    // The bar's value is the number of the line in the first box. With 34 lines and 33 boxes the
    // last useful value is 34 - 33 + 1 = 2.
    QCOMPARE(w->sbLangB->maximum(), 2);
    // A page is one line less than the 33 boxes, so one line stays in view when paging.
    QCOMPARE(w->sbLangB->pageStep(), 32);
    QCOMPARE(w->edLangB[1]->text(), QStringLiteral("English Vocabulary:-"));

    // The second Down finds the bar at its maximum and must leave it at 2.
    struct Step {
        Qt::Key key;
        int top;
    } steps[] = {
        {Qt::Key_End, 2}, {Qt::Key_Home, 1}, {Qt::Key_Down, 2}, {Qt::Key_Down, 2}, {Qt::Key_Up, 1}};
    for (const Step& s : steps) {
        QTest::keyClick(w->sbLangB, s.key);
        QCOMPARE(lex::TopLine, s.top);
        QCOMPARE(w->edLangB[1]->text(),
                 s.top == 2 ? Blanks(8) + "samples" : "English Vocabulary:-");
        QCOMPARE(w->edLangB[33]->text(), Blanks(16) + (s.top == 2 ? "s27" : "s26"));
    }
    // The wheel over the lines scrolls them too.
    QWheelEvent wheel(QPointF(5, 5), w->edLangB[5]->mapToGlobal(QPointF(5, 5)), QPoint(),
                      QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(w->edLangB[5], &wheel);
    QCOMPARE(lex::TopLine, 2);

    // A shorter word hides the bar again and shows from its first line.
    lextest::TypeStart(*w, QStringLiteral("cat"));
    QVERIFY(!w->sbLangB->isVisible());
    // The wheel left TopLine at 2, so this value shows that a new word resets it. Otherwise the
    // short word would appear without its heading and with no bar to scroll back.
    QCOMPARE(lex::TopLine, 1);
}

QTEST_MAIN(DetailViewTest)
#include "detail_view_test.moc"
