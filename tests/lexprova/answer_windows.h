// Support for the tests of the word, synonym and antonym windows: the program's own windows
// plugged in at their creation points, what the fixture's dictionaries ask and accept, and
// reading and choosing the items of an answer combo.
#pragma once

#include <QMap>
#include <QStringList>
#include <optional>

#include "dictionary.h"
#include "labels.h"
#include "prova_window.h"
#include "score_text.h"
#include "system_services.h"
#include "tsyn_ant.h"
#include "tword.h"

namespace lextest {

// The program's windows at the creation points of the word, synonym and antonym tests.
inline void PlugInAnswerWindows() {
    lex::MakeTWord = []() -> lex::Form* { return new lex::TfrmTWord; };
    lex::MakeTSyn = []() -> lex::Form* { return new lex::TfrmTSyn; };
    lex::MakeTAnt = []() -> lex::Form* { return new lex::TfrmTAnt; };
}

// A question the fixture can ask: its expected answer and the text of lblCats outside a
// run (English interface).
struct Asked {
    QString answer;
    QString cats;
};
using AskTable = QMap<QString, Asked>;

// The word test's questions from English into Russian and back: every headword whose first
// translation is an entry of the other language with its word type and categories, the
// last entry of each language left out.
inline const AskTable& EnglishToRussian() {
    static const AskTable t{
        {"apple", {Utf8("яблоко"), "(Food and drink)"}},
        {"bank", {Utf8("банк"), "(Money)"}},
        {"big", {Utf8("большой"), ""}},
        {"bread", {Utf8("хлеб"), "(Food and drink)"}},
        {"cat", {Utf8("кошка"), "(Animals)"}},
        {"dog", {Utf8("собака"), "(Animals)"}},
        {"go", {Utf8("идти"), "(*irregular)"}},
        {"hour", {Utf8("час"), "(Time)"}},
        {"huge", {Utf8("огромный"), "(*informal)"}},
        {"large", {Utf8("большой"), ""}},
        {"milk", {Utf8("молоко"), "(Food and drink)"}},
        {"money", {Utf8("деньги"), "(Money)"}},
    };
    return t;
}

inline const AskTable& RussianToEnglish() {
    static const AskTable t{
        {Utf8("банк"), {"bank", "(Money)"}},
        {Utf8("большой"), {"big", ""}},
        {Utf8("деньги"), {"money", "(Money,*plural only)"}},
        {Utf8("идти"), {"go", "(*irregular,*informal)"}},
        {Utf8("кошка"), {"cat", "(Animals)"}},
        {Utf8("молоко"), {"milk", "(Food and drink)"}},
        {Utf8("огромный"), {"huge", "(*informal)"}},
        {Utf8("собака"), {"dog", "(Animals)"}},
        {Utf8("хлеб"), {"bread", "(Food and drink)"}},
        {Utf8("час"), {"hour", "(Time)"}},
    };
    return t;
}

// English into Thai (the program of the pair English-Thai keeps only the English entries
// that have a Thai translation).
inline const AskTable& EnglishToThai() {
    static const AskTable t{
        {"bear", {Utf8("หมี"), "(Animals)"}},  {"big", {Utf8("ใหญ่"), ""}},
        {"bird", {Utf8("นก"), "(Animals)"}},  {"cat", {Utf8("แมว"), "(Animals)"}},
        {"cold", {Utf8("เย็น"), ""}},          {"cow", {Utf8("วัว"), "(Animals)"}},
        {"dog", {Utf8("สุนัข"), "(Animals)"}},  {"fish", {Utf8("ปลา"), "(Food and drink,Animals)"}},
        {"horse", {Utf8("ม้า"), "(Animals)"}}, {"hot", {Utf8("ร้อน"), ""}},
        {"large", {Utf8("โต"), ""}},          {"mouse", {Utf8("หนู"), "(Animals)"}},
    };
    return t;
}

// The synonym and antonym tests' questions: the headwords whose first synonym (antonym) is
// a headword of the same word type and categories, with that word.
inline const AskTable& EnglishSynonyms() {
    static const AskTable t{
        {"big", {"large", ""}}, {"huge", {"big", "(*informal)"}}, {"large", {"big", ""}}};
    return t;
}
inline const AskTable& EnglishAntonyms() {
    static const AskTable t{{"big", {"small", ""}}, {"cold", {"hot", ""}},  {"hot", {"cold", ""}},
                            {"old", {"young", ""}}, {"small", {"big", ""}}, {"young", {"old", ""}}};
    return t;
}
inline const AskTable& RussianSynonyms() {
    static const AskTable t{{Utf8("большой"), {Utf8("огромный"), ""}},
                            {Utf8("огромный"), {Utf8("большой"), "(*informal)"}}};
    return t;
}
inline const AskTable& ThaiSynonyms() {
    static const AskTable t{{Utf8("ใหญ่"), {Utf8("โต"), ""}}, {Utf8("โต"), {Utf8("ใหญ่"), ""}}};
    return t;
}
inline const AskTable& ThaiAntonyms() {
    static const AskTable t{{Utf8("ใหญ่"), {Utf8("เล็ก"), ""}},
                            {Utf8("เล็ก"), {Utf8("ใหญ่"), ""}},
                            {Utf8("ร้อน"), {Utf8("เย็น"), ""}},
                            {Utf8("เย็น"), {Utf8("ร้อน"), ""}}};
    return t;
}

// Clears the word test's marks of the words asked so far in language L, so that a test
// that needs a certain word is not spoilt by the random first question.
inline void ForgetAskedWords(int L) {
    lex::UsedWord[L].assign(lex::UsedWord[L].size(), false);
}

// The item texts of a combo, in its order.
inline QStringList ItemTexts(const QComboBox* combo) {
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items << combo->itemText(i);
    return items;
}

// The order a sorted combo keeps: case-blind, then exact.
inline bool SortedAsTheBoxSorts(const QStringList& items) {
    for (int i = 1; i < items.size(); ++i) {
        const int blind = QString::compare(items[i - 1], items[i], Qt::CaseInsensitive);
        if (blind > 0 || (blind == 0 && QString::compare(items[i - 1], items[i]) > 0)) return false;
    }
    return true;
}

// Chooses the item showing text, as a user does; false when there is none.
inline bool ChooseText(QComboBox* combo, const QString& text) {
    const int index = combo->findText(text, Qt::MatchExactly);
    if (index < 0) return false;
    Choose(combo, index);
    return combo->currentIndex() == index;
}

// The first non-empty item not among the given texts.
inline std::optional<QString> OtherItem(const QComboBox* combo, const QStringList& not_) {
    for (const QString& item : ItemTexts(combo))
        if (!item.isEmpty() && !not_.contains(item)) return item;
    return std::nullopt;
}

// A run whose current item is open, as the test-set window leaves it before it opens the
// item's window, with the item's filters.
inline void StartRunItem(int type, int needCat) {
    lex::TestSetRunning = true;
    lex::TestSetItem = 1;
    lex::TestSetItemDone = lex::TestSetItemRight = lex::TestSetStop = false;
    lex::TestSetTypeFilter = static_cast<lex::Byte>(type);
    lex::TestSetNeedCats = {0, static_cast<lex::Byte>(needCat), 0, 0};
    lex::TestSetSkipCats = {0, 0, 0, 0};
    lex::TestSetLevelFilter = 0;
}

inline bool Answering(const lex::TTestWindow& w) {
    return w.btnCheck->isVisible() && w.btnCheck->isEnabled() && !w.btnRes->isVisible() &&
           !w.btnRes->isEnabled() && !w.lblRes1->isVisible() && !w.lblRes2->isVisible();
}

inline bool Checked(const lex::TTestWindow& w) {
    return !w.btnCheck->isVisible() && !w.btnCheck->isEnabled() && w.btnRes->isVisible() &&
           w.btnRes->isEnabled();
}

// The verdict a check showed, and the score it counted (the first question checked): the
// caption (its "%1" the expected answer) and width of btnRes, its glyph, the beep, lblRes1
// with the answer in labelFont (hidden when labelFont is empty), lblRes2 hidden.
inline void CompareVerdict(const lex::TTestWindow& w, bool right, const QString& caption, int width,
                           const QString& labelFont, const QString& answer, int beepsBefore) {
    QVERIFY(Checked(w));
    QCOMPARE(lex::BeepCount(), beepsBefore + 1);
    QCOMPARE(w.btnRes->text(), caption.contains("%1") ? caption.arg(answer) : caption);
    QCOMPARE(w.btnRes->width(), width);
    QCOMPARE(w.ResultKind(), right ? lex::BitBtnKind::OK : lex::BitBtnKind::Cancel);
    QVERIFY(!w.btnRes->icon().isNull());
    QCOMPARE(w.lblRes1->isVisible(), !labelFont.isEmpty());
    if (!labelFont.isEmpty()) {
        QCOMPARE(w.lblRes1->text(), answer);
        QCOMPARE(w.lblRes1->font().family(), labelFont);
    }
    QVERIFY(!w.lblRes2->isVisible());
    QCOMPARE(lex::CntAsked, 1);
    QCOMPARE(lex::CntRight, right ? 1 : 0);
    QCOMPARE(lex::CntWrong, right ? 0 : 1);
    QCOMPARE(w.Score->text(), lex::UiText(lex::ScoreText()));
}

// No answer can be checked: message 61 came outside a run.
inline bool CheckingImpossible(const lex::TTestWindow& w) {
    return !w.btnCheck->isVisible() && !w.btnCheck->isEnabled();
}

// Asks for other questions until one is shown for which ok() holds, at most tries times.
// The draw gives up after three attempts per entry, so a word that is one of very few the
// filters let through is sometimes missed (message 61) and comes at the next request.
template <class Ok> bool AnotherUntil(lex::TTestWindow& w, Ok ok, int tries = 10) {
    const auto shown = [&] { return Answering(w) && ok(); };
    for (int n = 0; n < tries && !shown(); ++n)
        QTest::mouseClick(w.btnAnother, Qt::LeftButton);
    return shown();
}

// The pairs of shown controls of a window that overlap, by name. Edges that share one row
// or column of pixels do not count (as designed, a wide verdict button and the
// another-question button below it share one).
inline QStringList Overlaps(const lex::TTestWindow& w) {
    std::vector<QWidget*> shown;
    for (QObject* child : w.client()->children())
        if (auto* c = qobject_cast<QWidget*>(child); c && c->isVisibleTo(w.client()))
            shown.push_back(c);
    QStringList overlaps;
    for (size_t i = 0; i < shown.size(); ++i)
        for (size_t j = i + 1; j < shown.size(); ++j)
            if (const QRect both = shown[i]->geometry() & shown[j]->geometry();
                both.width() > 1 && both.height() > 1)
                overlaps << shown[i]->objectName() + "/" + shown[j]->objectName();
    return overlaps;
}

// The text of message 61 in the fixture's English texts.
inline const QString kNoQuestion = QStringLiteral("No more questions match these filters.");

// The number of message boxes with message 61 shown so far.
inline int NoQuestionBoxes() {
    int n = 0;
    for (const auto& r : lex::MessageBox::Records())
        n += r.text == kNoQuestion || r.text == Utf8("Больше нет вопросов с этими фильтрами.");
    return n;
}

// Answers the message boxes of a test in advance, so that none blocks it; what they showed
// stays in the records.
inline void AnswerBoxesInAdvance(int n = 40) {
    for (int i = 0; i < n; ++i)
        lex::MessageBox::SetNextAnswer(lex::MessageBox::Answer::Ok);
}

// The interface language stored for the program of the folder before it starts.
inline void SetInterfaceLanguage(ProvaFolder& folder, const std::string& pair, int ui) {
    folder.dir.Write("Lexdual" + pair + ".INI",
                     "[Lexdual" + pair + "]\r\nLang=" + std::to_string(ui) + "\r\n");
}

} // namespace lextest
