// The test-set window, opened from the test menu: its design and grid, the list of the set
// files of the program folder (their order, their names, titles, levels and states, the
// descriptions per interface language), the selection by click and double-click, its title
// and its close.
#include <QHeaderView>
#include <QScrollBar>
#include <filesystem>
#include <functional>

#include "labels.h"
#include "prova_runs.h"
#include "rounded_region.h"

using lex::TfrmTestSet;
using lextest::ProvaFolder;
using lextest::SetFile;
using lextest::Utf8;

namespace fs = std::filesystem;

namespace {

// Starts the program on the folder and opens the test-set window from the test menu.
TfrmTestSet* OpenTestSets(ProvaFolder& folder) {
    lextest::PlugInProgramWindows();
    lex::TfrmTestMenu* menu = folder.Start();
    QTest::mouseClick(menu->btnTestSet, Qt::LeftButton);
    TfrmTestSet* w = lextest::TestSetWindow();
    if (w && !lextest::WaitForFocus(w)) qWarning("the test-set window did not become active");
    return w;
}

// The texts of grid row r (0 the header).
QStringList Row(const TfrmTestSet& w, int r) {
    QStringList cells;
    for (int c = 0; c < 4; ++c)
        cells << (r == 0 ? w.sgTestList->horizontalHeaderItem(c) : w.sgTestList->item(r - 1, c))
                     ->text();
    return cells;
}

// Clicks grid row r (1..9); twice: a double-click, whose second press runs between(), the
// first click's handling done.
void ClickRow(TfrmTestSet& w, int r, bool twice = false,
              const std::function<void()>& between = {}) {
    QTableWidgetItem* item = w.sgTestList->item(r - 1, 0);
    w.sgTestList->scrollToItem(item);
    QWidget* view = w.sgTestList->viewport();
    const QPoint at = w.sgTestList->visualItemRect(item).center();
    QTest::mouseClick(view, Qt::LeftButton, {}, at);
    if (!twice) return;
    if (between) between();
    QTest::mouseDClick(view, Qt::LeftButton, {}, at);
    QTest::mouseRelease(view, Qt::LeftButton, {}, at);
}

bool ButtonsShown(const TfrmTestSet& w) {
    return w.btnGo->isVisible() && w.btnGo->isEnabled() && w.btnReset->isVisible() &&
           w.btnReset->isEnabled();
}

bool ButtonsHidden(const TfrmTestSet& w) {
    return !w.btnGo->isVisible() && !w.btnGo->isEnabled() && !w.btnReset->isVisible() &&
           !w.btnReset->isEnabled();
}

// A folder whose only set files are those a test writes.
void RemoveFixtureSets(ProvaFolder& folder) {
    fs::remove(folder.dir.File("Basics.LXT"));
}

} // namespace

class TestSetWindowTest : public QObject {
    Q_OBJECT
  private slots:
    void cleanup() { lextest::DestroyProgramWindows(); }
    void creationBuildsTheWindow();
    void gridHasItsFixedShape();
    void listShowsTheSets_data();
    void listShowsTheSets();
    void firstNineSetsListed();
    void namesWithSeveralDots();
    void noSetFiles();
    void clickAndDoubleClickSelect();
    void titlePaintedOnlyInInterfaceLanguage6_data();
    void titlePaintedOnlyInInterfaceLanguage6();
    void closeKeepsBoundsOnlyWhenMoved();
};

void TestSetWindowTest::creationBuildsTheWindow() {
    ProvaFolder folder;
    TfrmTestSet* w = OpenTestSets(folder);
    QVERIFY(w && w->isVisible());
    QVERIFY(lex::TestSetOpen);
    QVERIFY(!w->InCreate && !w->Moved);
    QCOMPARE(w->objectName(), QStringLiteral("frmTestSet"));
    QCOMPARE(w->systemCaption(), QStringLiteral("Lexprovaenru Test sets"));
    QCOMPARE(w->TestSetCaption, std::string("Lexprovaenru Test sets"));
    // The outline of the size it was designed with (the frame around the client area).
    QCOMPARE(w->mask(), lex::RoundedRectRegion(w->width() - w->clientWidth() + 651,
                                               w->height() - w->clientHeight() + 225, 15, 15));
    QCOMPARE(w->color(), lex::FormColor);
    QCOMPARE(w->lblNotice->text(), QStringLiteral("(c) Lexmoria"));

    QCOMPARE(w->lbLang1->text(), QStringLiteral("Language(1)"));
    QCOMPARE(w->lbLang2->text(), QStringLiteral("Language(2)"));
    QCOMPARE(w->lbInstruct->text(),
             QStringLiteral("Choose the two languages and a test set, then press Start."));
    QCOMPARE(w->lbSel->text(), QStringLiteral(" "));
    QCOMPARE(w->lbSel->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    QVERIFY(w->lbSel->font().bold());
    QCOMPARE(w->btnGo->text(), QStringLiteral("Start"));
    QCOMPARE(w->btnReset->text(), QStringLiteral("Reset"));
    QVERIFY(ButtonsHidden(*w));
    for (QWidget* c : std::initializer_list<QWidget*>{w->lbLang1, w->lbLang2, w->lbInstruct,
                                                      w->lbSel, w->cbLang1, w->sgTestList})
        QCOMPARE(c->font().family(), QStringLiteral("DejaVu Sans"));

    // The design places.
    QCOMPARE(w->lbLang1->pos(), QPoint(0, 0));
    QCOMPARE(w->lbLang2->pos(), QPoint(0, 24));
    QCOMPARE(w->cbLang1->geometry(), QRect(72, 0, 145, 21));
    QCOMPARE(w->cbLang2->geometry(), QRect(72, 24, 145, 21));
    QCOMPARE(w->lbInstruct->pos(), QPoint(232, 24));
    QCOMPARE(w->sgTestList->geometry(), QRect(0, 48, 649, 153));
    QCOMPARE(w->lbSel->pos(), QPoint(96, 206));
    QCOMPARE(w->btnGo->geometry(), QRect(496, 200, 75, 25));
    QCOMPARE(w->btnReset->geometry(), QRect(576, 200, 75, 25));
    QVERIFY(!w->btnGo->icon().isNull() && !w->btnReset->icon().isNull());
    // The window takes the size of its visible controls, and is centred on the desktop.
    QCOMPARE(w->clientWidth(), std::max(649, w->lbInstruct->geometry().right() + 1));
    QCOMPARE(w->clientHeight(), 206 + w->lbSel->height());
    const QRect desk = w->screen()->geometry();
    QCOMPARE(w->pos(), QPoint((desk.width() - w->width()) / 2, (desk.height() - w->height()) / 2));

    // The language lists: every language by its name, none chosen.
    for (QComboBox* list : {w->cbLang1, w->cbLang2}) {
        QCOMPARE(list->count(), 11);
        QCOMPARE(list->itemText(0), QStringLiteral("English"));
        QCOMPARE(list->itemText(10), QStringLiteral("Russian"));
        QCOMPARE(list->currentIndex(), -1);
        QCOMPARE(list->maxVisibleItems(), 11);
    }
}

void TestSetWindowTest::gridHasItsFixedShape() {
    ProvaFolder folder;
    TfrmTestSet* w = OpenTestSets(folder);
    QVERIFY(w);
    QTableWidget* g = w->sgTestList;
    QCOMPARE(g->columnCount(), 4);
    QCOMPARE(g->rowCount(), 9);
    const int widths[] = {250, 122, 133, 250};
    for (int c = 0; c < 4; ++c)
        QCOMPARE(g->columnWidth(c), widths[c]);
    for (int r = 0; r < 9; ++r)
        QCOMPARE(g->rowHeight(r), 21);
    QCOMPARE(g->horizontalHeader()->height(), 21);
    QVERIFY(!g->verticalHeader()->isVisible());
    QCOMPARE(Row(*w, 0), (QStringList{"Test sets - title", "Level", "Status", "Answered"}));
    // The header row in the colour of an inactive title bar, the rows below it scrolled.
    QVERIFY(QTest::qWaitForWindowExposed(w));
    const QImage header = g->horizontalHeader()->grab().toImage();
    QCOMPARE(header.pixelColor(245, 10), TfrmTestSet::HeaderColour);
    QVERIFY(g->verticalScrollBar()->isVisible());
    QVERIFY(!g->horizontalScrollBar()->isVisible());
    // Cells cannot be edited.
    QCOMPARE(g->editTriggers(), QAbstractItemView::NoEditTriggers);
}

void TestSetWindowTest::listShowsTheSets_data() {
    QTest::addColumn<int>("ui");
    QTest::addColumn<QList<QStringList>>("rows");
    QTest::newRow("English") << 1
                             << QList<QStringList>{
                                    {"Animals(zoo visit)", "beginner", "Not started", "0/2"},
                                    {"Done", "", "Finished", "2/2"},
                                    {"Half", "advanced", "In progress", "1/3"},
                                    {"Wrong only", "", "In progress", "1/3"}};
    QTest::newRow("Russian") << 11
                             << QList<QStringList>{
                                    {"Animals", Utf8("начальный"), Utf8("Не начат"), "0/2"},
                                    {"Done", "", Utf8("Завершён"), "2/2"},
                                    {"Half", Utf8("продвинутый"), Utf8("В процессе"), "1/3"},
                                    {"Wrong only", "", Utf8("В процессе"), "1/3"}};
    // Interface language 8 has no descriptions, whatever the sets hold.
    QTest::newRow("Italian") << 8
                             << QList<QStringList>{{"Animals", "", "Not started", "0/2"},
                                                   {"Done", "", "Finished", "2/2"},
                                                   {"Half", "", "In progress", "1/3"},
                                                   {"Wrong only", "", "In progress", "1/3"}};
}

void TestSetWindowTest::listShowsTheSets() {
    QFETCH(int, ui);
    QFETCH(QList<QStringList>, rows);
    ProvaFolder folder;
    RemoveFixtureSets(folder);
    folder.dir.Write("Lexdualenru.INI", "[Lexdualenru]\r\nLang=" + std::to_string(ui) + "\r\n");
    // Descriptions stand for interface languages 1 to 6.
    using lextest::SentenceItem;
    const SetFile animals =
        SetFile("Animals", {SentenceItem(), SentenceItem()}).Level(1).Desc({"zoo visit"});
    const SetFile done("Done", {SentenceItem({}, 1), SentenceItem({}, 2)});
    const SetFile half = SetFile("Half", {SentenceItem({}, 2), SentenceItem(), SentenceItem()})
                             .Level(3)
                             .Desc({"", "half", "", "", "", "halb"});
    const SetFile wrongOnly("Wrong only", {SentenceItem(), SentenceItem({}, 2), SentenceItem()});
    folder.dir.Write("Animals.LXT", animals.Bytes());
    folder.dir.Write("Done.LXT", done.Bytes());
    folder.dir.Write("Half.LXT", half.Bytes());
    folder.dir.Write("Wrong.LXT", wrongOnly.Bytes());
    TfrmTestSet* w = OpenTestSets(folder);
    QVERIFY(w);
    for (int r = 1; r <= 9; ++r)
        QCOMPARE(Row(*w, r), r <= rows.size() ? rows[r - 1] : (QStringList{"", "", "", ""}));
}

void TestSetWindowTest::firstNineSetsListed() {
    ProvaFolder folder;
    RemoveFixtureSets(folder);
    // Eleven sets; the search returns them in byte order, "Z" before "a".
    const char* names[] = {"b", "a", "Z", "c", "d", "e", "f", "g", "h", "i", "j"};
    for (const char* n : names)
        folder.dir.Write(std::string(n) + ".LXT",
                         SetFile(std::string("Set ") + n, {lextest::SentenceItem()}).Bytes());
    TfrmTestSet* w = OpenTestSets(folder);
    QVERIFY(w);
    const char* listed[] = {"Z", "a", "b", "c", "d", "e", "f", "g", "h"};
    for (int r = 1; r <= 9; ++r) {
        QCOMPARE(w->Run().TestFileName(r), std::string(listed[r - 1]));
        QCOMPARE(Row(*w, r)[0], QStringLiteral("Set ") + listed[r - 1]);
    }
    // The last row can be chosen like any other.
    ClickRow(*w, 9);
    QCOMPARE(w->lbSel->text(), QStringLiteral("Set h"));
    QVERIFY(ButtonsShown(*w));
}

void TestSetWindowTest::namesWithSeveralDots() {
    ProvaFolder folder;
    RemoveFixtureSets(folder);
    folder.dir.Write("Multi.LXT", SetFile("The multi set", {lextest::SentenceItem()}).Bytes());
    folder.dir.Write("Multi.part.two.LXT", SetFile("Not read", {lextest::SentenceItem()}).Bytes());
    folder.dir.Write("Lone.v2.LXT", SetFile("Not read either", {lextest::SentenceItem()}).Bytes());
    TfrmTestSet* w = OpenTestSets(folder);
    QVERIFY(w);
    // Listed under the name up to the first dot; that name + ".LXT" is the file read, and
    // a name whose file does not exist is listed by that name, without items.
    QCOMPARE(w->Run().TestFileName(1), std::string("Lone"));
    QCOMPARE(Row(*w, 1), (QStringList{"Lone", "", "Not started", "0/0"}));
    QCOMPARE(w->Run().TestFileName(2), std::string("Multi"));
    QCOMPARE(Row(*w, 2), (QStringList{"The multi set", "", "Not started", "0/1"}));
    QCOMPARE(w->Run().TestFileName(3), std::string("Multi"));
    QCOMPARE(Row(*w, 3), (QStringList{"The multi set", "", "Not started", "0/1"}));
    QVERIFY(lex::MessageBox::Records().empty());
}

void TestSetWindowTest::noSetFiles() {
    ProvaFolder folder;
    lextest::PlugInProgramWindows();
    lex::TfrmTestMenu* menu = folder.Start();
    // The set file goes after the start, which offered the test sets.
    fs::remove(folder.dir.File("Basics.LXT"));
    QTest::mouseClick(menu->btnTestSet, Qt::LeftButton);
    TfrmTestSet* w = lextest::TestSetWindow();
    QVERIFY(w);
    // Only the header texts; a click on a row shows no buttons.
    QCOMPARE(Row(*w, 0), (QStringList{"Test sets - title", "Level", "Status", "Answered"}));
    for (int r = 1; r <= 9; ++r)
        QCOMPARE(Row(*w, r), (QStringList{"", "", "", ""}));
    ClickRow(*w, 1);
    QVERIFY(ButtonsHidden(*w));
    ClickRow(*w, 2, true);
    QVERIFY(ButtonsHidden(*w));
    QCOMPARE(w->lbSel->text(), QStringLiteral(" "));
    QVERIFY(lex::MessageBox::Records().empty());
}

void TestSetWindowTest::clickAndDoubleClickSelect() {
    ProvaFolder folder;
    folder.dir.Write("Second.LXT", SetFile("Second set", {lextest::SentenceItem()}).Bytes());
    TfrmTestSet* w = OpenTestSets(folder);
    QVERIFY(w);
    QCOMPARE(Row(*w, 1)[0], QStringLiteral("First words(first words)"));
    ClickRow(*w, 1);
    QCOMPARE(w->lbSel->text(), QStringLiteral("First words(first words)"));
    QCOMPARE(w->Run().SelRow(), 1);
    QVERIFY(ButtonsShown(*w));
    // The window grew to hold the buttons.
    QCOMPARE(w->clientWidth(), std::max(651, w->lbInstruct->geometry().right() + 1));
    QCOMPARE(w->clientHeight(), 225);
    // A row without a set hides the buttons and keeps the selection.
    ClickRow(*w, 3);
    QVERIFY(ButtonsHidden(*w));
    QCOMPARE(w->lbSel->text(), QStringLiteral("First words(first words)"));
    QCOMPARE(w->Run().SelRow(), 1);
    // A double-click selects as a click does, at each of its clicks.
    ClickRow(*w, 2, true, [] {
        lex::TestSetItem = 3;
        lex::TestSetStop = true;
    });
    QCOMPARE(lex::TestSetItem, 0);
    QVERIFY(!lex::TestSetStop);
    QCOMPARE(w->lbSel->text(), QStringLiteral("Second set"));
    QCOMPARE(w->Run().SelRow(), 2);
    QVERIFY(ButtonsShown(*w));
    // Moving through the grid with the keyboard selects the row it comes to.
    w->sgTestList->setFocus();
    QTest::keyClick(w->sgTestList, Qt::Key_Up);
    QCOMPARE(w->sgTestList->currentRow(), 0);
    QCOMPARE(w->Run().SelRow(), 1);
    QCOMPARE(w->lbSel->text(), QStringLiteral("First words(first words)"));
    QTest::keyClick(w->sgTestList, Qt::Key_Down);
    QTest::keyClick(w->sgTestList, Qt::Key_Down);
    QVERIFY(ButtonsHidden(*w));
    QCOMPARE(w->Run().SelRow(), 2);
}

void TestSetWindowTest::titlePaintedOnlyInInterfaceLanguage6_data() {
    QTest::addColumn<int>("ui");
    QTest::addColumn<bool>("painted");
    QTest::newRow("Thai") << 6 << true;
    QTest::newRow("Russian") << 11 << false;
    QTest::newRow("English") << 1 << false;
}

void TestSetWindowTest::titlePaintedOnlyInInterfaceLanguage6() {
    QFETCH(int, ui);
    QFETCH(bool, painted);
    ProvaFolder folder;
    folder.dir.Write("Lexdualenru.INI", "[Lexdualenru]\r\nLang=" + std::to_string(ui) + "\r\n");
    TfrmTestSet* w = OpenTestSets(folder);
    QVERIFY(w);
    QVERIFY(QTest::qWaitForWindowExposed(w));
    w->repaint();
    const QString title = lex::UiText(w->TestSetCaption);
    QVERIFY(!title.isEmpty());
    QCOMPARE(w->systemCaption().isEmpty(), painted);
    if (!painted) QCOMPARE(w->systemCaption(), title);
    bool drawn = false;
    for (const lex::TitleText& t : w->titleTextsPainted())
        drawn |= t.text == title && t.colour == Qt::white && t.pos == QPoint(20, 2);
    QCOMPARE(drawn, painted);
    // A test window paints its own title by its own rule.
    lex::SrcLang = 1;
    lex::ShowTestWindow(lex::TestKind::Sentence);
    lex::TfrmTSnt* snt = lextest::SentenceWindow();
    QVERIFY(snt);
    QCOMPARE(snt->systemCaption().isEmpty(), lex::FontCharset[ui] > 1);
    QCOMPARE(w->systemCaption().isEmpty(), painted);
}

void TestSetWindowTest::closeKeepsBoundsOnlyWhenMoved() {
    ProvaFolder folder;
    TfrmTestSet* w = OpenTestSets(folder);
    QVERIFY(w);
    lextest::ClickClose(*w);
    QVERIFY(w->Closed());
    QVERIFY(!lex::TestSetOpen);
    QCOMPARE(lex::TestSetPos.Left, 0);
    QCOMPARE(lex::TestSetPos.Width, 0);
    // Released once its close is done.
    QPointer<TfrmTestSet> gone(w);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(gone.isNull());
    QVERIFY(lex::frmTestSet.isNull());

    // Moved: its bounds are kept; the next window is centred again with its controls' size.
    QTest::mouseClick(lex::frmTestMenu->btnTestSet, Qt::LeftButton);
    w = lextest::TestSetWindow();
    QVERIFY(w && w != gone);
    QVERIFY(lex::TestSetOpen);
    w->move(10, 20);
    lextest::MoveInPlace(*w);
    QVERIFY(w->Moved);
    const QSize size = w->size();
    lex::TestSetRunning = true;
    lextest::ClickClose(*w);
    QVERIFY(!lex::TestSetRunning);
    QCOMPARE(lex::TestSetPos.Left, 10);
    QCOMPARE(lex::TestSetPos.Top, 20);
    QCOMPARE(lex::TestSetPos.Width, size.width());
    QTest::mouseClick(lex::frmTestMenu->btnTestSet, Qt::LeftButton);
    w = lextest::TestSetWindow();
    QVERIFY(w);
    QCOMPARE(w->size(), size);
    const QRect desk = w->screen()->geometry();
    QCOMPARE(w->pos(), QPoint((desk.width() - w->width()) / 2, (desk.height() - w->height()) / 2));
}

QTEST_MAIN(TestSetWindowTest)
#include "test_set_window_test.moc"
