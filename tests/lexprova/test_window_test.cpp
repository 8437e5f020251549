// The frame of the test windows, driven through a test window of the tests' own: creation
// and its texts, the filter boxes, answering and checking with the verdict and the score,
// the kept bounds, the run mode and its reporting, the bare window, the close.
#include <QAbstractItemView>
#include <algorithm>

#include "combo_item_drawer.h"
#include "identity.h"
#include "labels.h"
#include "languages.h"
#include "prova_window.h"
#include "rounded_region.h"
#include "score_text.h"
#include "system_services.h"

using lex::TfrmTestMenu;
using lex::TTestWindow;
using lextest::ProvaFolder;
using lextest::TfrmTProbe;
using lextest::Utf8;

namespace {

QStringList Items(const QComboBox* combo) {
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items << combo->itemText(i);
    return items;
}

// The six controls that a run hides.
std::vector<QWidget*> RunHidden(TTestWindow& w) {
    return {w.btnAnother, w.cbLevel, w.cbType, w.lblType, w.cbCat, w.lblCat};
}

bool Answering(TTestWindow& w) {
    return w.btnCheck->isVisible() && w.btnCheck->isEnabled() && !w.btnRes->isVisible() &&
           !w.btnRes->isEnabled() && !w.lblRes1->isVisible() && !w.lblRes2->isVisible();
}

bool Checked(TTestWindow& w) {
    return !w.btnCheck->isVisible() && !w.btnCheck->isEnabled() && w.btnRes->isVisible() &&
           w.btnRes->isEnabled();
}

// A run whose current item is open, as the test-set window leaves it before it opens the
// item's window.
void StartRunItem() {
    lex::TestSetRunning = true;
    lex::TestSetItem = 1;
    lex::TestSetItemDone = lex::TestSetItemRight = lex::TestSetStop = false;
}

} // namespace

class TestWindowTest : public QObject {
    Q_OBJECT
  private slots:
    void cleanup() { lextest::DestroyProgramWindows(); }
    void creationBuildsTheWindow();
    void paintedTitleInRussian();
    void filterBoxes();
    void checkingRightAndWrong_data();
    void checkingRightAndWrong();
    void oneCountPerCheckedQuestion();
    void combosDrawnInTheirLanguage();
    void keptBoundsAfterResizeAndMove();
    void windowSizedToItsControls();
    void runModeHidesTheFiltersAndReports();
    void closingDuringARun_data();
    void closingDuringARun();
    void noQuestionDuringARunClosesTheWindow();
    void noQuestionOutsideARunKeepsTheWindow();
    void bareWindowIsKeptApart();
};

void TestWindowTest::creationBuildsTheWindow() {
    ProvaFolder folder;
    lextest::PlugInProbes();
    TfrmTestMenu* menu = folder.Start();
    QTest::mouseClick(menu->btnTest12, Qt::LeftButton);
    TfrmTProbe* w = lextest::WordProbe();
    QVERIFY(w && w->isVisible());
    QVERIFY(lex::TWordOpen);
    QVERIFY(!w->InCreate && !w->Moved && !w->Bare());
    QCOMPARE(w->TypeFilter, 0);
    QCOMPARE(w->systemCaption(), QStringLiteral("Lexprovaenru Test Word"));
    QCOMPARE(w->lblCat->text(), QStringLiteral("Category"));
    QCOMPARE(w->lblType->text(), QStringLiteral("Test Type"));
    QCOMPARE(w->btnCheck->text(), QStringLiteral("Check"));
    QCOMPARE(w->btnAnother->text(), QStringLiteral("Another"));
    QCOMPARE(w->lblNotice->text(), QStringLiteral("(c) Lexmoria"));
    QCOMPARE(w->Score->text(), QStringLiteral("Test-Asked:0 Right:0 Wrong:0"));
    QCOMPARE(w->Score->palette().color(QPalette::WindowText), QColor(0, 128, 0));
    QCOMPARE(w->color(), lex::FormColor);
    QVERIFY(w->windowFlags() & Qt::WindowStaysOnTopHint);
    QCOMPARE(w->mask(), lex::RoundedRectRegion(804, 152, 15, 15));
    QCOMPARE(w->borderWidth(), 2);
    for (QWidget* c : RunHidden(*w))
        QVERIFY(c->isVisible() && c->isEnabled());
    // The first question was drawn and is ready for an answer.
    QCOMPARE(TfrmTProbe::Draws.size(), size_t(1));
    QCOMPARE(w->lblWord->text(), QStringLiteral("q1"));
    QVERIFY(Answering(*w));
    // Its design places; the window is centred on the desktop at its first showing.
    QCOMPARE(w->cbLevel->geometry(), QRect(0, 0, 145, 21));
    QCOMPARE(w->cbCat->geometry(), QRect(224, 0, 145, 21));
    QCOMPARE(w->cbType->geometry(), QRect(125, 29, 145, 21));
    QCOMPARE(w->btnCheck->geometry(), QRect(608, 96, 75, 25));
    QCOMPARE(w->btnAnother->geometry(), QRect(688, 96, 97, 25));
    QCOMPARE(w->Score->pos(), QPoint(5, 103));
    const QRect desk = w->screen()->geometry();
    QCOMPARE(w->pos(), QPoint((desk.width() - w->width()) / 2, (desk.height() - w->height()) / 2));
    // The fonts of the interface language; the answer box takes the answer language's.
    QCOMPARE(w->font().family(), QStringLiteral("DejaVu Sans"));
    QCOMPARE(w->btnCheck->font().family(), QStringLiteral("DejaVu Sans"));
    QVERIFY(w->lblCat->font().bold());
}

void TestWindowTest::paintedTitleInRussian() {
    ProvaFolder folder;
    folder.dir.Write("Lexdualenru.INI", "[Lexdualenru]\r\nLang=11\r\n");
    lextest::PlugInProbes();
    TfrmTestMenu* menu = folder.Start();
    QTest::mouseClick(menu->btnTestSyn2, Qt::LeftButton);
    auto* w = dynamic_cast<TfrmTProbe*>(lex::frmTSyn.data());
    QVERIFY(w);
    QVERIFY(w->systemCaption().isEmpty());
    QCOMPARE(w->CaptionText, lextest::Russian("Lexprovaenru Тест слово"));
    QVERIFY(QTest::qWaitForWindowExposed(w));
    w->repaint();
    bool painted = false;
    for (const lex::TitleText& t : w->titleTextsPainted())
        painted |= t.text == Utf8("Lexprovaenru Тест слово") && t.colour == Qt::white &&
                   t.pos == QPoint(20, 2);
    QVERIFY(painted);
    QCOMPARE(w->lblCat->text(), Utf8("Категория"));
    QCOMPARE(w->btnCheck->text(), Utf8("Проверить"));
    // Switching the menu to English leaves the open window's texts as they were made.
    QTest::mouseClick(menu->btnLang, Qt::LeftButton);
    QCOMPARE(lex::UiLang, 1);
    QCOMPARE(w->lblCat->text(), Utf8("Категория"));
    QCOMPARE(w->CaptionText, lextest::Russian("Lexprovaenru Тест слово"));
}

void TestWindowTest::filterBoxes() {
    ProvaFolder folder;
    lextest::PlugInProbes();
    TfrmTestMenu* menu = folder.Start();
    QTest::mouseClick(menu->btnTest12, Qt::LeftButton);
    TfrmTProbe* w = lextest::WordProbe();
    QVERIFY(w);
    QCOMPARE(Items(w->cbLevel), (QStringList{"", "beginner", "intermediate", "advanced"}));
    QCOMPARE(w->cbLevel->maxVisibleItems(), lex::LevelCount + 1);
    QCOMPARE(Items(w->cbType), (QStringList{"(all types)", "noun", "verb", "adjective", "adverb"}));
    QCOMPARE(w->cbType->maxVisibleItems(), 11);
    // The categories sorted by the box, the empty one first.
    QCOMPARE(Items(w->cbCat), (QStringList{"", "*informal", "*irregular", "*plural only", "Animals",
                                           "Archive", "Food and drink", "Money", "Time"}));
    QCOMPARE(w->cbCat->maxVisibleItems(), lex::CatCount + 1);
    for (QComboBox* box : {w->cbLevel, w->cbType, w->cbCat})
        QCOMPARE(box->currentIndex(), 0);
    QCOMPARE(w->ChosenLevel(), 0);
    QCOMPARE(w->ChosenCategory(), 0);

    // Each changed box gives a new question; the chosen values are read from the boxes.
    lex::CntAsked = 0;
    lextest::Choose(w->cbLevel, 1);
    QCOMPARE(w->ChosenLevel(), 1);
    QCOMPARE(TfrmTProbe::Draws.size(), size_t(2));
    lextest::Choose(w->cbCat, 6); // Food and drink
    QCOMPARE(w->ChosenCategory(), 1);
    QCOMPARE(TfrmTProbe::Draws.size(), size_t(3));
    lextest::Choose(w->cbType, 2);
    QCOMPARE(w->TypeFilter, 2);
    QCOMPARE(TfrmTProbe::Draws.size(), size_t(4));
    QCOMPARE(lex::CntAsked, 0);
    QVERIFY(Answering(*w));
}

void TestWindowTest::checkingRightAndWrong_data() {
    QTest::addColumn<int>("ui");
    QTest::addColumn<QString>("button"); // the menu button that opens the probe
    QTest::addColumn<char>("choice");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("label"); // lblRes1, empty when hidden
    // The word probe answers in TgtLang, the synonym probe in SrcLang.
    QTest::newRow("right") << 1 << "btnTestSyn1" << 'a' << "Right!" << 417 << "";
    QTest::newRow("wrong, answer on the button")
        << 1 << "btnTestSyn1" << 'b' << "Wrong! -  a1" << 417 << "";
    QTest::newRow("wrong, answer language above 1")
        << 1 << "btnTest12" << 'b' << "Wrong!" << 105 << "a1";
    QTest::newRow("wrong, interface language above 1")
        << 11 << "btnTestSyn1" << 'b' << Utf8("Неверно!") << 105 << "a1";
    QTest::newRow("right in Russian") << 11 << "btnTest12" << 'a' << Utf8("Верно!") << 417 << "";
}

void TestWindowTest::checkingRightAndWrong() {
    QFETCH(int, ui);
    QFETCH(QString, button);
    QFETCH(char, choice);
    QFETCH(QString, caption);
    QFETCH(int, width);
    QFETCH(QString, label);
    ProvaFolder folder;
    folder.dir.Write("Lexdualenru.INI", "[Lexdualenru]\r\nLang=" + std::to_string(ui) + "\r\n");
    lextest::PlugInProbes();
    TfrmTestMenu* menu = folder.Start();
    QTest::mouseClick(menu->client()->findChild<QPushButton*>(button), Qt::LeftButton);
    auto* w = dynamic_cast<TfrmTProbe*>(
        (button == QLatin1String("btnTest12") ? lex::frmTWord : lex::frmTSyn).data());
    QVERIFY(w);
    const int beeps = lex::BeepCount();
    w->Answer(choice);
    QVERIFY(Checked(*w));
    QCOMPARE(lex::BeepCount(), beeps + 1);
    QCOMPARE(w->btnRes->text(), caption);
    QCOMPARE(w->btnRes->width(), width);
    QCOMPARE(w->ResultKind(), choice == 'a' ? lex::BitBtnKind::OK : lex::BitBtnKind::Cancel);
    QVERIFY(!w->btnRes->icon().isNull());
    QCOMPARE(w->btnRes->font().family(), QStringLiteral("DejaVu Sans"));
    QCOMPARE(w->lblRes1->isVisible(), !label.isEmpty());
    if (!label.isEmpty()) QCOMPARE(w->lblRes1->text(), label);
    QVERIFY(!w->lblRes2->isVisible());
    QCOMPARE(lex::CntAsked, 1);
    QCOMPARE(lex::CntRight, choice == 'a' ? 1 : 0);
    QCOMPARE(lex::CntWrong, choice == 'a' ? 0 : 1);
    QCOMPARE(w->Score->text(), lex::UiText(lex::ScoreText()));
    // The verdict button goes on to the next question.
    QTest::mouseClick(w->btnRes, Qt::LeftButton);
    QVERIFY(Answering(*w));
    QCOMPARE(w->lblWord->text(), QStringLiteral("q2"));
}

void TestWindowTest::oneCountPerCheckedQuestion() {
    ProvaFolder folder;
    lextest::PlugInProbes();
    TfrmTestMenu* menu = folder.Start();
    QTest::mouseClick(menu->btnTestSyn1, Qt::LeftButton);
    auto* w = dynamic_cast<TfrmTProbe*>(lex::frmTSyn.data());
    QVERIFY(w);
    // Replaced unchecked: no count.
    QTest::mouseClick(w->btnAnother, Qt::LeftButton);
    QTest::mouseClick(w->btnAnother, Qt::LeftButton);
    QCOMPARE(lex::CntAsked, 0);
    QCOMPARE(w->lblWord->text(), QStringLiteral("q3"));
    QVERIFY(Answering(*w));
    // Checked once; the check button is gone, so it cannot be counted twice.
    w->Answer('a');
    QCOMPARE(lex::CntAsked, 1);
    QVERIFY(!w->btnCheck->isVisible());
    QTest::mouseClick(w->btnCheck, Qt::LeftButton);
    QCOMPARE(lex::CntAsked, 1);
    // Replaced after the check: still one.
    QTest::mouseClick(w->btnAnother, Qt::LeftButton);
    QVERIFY(Answering(*w));
    QCOMPARE(lex::CntAsked, 1);
    w->Answer('b');
    QCOMPARE(lex::CntAsked, 2);
    QCOMPARE(lex::CntRight, 1);
    QCOMPARE(lex::CntWrong, 1);
    QCOMPARE(w->Score->text(), QStringLiteral("Test-Asked:2 Right:1 Wrong:1"));
    // A new window of another kind shows the same score; closing leaves it as it is.
    QTest::mouseClick(menu->btnTest12, Qt::LeftButton);
    QCOMPARE(lextest::WordProbe()->Score->text(), QStringLiteral("Test-Asked:2 Right:1 Wrong:1"));
    lextest::ClickClose(*w);
    QCOMPARE(lex::CntAsked, 2);
}

void TestWindowTest::combosDrawnInTheirLanguage() {
    ProvaFolder folder;
    lextest::PlugInProbes();
    TfrmTestMenu* menu = folder.Start();
    QTest::mouseClick(menu->btnTest21, Qt::LeftButton);
    TfrmTProbe* w = lextest::WordProbe();
    QVERIFY(w);
    for (QComboBox* box : {w->cbLevel, w->cbCat, w->cbType, w->cbWord2})
        QVERIFY(qobject_cast<lex::ComboItemDrawer*>(box->itemDelegate()));
    QCOMPARE(w->ComboLang(QStringLiteral("cbCat")), 1);
    QCOMPARE(w->ComboLang(QStringLiteral("cbWord2")), 1); // TgtLang
    // Drawing an item stores the language whose font it takes.
    w->cbWord2->showPopup();
    QVERIFY(QTest::qWaitForWindowExposed(w->cbWord2->view()->window()));
    lex::DrawLang = 0;
    w->cbWord2->view()->viewport()->repaint();
    QCOMPARE(lex::DrawLang, 1);
    w->cbWord2->hidePopup();
    w->cbLevel->showPopup();
    QVERIFY(QTest::qWaitForWindowExposed(w->cbLevel->view()->window()));
    lex::DrawLang = 0;
    w->cbLevel->view()->viewport()->repaint();
    QCOMPARE(lex::DrawLang, lex::UiLang);
    w->cbLevel->hidePopup();
}

void TestWindowTest::keptBoundsAfterResizeAndMove() {
    ProvaFolder folder;
    lextest::PlugInProbes();
    TfrmTestMenu* menu = folder.Start();
    QTest::mouseClick(menu->btnTestSyn1, Qt::LeftButton);
    auto* w = dynamic_cast<TfrmTProbe*>(lex::frmTSyn.data());
    QVERIFY(w);
    QCOMPARE(w->size(), QSize(804, 147));

    // Closed unmoved: the kept bounds stay all 0.
    lextest::ClickClose(*w);
    QCOMPARE(lex::TSynPos.Width, 0);
    QCOMPARE(lex::TSynPos.Left, 0);

    // Sized: the next window has the new size, centred again.
    QTest::mouseClick(menu->btnTestSyn1, Qt::LeftButton);
    w = dynamic_cast<TfrmTProbe*>(lex::frmTSyn.data());
    lextest::DragCorner(*w, 60, 20);
    QCOMPARE(w->size(), QSize(864, 167));
    QVERIFY(w->Moved);
    const QPoint place = w->pos();
    lextest::ClickClose(*w);
    QCOMPARE(lex::TSynPos.Left, place.x());
    QCOMPARE(lex::TSynPos.Top, place.y());
    QCOMPARE(lex::TSynPos.Width, 864);
    QCOMPARE(lex::TSynPos.Height, 167);
    QTest::mouseClick(menu->btnTestSyn1, Qt::LeftButton);
    w = dynamic_cast<TfrmTProbe*>(lex::frmTSyn.data());
    QCOMPARE(w->size(), QSize(864, 167));
    const QRect desk = w->screen()->geometry();
    // Centred, its top-left corner never left of or above the desktop.
    QCOMPARE(w->pos(),
             QPoint(std::max(0, (desk.width() - 864) / 2), std::max(0, (desk.height() - 167) / 2)));
    QVERIFY(!w->Moved); // the kept bounds were applied during creation

    // Moved only: opens centred with the size it had.
    w->move(10, 20);
    lextest::MoveInPlace(*w);
    QVERIFY(w->Moved);
    lextest::ClickClose(*w);
    QCOMPARE(lex::TSynPos.Left, 10);
    QTest::mouseClick(menu->btnTestSyn1, Qt::LeftButton);
    w = dynamic_cast<TfrmTProbe*>(lex::frmTSyn.data());
    QCOMPARE(w->size(), QSize(864, 167));
    QCOMPARE(w->pos(),
             QPoint(std::max(0, (desk.width() - 864) / 2), std::max(0, (desk.height() - 167) / 2)));

    // The other kinds keep their own bounds.
    QCOMPARE(lex::TWordPos.Width, 0);
}

void TestWindowTest::windowSizedToItsControls() {
    ProvaFolder folder;
    lextest::PlugInProbes();
    lex::TWordPos = {0, 0, 1000, 400};
    TfrmTestMenu* menu = folder.Start();
    QTest::mouseClick(menu->btnTest12, Qt::LeftButton);
    TfrmTProbe* w = lextest::WordProbe();
    QVERIFY(w);
    // The kept size gives way to that of the controls: the buttons' row is the lowest, the
    // notice label the rightmost.
    QCOMPARE(w->clientHeight(), 96 + 25);
    QCOMPARE(w->clientWidth(), w->lblNotice->geometry().right() + 1);
    QVERIFY(w->width() < 1000);
    QVERIFY(w->borderStyle() == lex::FormBorder::Single);
    // A wider verdict button widens the window only as far as the controls reach.
    const int before = w->clientWidth();
    w->Answer('a');
    QCOMPARE(w->btnRes->geometry().right() + 1, 368 + 417);
    QCOMPARE(w->clientWidth(), std::max(before, 368 + 417));
}

void TestWindowTest::runModeHidesTheFiltersAndReports() {
    ProvaFolder folder;
    lextest::PlugInProbes();
    TfrmTestMenu* menu = folder.Start();
    StartRunItem();
    lex::SrcLang = 1;
    lex::TgtLang = 11;
    lex::ShowTestWindow(lex::TestKind::Word);
    TfrmTProbe* w = lextest::WordProbe();
    QVERIFY(w && w->isVisible());
    for (QWidget* c : RunHidden(*w))
        QVERIFY(!c->isVisible() && !c->isEnabled());
    QVERIFY(Answering(*w));
    // The window's height follows the controls that remain.
    w->Answer('a');
    QVERIFY(lex::TestSetItemDone);
    QVERIFY(lex::TestSetItemRight);
    QVERIFY(!lex::TestSetStop);
    // The verdict button ends the item: the window closes and is released.
    QTest::mouseClick(w->btnRes, Qt::LeftButton);
    QVERIFY(w->Closed());
    QVERIFY(!w->isVisible());
    QVERIFY(!lex::TWordOpen);
    QVERIFY(!lex::TestSetStop);
    QCOMPARE(TfrmTProbe::Draws.size(), size_t(1)); // no next question
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(lex::frmTWord.isNull());

    // A wrong answer books the item done but not right.
    StartRunItem();
    QTest::mouseClick(menu->btnTestSyn1, Qt::LeftButton);
    auto* syn = dynamic_cast<TfrmTProbe*>(lex::frmTSyn.data());
    QVERIFY(syn);
    syn->Answer('b');
    QVERIFY(lex::TestSetItemDone);
    QVERIFY(!lex::TestSetItemRight);
}

void TestWindowTest::closingDuringARun_data() {
    QTest::addColumn<bool>("checked");
    QTest::addColumn<bool>("stopped");
    QTest::newRow("unanswered") << false << true;
    QTest::newRow("answered") << true << false;
}

void TestWindowTest::closingDuringARun() {
    QFETCH(bool, checked);
    QFETCH(bool, stopped);
    ProvaFolder folder;
    lextest::PlugInProbes();
    folder.Start();
    StartRunItem();
    lex::SrcLang = 1;
    lex::ShowTestWindow(lex::TestKind::Synonym);
    auto* w = dynamic_cast<TfrmTProbe*>(lex::frmTSyn.data());
    QVERIFY(w);
    if (checked) w->Answer('b');
    lextest::ClickClose(*w);
    QCOMPARE(lex::TestSetStop, stopped);
    QCOMPARE(lex::TestSetItemDone, checked);
    QVERIFY(!lex::TSynOpen);
    // Outside a run, closing an unanswered window leaves the run state alone.
    lex::TestSetRunning = false;
    lex::TestSetStop = false;
    lex::ShowTestWindow(lex::TestKind::Synonym);
    QVERIFY(lex::TSynOpen);
    lextest::ClickClose(*dynamic_cast<TfrmTProbe*>(lex::frmTSyn.data()));
    QVERIFY(!lex::TestSetStop);
}

void TestWindowTest::noQuestionDuringARunClosesTheWindow() {
    ProvaFolder folder;
    lextest::PlugInProbes();
    folder.Start();
    StartRunItem();
    TfrmTProbe::NoQuestions = true;
    lex::MessageBox::SetNextAnswer(lex::MessageBox::Answer::Ok);
    lex::SrcLang = 1;
    lex::TgtLang = 11;
    lex::ShowTestWindow(lex::TestKind::Word);
    QCOMPARE(lex::MessageBox::Records().size(), size_t(1));
    QCOMPARE(lex::MessageBox::Records()[0].kind, lex::MessageBox::Kind::Message);
    QCOMPARE(lex::MessageBox::Records()[0].text,
             QStringLiteral("No more questions match these filters."));
    // The window closed itself while it was made: never shown, the run stopped.
    QVERIFY(!lex::TWordOpen);
    QVERIFY(lex::TestSetStop);
    TfrmTProbe* w = lextest::WordProbe();
    QVERIFY(w && w->Closed() && !w->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(lex::frmTWord.isNull());
}

void TestWindowTest::noQuestionOutsideARunKeepsTheWindow() {
    ProvaFolder folder;
    lextest::PlugInProbes();
    TfrmTestMenu* menu = folder.Start();
    TfrmTProbe::NoQuestions = true;
    lex::MessageBox::SetNextAnswer(lex::MessageBox::Answer::Ok);
    QTest::mouseClick(menu->btnTest12, Qt::LeftButton);
    QCOMPARE(lex::MessageBox::Records().size(), size_t(1));
    TfrmTProbe* w = lextest::WordProbe();
    QVERIFY(w && w->isVisible() && lex::TWordOpen);
    QVERIFY(!w->Closed());
}

void TestWindowTest::bareWindowIsKeptApart() {
    ProvaFolder folder;
    lextest::PlugInProbes();
    TfrmTestMenu* menu = folder.Start();
    // The run's item was answered and its window closed; the test-set window has not yet
    // moved the run on when the learner asks the menu for a word test.
    StartRunItem();
    lex::TestSetItemDone = true;
    QTest::mouseClick(menu->btnTest12, Qt::LeftButton);
    std::vector<TfrmTProbe*> probes;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* p = dynamic_cast<TfrmTProbe*>(top)) probes.push_back(p);
    QCOMPARE(probes.size(), size_t(1));
    TfrmTProbe* bare = probes.front();
    QVERIFY(bare->Bare() && bare->isVisible());
    // Nothing was set up: no open flag, no title, no question; it takes no input.
    QVERIFY(!lex::TWordOpen);
    QVERIFY(lex::frmTWord.isNull());
    QVERIFY(bare->systemCaption().isEmpty());
    QVERIFY(TfrmTProbe::Draws.empty());
    QVERIFY(!bare->client()->isEnabled());
    bare->btnCheckClick();
    bare->btnResClick();
    bare->btnAnotherClick();
    QCOMPARE(lex::CntAsked, 0);
    QVERIFY(TfrmTProbe::Draws.empty());

    // The run moves on; the next request makes the tracked window of the kind.
    lex::TestSetItemDone = false;
    QTest::mouseClick(menu->btnTest12, Qt::LeftButton);
    TfrmTProbe* tracked = lextest::WordProbe();
    QVERIFY(tracked && tracked != bare && !tracked->Bare());
    QVERIFY(lex::TWordOpen);
    // Closing the bare window leaves the tracked one's flag and the run alone.
    bare->move(5, 5);
    lextest::MoveInPlace(*bare);
    lextest::ClickClose(*bare);
    QVERIFY(lex::TWordOpen);
    QVERIFY(!lex::TestSetStop);
    QCOMPARE(lex::TWordPos.Left, 0);
    QCOMPARE(lextest::WordProbe(), tracked);
    QTest::mouseClick(menu->btnTest12, Qt::LeftButton);
    QCOMPARE(lextest::WordProbe(), tracked);
    QVERIFY(!bare->InCreate);

    // The synonym window sets its creation marks before the run test: a bare one of its
    // kind stays in creation, so that no move of it ever counts.
    lex::TestSetStop = true;
    lex::ShowTestWindow(lex::TestKind::Synonym);
    TfrmTProbe* bareSyn = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* p = dynamic_cast<TfrmTProbe*>(top); p && p->Bare() && !p->Closed()) bareSyn = p;
    QVERIFY(bareSyn && bareSyn->design().marksBeforeRunTest);
    QVERIFY(bareSyn->InCreate);
    lextest::MoveInPlace(*bareSyn);
    QVERIFY(!bareSyn->Moved);
    QVERIFY(!lex::TSynOpen);
}

QTEST_MAIN(TestWindowTest)
#include "test_window_test.moc"
