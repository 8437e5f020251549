// The word-list window: start-up with and without settings, the start box, the filters
// and the search window, the interface-language switch, the pair swap, Exit and what the
// settings file holds after each kind of shutdown.
#include <QAbstractItemView>
#include <QScrollBar>
#include <QTimer>

#include "dictionary.h"
#include "file_checks.h"
#include "list_window.h"
#include "rounded_region.h"
#include "search.h"
#include "text.h"
#include "ui_texts.h"

using lex::TfrmListMenu;
using lextest::Blanks;
using lextest::Boxes;
using lextest::GridRows;
using lextest::ListFolder;
using lextest::Search;
using lextest::Utf8;

namespace {

QImage IconImage(const QIcon& icon) {
    return icon.pixmap(QSize(30, 20)).toImage();
}

} // namespace

class ListMenuTest : public QObject {
    Q_OBJECT
  private slots:
    void controlsStandAtTheirPlaces_data();
    void controlsStandAtTheirPlaces();
    void startsWithoutSettingsFile();
    void startsWithStoredSettings();
    void unreadableBoundsKeepTheDesign();
    void boundsThatWouldHideTheWindowKeepTheDesign_data();
    void boundsThatWouldHideTheWindowKeepTheDesign();
    void missingFontEndsBeforeTheSettings();
    void startLettersSelectAndScroll();
    void jumpsShowOnlyWholeRows();
    void popupsAndTypingInTheListKeepThePlace();
    void filtersCombineAndClearTheSearch();
    void dropDownListsShowTheirCount();
    void searchWindowPatterns_data();
    void searchWindowPatterns();
    void interfaceLanguageSwitch();
    void menuBarShowsBothMenusInEveryLanguage_data();
    void menuBarShowsBothMenusInEveryLanguage();
    void pairSwapRelocates();
    void exitAskedYesAndNo();
    void unwritableSettingsStillEnd();
    void protectedSettingsAreNotReplaced_data();
    void protectedSettingsAreNotReplaced();
    void settingsAfterShutdown_data();
    void settingsAfterShutdown();
    void emptyDictionariesAreSafe();
    void failedLoadLeavesAUsableWindow();
};

void ListMenuTest::controlsStandAtTheirPlaces_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("place");
    QTest::newRow("edStart") << "edStart" << QRect(112, 0, 145, 21);
    QTest::newRow("btnSearch") << "btnSearch" << QRect(112, 24, 105, 29);
    QTest::newRow("sgLangA") << "sgLangA" << QRect(0, 56, 325, 433);
    QTest::newRow("btnSwitch") << "btnSwitch" << QRect(325, 56, 56, 41);
    QTest::newRow("edLangB01") << "edLangB01" << QRect(384, 56, 441, 13);
    QTest::newRow("edLangB33") << "edLangB33" << QRect(384, 56 + 13 * 32, 441, 13);
    QTest::newRow("sbLangB") << "sbLangB" << QRect(822, 56, 16, 433);
    QTest::newRow("cbType") << "cbType" << QRect(528, 0, 145, 21);
    QTest::newRow("cbCat") << "cbCat" << QRect(528, 24, 145, 21);
    QTest::newRow("btnLang") << "btnLang" << QRect(792, 0, 41, 41);
    QTest::newRow("StatusBar1") << "StatusBar1" << QRect(0, 510, 839, 19);
}

void ListMenuTest::controlsStandAtTheirPlaces() {
    QFETCH(QString, name);
    QFETCH(QRect, place);
    ListFolder folder;
    auto w = folder.Start();
    auto* control = w->ClientArea->findChild<QWidget*>(name);
    QVERIFY(control);
    QCOMPARE(control->geometry(), place);
    QCOMPARE(w->ClientArea->size(), QSize(839, 529));
    QCOMPARE(w->borderWidth(), 5);
    QCOMPARE(w->sgLangA->columnWidth(0), 318);
    QCOMPARE(w->sgLangA->rowHeight(0), 14);
    QVERIFY(!w->sgLangA->showGrid());
    QCOMPARE(w->mask(), lex::RoundedRectRegion(w->width(), w->height(), 15, 15));
}

void ListMenuTest::startsWithoutSettingsFile() {
    ListFolder folder;
    auto w = folder.Start();
    QCOMPARE(lex::UiLang, 1);
    QCOMPARE(lex::LangA, 1);
    QCOMPARE(lex::LangB, 11);
    QCOMPARE(w->systemCaption(), QStringLiteral("Lexlistaenru Word list English-Dictionary"));
    QCOMPARE(w->File1->title(), QStringLiteral("&File"));
    QCOMPARE(w->Exit1->text(), QStringLiteral("Exit"));
    QCOMPARE(w->Help->title(), QStringLiteral("Help"));
    QCOMPARE(w->AboutApp1->text(), QStringLiteral("About"));
    QCOMPARE(w->lblStart->text(), QStringLiteral("Start"));
    QCOMPARE(w->lblLang->text(), QStringLiteral("Language"));
    QCOMPARE(w->lblLangA->text(), QStringLiteral("English"));
    QCOMPARE(w->lblLangB->text(), QStringLiteral("Russian"));
    QCOMPARE(w->btnSearch->text(), QStringLiteral("Search"));
    QCOMPARE(w->lblNotice->text(), QStringLiteral("(c) Lexmoria"));
    // Entries loaded: "ghost" has no Russian translation; the two entries of "bank" give
    // one row.
    QCOMPARE(w->lblRecA->text(), QStringLiteral("Records:84"));
    QCOMPARE(w->lblRecB->text(), QStringLiteral("Records:11"));
    QCOMPARE(w->sgLangA->rowCount(), 83);
    QCOMPARE(w->sgLangA->Cell(0), QStringLiteral("apple"));
    QCOMPARE(w->sgLangA->Cell(82), QStringLiteral("zebra"));
    QCOMPARE(w->sgLangA->font().family(), QStringLiteral("DejaVu Sans"));
    QCOMPARE(w->edLangB[1]->text(), QStringLiteral("English Vocabulary:-"));
    QCOMPARE(w->edLangB[2]->text(), Blanks(8) + "apple");
    QCOMPARE(lex::CurrentTrans, lex::EncodeText(Utf8("яблоко"), 204));

    QStringList types;
    for (int i = 0; i < w->cbType->count(); ++i)
        types << w->cbType->itemText(i);
    QCOMPARE(types, (QStringList{"", "noun", "verb", "adjective", "adverb"}));
    QCOMPARE(w->cbCat->count(), 10); // the empty row 0, eight categories, "<no category>"
    QCOMPARE(w->cbCat->itemText(0), QString());
    QCOMPARE(w->cbCat->itemText(4), QStringLiteral("*irregular"));
    QCOMPARE(w->cbCat->itemText(9), QStringLiteral("<no category>"));
    QCOMPARE(w->btnSwitch->toolTip(), QStringLiteral("Swap the languages: list the Russian words"));
    QCOMPARE(w->btnLang->toolTip(), QStringLiteral("Show the texts in Russian"));
    QCOMPARE(w->btnSearch->toolTip(),
             QStringLiteral("Search pattern:\n* any text\n? any one character"));
    QCOMPARE(IconImage(w->btnLang->icon()), IconImage(w->BitBtn[11]->icon()));
    for (int L = 1; L <= 11; ++L)
        QVERIFY(!w->BitBtn[L]->isVisible() && !w->BitBtn[L]->isEnabled());

    QVERIFY(!lex::FarEastLocale());
    QVERIFY(!w->InCreate);
    QCOMPARE(QApplication::overrideCursor(), nullptr);
    QCOMPARE(w->clientWidth(), 839);

    lextest::ClickClose(*w);
    QVERIFY(w->Terminated());
    QVERIFY(!folder.HasSettingsFile());
}

void ListMenuTest::startsWithStoredSettings() {
    ListFolder folder;
    folder.dir.Write("Lexdualenru.INI", "[Lexdualenru]\r\nLang=11\r\nLangA=11\r\nLangB=1\r\n"
                                        "[Lexlistaenru]\r\nListMenu=10,20,900,640\r\n");
    auto w = folder.Start();
    QCOMPARE(lex::UiLang, 11);
    QCOMPARE(lex::LangA, 11);
    QCOMPARE(lex::LangB, 1);
    // The stored size holds; the window is centred at its first showing.
    QCOMPARE(w->size(), QSize(900, 640));
    QVERIFY(w->x() != 10);
    // Russian needs the title painted in its own font; the system caption stays empty.
    QVERIFY(w->systemCaption().isEmpty());
    const QString title = Utf8("Lexlistaenru Список слов Русский-Словарь");
    w->repaint();
    bool painted = false;
    for (const lex::TitleText& t : w->titleTextsPainted())
        painted |= t.text == title;
    QVERIFY(painted);
    QVERIFY(lex::FarEastLocale());
    QCOMPARE(w->lblRecA->text(), QStringLiteral("Records:11"));
    QCOMPARE(w->sgLangA->Cell(0), Utf8("банк"));
    QCOMPARE(w->edLangB[1]->text(), Utf8("Русский Лексика:-"));
    QCOMPARE(w->lblStart->text(), Utf8("Начало"));
    QCOMPARE(w->File1->title(), Utf8("&Файл"));
    // "<LANG>" in capitals is replaced as well.
    QCOMPARE(w->btnSwitch->toolTip(), Utf8("Поменять языки: список слов Английский"));
    QCOMPARE(w->btnLang->toolTip(), Utf8("Тексты на языке: Английский"));

    // The switch to English turns the flag off and shows the system caption.
    QTest::mouseClick(w->btnLang, Qt::LeftButton);
    QCOMPARE(lex::UiLang, 1);
    QVERIFY(!lex::FarEastLocale());
    QCOMPARE(w->systemCaption(), QStringLiteral("Lexlistaenru Word list Russian-Dictionary"));
    // At shutdown the flag returns to its value at start.
    QTest::mouseClick(w->btnLang, Qt::LeftButton);
    QVERIFY(lex::FarEastLocale());
    lextest::ClickClose(*w);
    QVERIFY(!lex::FarEastLocale());
}

void ListMenuTest::unreadableBoundsKeepTheDesign() {
    ListFolder folder;
    folder.dir.Write("Lexdualenru.INI", "[Lexlistaenru]\r\nListMenu=10,x,900,640\r\n");
    auto w = folder.Start();
    QCOMPARE(QSize(w->clientWidth(), w->clientHeight()),
             QSize(839, 529 + TfrmListMenu::MenuBarHeight));
    QVERIFY(lex::MessageBox::Records().empty());
    QCOMPARE(w->sgLangA->rowCount(), 83); // the rest of the start-up ran
}

void ListMenuTest::boundsThatWouldHideTheWindowKeepTheDesign_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QSize>("size"); // empty: the designed size
    QTest::newRow("negative width") << "10,20,-5,640" << QSize();
    QTest::newRow("negative height") << "10,20,900,-640" << QSize();
    QTest::newRow("too small") << "10,20,3,2" << QSize();
    QTest::newRow("far beyond the desktop") << "0,0,100000,100000" << QSize();
    QTest::newRow("far off screen, centred anyway") << "-90000,90000,900,640" << QSize(900, 640);
    QTest::newRow("only the height") << "0,0,0,600" << QSize(851, 600);
}

void ListMenuTest::boundsThatWouldHideTheWindowKeepTheDesign() {
    QFETCH(QString, stored);
    QFETCH(QSize, size);
    ListFolder folder;
    folder.dir.Write("Lexdualenru.INI",
                     "[Lexlistaenru]\r\nListMenu=" + stored.toStdString() + "\r\n");
    auto w = folder.Start();
    // The design: a client area of 839 by 529 below the menu bar.
    const QSize designed = w->designedSize();
    QCOMPARE(designed - QSize(w->Width() - w->clientWidth(), w->Height() - w->clientHeight()),
             QSize(839, 529 + TfrmListMenu::MenuBarHeight));
    QCOMPARE(w->size(), size.isEmpty() ? designed : size);
    // Centred on the desktop, title bar and close button on it.
    const QRect desk = QGuiApplication::primaryScreen()->geometry();
    QCOMPARE(w->pos(), QPoint(desk.x() + std::max(0, (desk.width() - w->width()) / 2),
                              desk.y() + std::max(0, (desk.height() - w->height()) / 2)));
    QVERIFY(desk.contains(w->titleBarRect().translated(w->pos()).topLeft()));
    QVERIFY(lex::MessageBox::Records().empty());
    QCOMPARE(w->sgLangA->rowCount(), 83);
    // The window was not moved by the user: closing writes nothing back.
    lextest::ClickClose(*w);
    QCOMPARE(folder.Setting("Lexlistaenru", "ListMenu"), stored.toStdString());
}

void ListMenuTest::missingFontEndsBeforeTheSettings() {
    ListFolder folder;
    folder.dir.Write("Lexmoria.C05", "FONTNAME=No Such Font\r\n");
    folder.dir.Write("Lexdualenru.INI", "[Lexdualenru]\r\nLang=11\r\n");
    int exitCode = -1;
    lex::QtHost::SetExitHook([&exitCode](int code) { exitCode = code; });
    lex::MessageBox::SetNextAnswer(lex::MessageBox::Answer::Ok);
    {
        TfrmListMenu w;
        QCOMPARE(exitCode, 0);
        QVERIFY(lex::MessageBox::Records().front().text.contains(QStringLiteral("No Such Font")));
        QCOMPARE(lex::UiLang, 0); // the settings were not read
        QCOMPARE(lex::WordCount[1], 0);
    }
    lex::QtHost::SetExitHook(nullptr);
}

void ListMenuTest::startLettersSelectAndScroll() {
    ListFolder folder;
    auto w = folder.Start();
    struct Case {
        const char* typed;
        const char* row; // the word selected
        int index;
        int top; // the first visible row
    } cases[] = {
        {"ba", "bank", 3, 0},
        {"Bea", "bear", 4, 0},
        {"bz", "cake", 14, 9},
        {"hot", "hot", 40, 35},
        {"hou", "hour", 41, 36},
        {"  dog ", "dog", 24, 19},
        {"z", "zebra", 82, 83 - w->sgLangA->VisibleRowCount()},
    };
    for (const Case& c : cases) {
        lextest::TypeStart(*w, QString::fromLatin1(c.typed));
        QCOMPARE(w->sgLangA->currentRow(), c.index);
        QCOMPARE(w->sgLangA->Cell(c.index), QString::fromLatin1(c.row));
        QCOMPARE(w->sgLangA->TopRow(), c.top);
        QCOMPARE(w->edLangB[2]->text(), Blanks(8) + c.row);
    }
    // Past every row: the selection stays, the first row's word is shown.
    lextest::TypeStart(*w, QStringLiteral("zz"));
    QCOMPARE(w->sgLangA->currentRow(), 82);
    QCOMPARE(w->edLangB[2]->text(), Blanks(8) + "apple");
    // An emptied box selects the first row.
    lextest::TypeStart(*w, QString());
    QCOMPARE(w->sgLangA->currentRow(), 0);
    QCOMPARE(w->sgLangA->TopRow(), 0);
    // Leaving the box positions the list too.
    w->edStart->setText(QStringLiteral("cat"));
    QTest::keyClick(w->edStart, Qt::Key_Tab);
    QCOMPARE(w->sgLangA->currentRow(), 16);
}

void ListMenuTest::jumpsShowOnlyWholeRows() {
    ListFolder folder;
    auto w = folder.Start();
    lex::TWordGrid* grid = w->sgLangA;
    const int rowH = 14;
    const int visible = grid->VisibleRowCount();
    QCOMPARE(visible, 30);
    QCOMPARE(grid->viewport()->height(), visible * rowH);
    const QStringList rows = GridRows(*w);
    // Near the end of the list, in the middle and at the top.
    for (const char* word : {"zebra", "week", "tree", "hot", "bank", "apple"}) {
        lextest::TypeStart(*w, QString::fromLatin1(word));
        const int row = static_cast<int>(rows.indexOf(QString::fromLatin1(word)));
        const int top = std::min(std::max(0, row - 5), grid->rowCount() - visible);
        QCOMPARE(grid->currentRow(), row);
        QCOMPARE(grid->TopRow(), top);
        // The top row starts at the top edge, the chosen one is the sixth visible row where
        // the list allows, and the last row in sight ends inside the viewport.
        QCOMPARE(grid->rowViewportPosition(top), 0);
        QCOMPARE(grid->rowViewportPosition(row), (row - top) * rowH);
        QCOMPARE(grid->rowViewportPosition(top + visible - 1) + rowH, grid->viewport()->height());
    }
    // Moving to the last row with the keyboard and paging back keep whole rows too.
    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_End, Qt::ControlModifier);
    QCOMPARE(grid->currentRow(), 82);
    QCOMPARE(grid->rowViewportPosition(grid->TopRow()), 0);
    QTest::keyClick(grid, Qt::Key_PageUp);
    QCOMPARE(grid->rowViewportPosition(grid->TopRow()), 0);
    // The scroll bar dragged to its end.
    grid->verticalScrollBar()->setValue(grid->verticalScrollBar()->maximum());
    QCOMPARE(grid->TopRow(), grid->rowCount() - visible);
    QCOMPARE(grid->rowViewportPosition(grid->TopRow()), 0);
}

void ListMenuTest::popupsAndTypingInTheListKeepThePlace() {
    ListFolder folder;
    auto w = folder.Start();
    lextest::TypeStart(*w, QStringLiteral("hou"));
    QCOMPARE(w->sgLangA->currentRow(), 41);
    // A drop-down list opened and dismissed is no activation of the window: the start box
    // and the shown word stay.
    w->cbType->showPopup();
    QTRY_VERIFY(QApplication::focusWindow() && QApplication::focusWindow() != w->windowHandle());
    w->cbType->hidePopup();
    QTRY_COMPARE(QApplication::focusWindow(), w->windowHandle());
    QApplication::processEvents();
    QCOMPARE(w->edStart->text(), QStringLiteral("hou"));
    QCOMPARE(w->edLangB[2]->text(), Blanks(8) + "hour");
    // Letters typed into the list itself do not move it.
    w->sgLangA->setFocus();
    QTest::keyClicks(w->sgLangA, QStringLiteral("ze"));
    QCOMPARE(w->sgLangA->currentRow(), 41);
}

void ListMenuTest::filtersCombineAndClearTheSearch() {
    ListFolder folder;
    auto w = folder.Start();
    lextest::TypeStart(*w, QStringLiteral("bread"));
    Search(*w, QStringLiteral("b*"));
    QCOMPARE(w->lblSearch->text(), QStringLiteral("Search pattern: b*"));

    lextest::Choose(w->cbType, 2); // verb; clears the search and the start box
    QCOMPARE(lex::TypeFilter, 2);
    QVERIFY(lex::SearchText.empty());
    QCOMPARE(w->lblSearch->text(), QString());
    QCOMPARE(w->edStart->text(), QString());
    QCOMPARE(GridRows(*w), (QStringList{"bank", "buy", "go", "run"}));
    // A word of the new list is shown (re-located on the last translation shown).
    QCOMPARE(w->edLangB[2]->text(), Blanks(8) + "bank");

    lextest::Choose(w->cbCat, 3); // Money, together with verb
    QCOMPARE(lex::CatFilterText, std::string("Money"));
    QCOMPARE(GridRows(*w), (QStringList{"bank"}));
    // The row maps to the verb entry of "bank"; the noun before it is not shown.
    QCOMPARE(w->edLangB[6]->text(), Blanks(8) + "Russian verb:-");
    QCOMPARE(w->edLangB[9]->text(), QString());

    lextest::Choose(w->cbType, 0);
    QCOMPARE(GridRows(*w), (QStringList{"bank", "money", "price", "zebra"}));
    // A search keeps the filters.
    Search(*w, QStringLiteral("m*"));
    QCOMPARE(GridRows(*w), (QStringList{"money"}));
    QCOMPARE(lex::CatFilter, 3);

    // The last item names no category: the entries with fewer than five categories.
    lextest::Choose(w->cbCat, 9);
    QCOMPARE(lex::CatFilterText, std::string("<no category>"));
    QCOMPARE(w->sgLangA->rowCount(), 82);
    QVERIFY(!GridRows(*w).contains(QStringLiteral("zebra")));

    // The empty first item switches the filter off.
    lextest::Choose(w->cbCat, 0);
    QCOMPARE(w->sgLangA->rowCount(), 83);
}

void ListMenuTest::dropDownListsShowTheirCount() {
    ListFolder folder;
    auto w = folder.Start();
    struct Case {
        QComboBox* combo;
        int count; // the word types or categories, and the empty first item
        int items;
    } cases[] = {{w->cbType, 4 + 1, 5}, {w->cbCat, 8 + 1, 10}};
    for (const Case& c : cases) {
        QCOMPARE(c.combo->maxVisibleItems(), c.count);
        QCOMPARE(c.combo->count(), c.items);
        c.combo->showPopup();
        QAbstractItemView* list = c.combo->view();
        QTRY_VERIFY(list->isVisible());
        const int rowH = list->visualRect(c.combo->model()->index(0, 0)).height();
        QCOMPARE(list->viewport()->height(), c.count * rowH);
        QCOMPARE(list->verticalScrollBar()->isVisible(), c.items > c.count);
        QCOMPARE(list->verticalScrollBar()->maximum(), c.items - c.count);
        c.combo->hidePopup();
        QTRY_VERIFY(!list->isVisible());
    }
    // Dismissing the lists changed nothing.
    QCOMPARE(lex::TypeFilter, 0);
    QCOMPARE(lex::CatFilter, 0);
}

void ListMenuTest::searchWindowPatterns_data() {
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QString>("label");
    QTest::newRow("c?t") << "c?t" << QStringList{"cat"} << "Search pattern: c?t";
    QTest::newRow("*ee*") << "*ee*" << QStringList{"cheese", "green", "tree", "week"}
                          << "Search pattern: *ee*";
    QTest::newRow("case-blind") << "BR*" << QStringList{"bread", "brother"}
                                << "Search pattern: BR*";
    QTest::newRow("[^a-y]*") << "[^a-y]*" << QStringList{"zebra"} << "Search pattern: [^a-y]*";
    QTest::newRow("[") << "[" << QStringList{} << "Search pattern: [";
    QTest::newRow("two blanks") << "  " << QStringList{} << "Search pattern:   ";
    // A single blank is no search at all, though the label shows it.
    QTest::newRow("one blank") << " " << QStringList{"apple", "arm", "autumn"}
                               << "Search pattern:  ";
}

void ListMenuTest::searchWindowPatterns() {
    QFETCH(QString, pattern);
    QFETCH(QStringList, rows);
    QFETCH(QString, label);
    ListFolder folder;
    auto w = folder.Start();
    Search(*w, pattern);
    QCOMPARE(GridRows(*w).mid(0, 3), rows.mid(0, 3));
    if (rows.size() < 3) QCOMPARE(GridRows(*w), rows);
    QCOMPARE(w->lblSearch->text(), label);
    // The detail view stays empty until a row is chosen.
    QCOMPARE(w->edLangB[1]->text(), QString());
    if (rows.size() >= 2) {
        QTest::mouseClick(w->sgLangA->viewport(), Qt::LeftButton, {},
                          w->sgLangA->visualRect(w->sgLangA->model()->index(0, 0)).center() +
                              QPoint(0, 14));
        QCOMPARE(w->edLangB[1]->text(), QStringLiteral("English Vocabulary:-"));
    }
    // Cancel keeps the pattern.
    const std::string before = lex::SearchText;
    Search(*w, QStringLiteral("x*"), true);
    QCOMPARE(lex::SearchText, before);
    QCOMPARE(GridRows(*w).mid(0, 3), rows.mid(0, 3));
}

void ListMenuTest::interfaceLanguageSwitch() {
    ListFolder folder;
    auto w = folder.Start();
    lextest::TypeStart(*w, QStringLiteral("money"));
    QTest::mouseClick(w->btnLang, Qt::LeftButton);
    QCOMPARE(lex::UiLang, 11);
    // The shown word is built again in the new interface language; its words keep their
    // languages' texts.
    QCOMPARE(w->edLangB[1]->text(), Utf8("Английский Лексика:-"));
    QCOMPARE(w->edLangB[2]->text(), Blanks(8) + "money");
    QCOMPARE(w->edLangB[4]->text(), Blanks(4) + Utf8("Категория:-"));
    QCOMPARE(w->lblType->text(), Utf8("Тип"));
    QCOMPARE(w->cbType->itemText(1), Utf8("существительное"));
    QCOMPARE(w->cbCat->itemText(9), Utf8("<без категории>"));
    QVERIFY(w->systemCaption().isEmpty());
    QCOMPARE(IconImage(w->btnLang->icon()), IconImage(w->BitBtn[1]->icon()));
    QCOMPARE(w->sgLangA->Cell(0), QStringLiteral("apple")); // the list is not rebuilt
    QCOMPARE(w->sgLangA->currentRow(), 53);

    // A category chosen in English no longer names a category in Russian: the filter then
    // passes the entries with an empty category slot.
    QTest::mouseClick(w->btnLang, Qt::LeftButton);
    lextest::Choose(w->cbCat, 3); // Money
    QCOMPARE(w->sgLangA->rowCount(), 4);
    QTest::mouseClick(w->btnLang, Qt::LeftButton);
    QCOMPARE(w->cbCat->currentIndex(), -1); // no item has the English name
    lextest::Choose(w->cbType, 2);          // a rebuild looks the name up in Russian
    QCOMPARE(GridRows(*w), (QStringList{"bank", "buy", "go", "run"}));

    // An interface language from the settings that is neither of the pair gives A.
    lex::UiLang = 4;
    QTest::mouseClick(w->btnLang, Qt::LeftButton);
    QCOMPARE(lex::UiLang, 1);
}

void ListMenuTest::menuBarShowsBothMenusInEveryLanguage_data() {
    QTest::addColumn<int>("lang");
    for (int L = 1; L <= 11; ++L)
        QTest::newRow(qPrintable(QStringLiteral("language %1").arg(L))) << L;
}

void ListMenuTest::menuBarShowsBothMenusInEveryLanguage() {
    QFETCH(int, lang);
    ListFolder folder;
    // The sample texts: every language's own font and wording.
    for (int L = 1; L <= 11; ++L) {
        const std::string name = "Lexmoria.C" + lex::TwoDigits(L);
        std::filesystem::copy_file(std::string(LEX_SAMPLE_DATA_DIR) + "/" + name,
                                   folder.dir.File(name),
                                   std::filesystem::copy_options::overwrite_existing);
    }
    folder.dir.Write("Lexdualenru.INI", "[Lexdualenru]\r\nLang=" + std::to_string(lang) + "\r\n");
    auto w = folder.Start();
    QCOMPARE(lex::UiLang, lang);
    QCOMPARE(w->AboutMenu->font().family(), QString::fromStdString(lex::FontName[lang]));
    // Both menus stand on the bar, none in an overflow button; the controls below keep
    // their designed area.
    QCOMPARE(w->AboutMenu->height(), TfrmListMenu::MenuBarHeight);
    for (QMenu* menu : {w->File1, w->Help}) {
        const QRect item = w->AboutMenu->actionGeometry(menu->menuAction());
        QVERIFY2(!item.isEmpty() && w->AboutMenu->rect().contains(item), qPrintable(menu->title()));
        QVERIFY(item.width() >= w->AboutMenu->fontMetrics().horizontalAdvance(
                                    QString(menu->title()).remove(QLatin1Char('&'))));
    }
    for (auto* button : w->AboutMenu->findChildren<QToolButton*>())
        QVERIFY(!button->isVisible());
    QCOMPARE(w->ClientArea->geometry(), QRect(0, TfrmListMenu::MenuBarHeight, 839, 529));
    // The bar keeps a readable type.
    QVERIFY(QFontInfo(w->AboutMenu->font()).pixelSize() >= 8);
}

void ListMenuTest::pairSwapRelocates() {
    ListFolder folder;
    auto w = folder.Start();
    lextest::TypeStart(*w, QStringLiteral("dog"));
    QCOMPARE(lex::CurrentTrans, lex::EncodeText(Utf8("собака"), 204));

    QTest::mouseClick(w->btnSwitch, Qt::LeftButton);
    QCOMPARE(lex::LangA, 11);
    QCOMPARE(lex::LangB, 1);
    QCOMPARE(lex::UiLang, 1);
    QCOMPARE(w->sgLangA->rowCount(), 11);
    QCOMPARE(w->sgLangA->currentRow(), 7);
    QCOMPARE(w->sgLangA->Cell(7), Utf8("собака"));
    QCOMPARE(w->lblLangA->text(), QStringLiteral("Russian"));
    QCOMPARE(w->lblRecA->text(), QStringLiteral("Records:11"));
    QCOMPARE(w->edLangB[1]->text(), QStringLiteral("Russian Vocabulary:-"));
    // A Russian line (character set above 1) widens each leading blank to two.
    QCOMPARE(w->edLangB[2]->text(), Blanks(4) + Utf8("собака"));
    QCOMPARE(w->edLangB[7]->text(), Blanks(12) + "dog");
    QCOMPARE(w->systemCaption(), QStringLiteral("Lexlistaenru Word list Russian-Dictionary"));
    QCOMPARE(IconImage(w->btnLang->icon()), IconImage(w->BitBtn[11]->icon()));
    QVERIFY(w->sgLangA->isEnabled());
    // Typed Russian is taken in Russian's code page.
    lextest::TypeStart(*w, Utf8("хл"));
    QCOMPARE(w->sgLangA->Cell(w->sgLangA->currentRow()), Utf8("хлеб"));
    lextest::TypeStart(*w, Utf8("собака"));

    // Back again: the list of A is found at the translation of the word shown.
    QTest::mouseClick(w->btnSwitch, Qt::LeftButton);
    QCOMPARE(lex::LangA, 1);
    QCOMPARE(w->sgLangA->Cell(w->sgLangA->currentRow()), QStringLiteral("dog"));
    QCOMPARE(w->edLangB[2]->text(), Blanks(8) + "dog");
}

void ListMenuTest::exitAskedYesAndNo() {
    ListFolder folder;
    auto w = folder.Start();
    lex::MessageBox::SetNextAnswer(lex::MessageBox::Answer::No);
    w->Exit1->trigger();
    QVERIFY(!w->Terminated());
    QCOMPARE(lex::MessageBox::Records().size(), size_t(1));
    QCOMPARE(lex::MessageBox::Records()[0].kind, lex::MessageBox::Kind::Question);
    QCOMPARE(lex::MessageBox::Records()[0].text, QStringLiteral("Exit the program?"));
    QCOMPARE(lex::MessageBox::Records()[0].caption, QStringLiteral("Exit the program?"));

    QTest::mouseClick(w->btnLang, Qt::LeftButton);
    lex::MessageBox::SetNextAnswer(lex::MessageBox::Answer::Yes);
    w->Exit1->trigger();
    QVERIFY(w->Terminated());
    QCOMPARE(folder.Setting("Lexdualenru", "Lang"), std::string("11"));
    // The window's close afterwards writes nothing more.
    folder.dir.Write("Lexdualenru.INI", "");
    w->close();
    QCOMPARE(folder.dir.Read("Lexdualenru.INI"), std::string());
}

void ListMenuTest::unwritableSettingsStillEnd() {
    ListFolder folder;
    // A folder where the settings file should be: it can be read (as empty) but not
    // replaced.
    std::filesystem::create_directory(folder.dir.File("Lexdualenru.INI"));
    auto w = folder.Start();
    QTest::mouseClick(w->btnLang, Qt::LeftButton);
    QVERIFY(lex::FarEastLocale());
    lex::MessageBox::SetNextAnswer(lex::MessageBox::Answer::Ok);
    lextest::ClickClose(*w);
    QVERIFY(w->Terminated());
    QCOMPARE(lex::MessageBox::Records().size(), size_t(1));
    QCOMPARE(lex::MessageBox::Records()[0].kind, lex::MessageBox::Kind::Error);
    QVERIFY(!lex::FarEastLocale());
}

void ListMenuTest::protectedSettingsAreNotReplaced_data() {
    QTest::addColumn<bool>("link"); // a link to a file elsewhere, or a read-only file
    QTest::newRow("read-only file") << false;
    QTest::newRow("link elsewhere") << true;
}

void ListMenuTest::protectedSettingsAreNotReplaced() {
    QFETCH(bool, link);
    ListFolder folder;
    lextest::TempDir elsewhere;
    const std::string stored = "[Lexdualenru]\r\nLang=1\r\n";
    const std::string file = link ? elsewhere.File("mine.INI") : folder.dir.File("Lexdualenru.INI");
    (link ? elsewhere : folder.dir).Write(link ? "mine.INI" : "Lexdualenru.INI", stored);
    if (link)
        std::filesystem::create_symlink(file, folder.dir.File("Lexdualenru.INI"));
    else
        lextest::SetMode(file, 0444);
    auto w = folder.Start();
    QTest::mouseClick(w->btnLang, Qt::LeftButton);
    lex::MessageBox::SetNextAnswer(lex::MessageBox::Answer::Ok);
    lextest::ClickClose(*w);
    // The error box, as for a folder that cannot be written; the program still ends.
    QVERIFY(w->Terminated());
    QCOMPARE(lex::MessageBox::Records().size(), size_t(1));
    QCOMPARE(lex::MessageBox::Records()[0].kind, lex::MessageBox::Kind::Error);
    QVERIFY(lex::MessageBox::Records()[0].text.contains(
        QString::fromStdString(folder.dir.File("Lexdualenru.INI"))));
    QCOMPARE(folder.dir.Read("Lexdualenru.INI"), stored);
    if (!link) QCOMPARE(lextest::Mode(file), 0444u);
    QCOMPARE(std::filesystem::is_symlink(folder.dir.File("Lexdualenru.INI")), link);
    QCOMPARE(lextest::Listing(folder.dir.Folder()).size(),
             lextest::Listing(lextest::kListFixture).size() + 1);
}

void ListMenuTest::settingsAfterShutdown_data() {
    QTest::addColumn<QString>("actions"); // l: language button, s: swap, m: move
    QTest::addColumn<bool>("written");
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("langA");
    QTest::addColumn<QString>("langB");
    QTest::addColumn<bool>("bounds");
    QTest::newRow("nothing") << "" << false << ""
                             << ""
                             << "" << false;
    QTest::newRow("language") << "l" << true << "11"
                              << "1"
                              << "11" << false;
    QTest::newRow("language twice") << "ll" << false << ""
                                    << ""
                                    << "" << false;
    QTest::newRow("swap") << "s" << true << "1"
                          << "11"
                          << "1" << false;
    QTest::newRow("swap twice") << "ss" << false << ""
                                << ""
                                << "" << false;
    QTest::newRow("moved") << "m" << true << "1"
                           << "1"
                           << "11" << true;
}

void ListMenuTest::settingsAfterShutdown() {
    QFETCH(QString, actions);
    QFETCH(bool, written);
    QFETCH(QString, lang);
    QFETCH(QString, langA);
    QFETCH(QString, langB);
    QFETCH(bool, bounds);
    ListFolder folder;
    auto w = folder.Start();
    for (QChar a : actions) {
        if (a == QLatin1Char('l')) QTest::mouseClick(w->btnLang, Qt::LeftButton);
        if (a == QLatin1Char('s')) QTest::mouseClick(w->btnSwitch, Qt::LeftButton);
        if (a == QLatin1Char('m')) {
            // A press on the title bar starts a move; dropping the window in place counts.
            const QPoint title = w->titleBarRect().center();
            QTest::mousePress(w.get(), Qt::LeftButton, {}, title);
            QTest::mouseRelease(w.get(), Qt::LeftButton, {}, title);
        }
    }
    lextest::ClickClose(*w);
    QVERIFY(w->Terminated());
    QCOMPARE(folder.HasSettingsFile(), written);
    if (!written) return;
    QCOMPARE(QString::fromStdString(folder.Setting("Lexdualenru", "Lang")), lang);
    QCOMPARE(QString::fromStdString(folder.Setting("Lexdualenru", "LangA")), langA);
    QCOMPARE(QString::fromStdString(folder.Setting("Lexdualenru", "LangB")), langB);
    const std::string stored = folder.Setting("Lexlistaenru", "ListMenu");
    if (bounds)
        QCOMPARE(
            QString::fromStdString(stored),
            QStringLiteral("%1,%2,%3,%4").arg(w->x()).arg(w->y()).arg(w->width()).arg(w->height()));
    else
        QCOMPARE(stored, std::string("<none>"));
}

void ListMenuTest::emptyDictionariesAreSafe() {
    ListFolder folder;
    std::filesystem::remove(folder.dir.File("Lexmoria.D01"));
    std::filesystem::remove(folder.dir.File("Lexmoria.D11"));
    auto w = folder.Start();
    QVERIFY(folder.dir.Exists("Lexmoria.D01")); // created empty
    QCOMPARE(w->lblRecA->text(), QStringLiteral("Records:0"));
    QCOMPARE(GridRows(*w), QStringList{});
    lextest::TypeStart(*w, QStringLiteral("abc"));
    lextest::Choose(w->cbType, 1);
    lextest::Choose(w->cbCat, 9);
    Search(*w, QStringLiteral("*"));
    QTest::mouseClick(w->btnSwitch, Qt::LeftButton);
    QTest::mouseClick(w->btnLang, Qt::LeftButton);
    QTest::mouseClick(w->sgLangA->viewport(), Qt::LeftButton, {}, QPoint(20, 5));
    QTest::keyClick(w->sbLangB, Qt::Key_End);
    QVERIFY(Boxes(*w) == std::vector<QString>(33));
    QVERIFY(!w->sbLangB->isVisible());
    QVERIFY(lex::MessageBox::Records().empty());
}

void ListMenuTest::failedLoadLeavesAUsableWindow() {
    ListFolder folder;
    folder.dir.Write("Lexmoria.D01", "#R:many\r\n");
    lex::MessageBox::SetNextAnswer(lex::MessageBox::Answer::Ok);
    auto w = folder.Start();
    QCOMPARE(lex::MessageBox::Records().size(), size_t(1));
    QCOMPARE(lex::MessageBox::Records()[0].kind, lex::MessageBox::Kind::Error);
    QVERIFY(!w->InCreate);
    QCOMPARE(QApplication::overrideCursor(), nullptr);
    lextest::TypeStart(*w, QStringLiteral("a"));
    QTest::mouseClick(w->btnLang, Qt::LeftButton);
    QTest::mouseClick(w->btnLang, Qt::LeftButton);
    QTest::mouseClick(w->btnSwitch, Qt::LeftButton);
    QTest::mouseClick(w->btnSwitch, Qt::LeftButton);
    lextest::ClickClose(*w);
    QVERIFY(!folder.HasSettingsFile());
}

QTEST_MAIN(ListMenuTest)
#include "list_menu_test.moc"
