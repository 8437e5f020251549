// The about window (kept place, titles, text) and the search window's design; the main
// window's activation from another window of the program.
#include <QMessageBox>
#include <QPushButton>
#include <algorithm>

#include "list_window.h"
#include "rounded_region.h"
#include "search.h"

using lextest::ListFolder;
using lextest::Utf8;

class WindowsTest : public QObject {
    Q_OBJECT
  private slots:
    void aboutReopensWhereItWasLeft();
    void aboutBoundsThatWouldHideItKeepTheDesign_data();
    void aboutBoundsThatWouldHideItKeepTheDesign();
    void searchWindowDesign();
    void searchWindowLabelsTakeTheirTextsWidth();
    void activationFromAnotherWindowEmptiesTheStartBox();
    void exitAnsweredNoLeavesTheWindowAsItWas();
    void searchShowsNoWordAfterwards();
    void searchGivesTheFocusBackToTheStartBox();
};

void WindowsTest::aboutReopensWhereItWasLeft() {
    ListFolder folder;
    auto w = folder.Start();
    // The main block makes one about window at start; it stays hidden.
    lex::frmAbout = new lex::TfrmAbout(w.get());
    lex::TfrmAbout* first = lex::frmAbout;
    QVERIFY(lex::AboutOpen);
    QVERIFY(!first->isVisible());
    QCOMPARE(first->geometry(), QRect(247, 127, 273, 311));
    QCOMPARE(first->Memo1->geometry(), QRect(0, 20, 265, 261));
    QCOMPARE(first->systemCaption(), QStringLiteral("Lexlistaenru About"));
    QVERIFY(!first->hasRoundedOutline());
    QCOMPARE(first->color(), QColor(0, 0, 0));
    QCOMPARE(first->Memo1->palette().color(QPalette::Text), QColor(255, 255, 0));
    const QStringList lines = first->Memo1->toPlainText().split(QLatin1Char('\n'));
    QCOMPARE(lines.front(), QStringLiteral("Lexlista Polyglossar"));
    QCOMPARE(lines.back(), QStringLiteral("Version 1.5 -- (c) Lexmoria"));
    QCOMPARE(first->lblNotice->text(), QStringLiteral("(c) Lexmoria"));

    // Switching the interface language first: the window keeps the title built at start.
    QTest::mouseClick(w->btnLang, Qt::LeftButton);
    w->AboutApp1->trigger();
    QCOMPARE(lex::frmAbout, first);
    QVERIFY(first->isVisible());
    QCOMPARE(first->systemCaption(), QStringLiteral("Lexlistaenru About"));

    first->SetBounds(300, 200, 280, 320);
    lextest::ClickClose(*first);
    QVERIFY(!lex::AboutOpen);
    QCOMPARE(lex::AboutPos.Left, 300);
    QCOMPARE(lex::AboutPos.Top, 200);
    QCOMPARE(lex::AboutPos.Width, 280);
    QCOMPARE(lex::AboutPos.Height, 320);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(lex::frmAbout, nullptr); // released

    // A new one opens where the last one was left, titled in the current language.
    w->AboutApp1->trigger();
    QVERIFY(lex::frmAbout && lex::frmAbout->isVisible());
    QCOMPARE(lex::frmAbout->geometry(), QRect(300, 200, 280, 320));
    QCOMPARE(lex::frmAbout->systemCaption(), Utf8("Lexlistaenru О программе"));
    // Seven pixels wider than designed: the notice label keeps to the right edge.
    QCOMPARE(lex::frmAbout->lblNotice->geometry().right(), 264 + (280 - 273));
    // Asked again while open: the same window comes forward.
    lex::TfrmAbout* second = lex::frmAbout;
    w->AboutApp1->trigger();
    QCOMPARE(lex::frmAbout, second);
}

void WindowsTest::aboutBoundsThatWouldHideItKeepTheDesign_data() {
    const QRect desk = QGuiApplication::primaryScreen()->geometry();
    QTest::addColumn<QRect>("kept"); // AboutPos when the window is made again
    QTest::addColumn<bool>("holds");
    QTest::newRow("on screen") << QRect(300, 200, 280, 320) << true;
    QTest::newRow("partly off screen") << QRect(desk.right() - 100, 200, 280, 320) << true;
    QTest::newRow("off screen") << QRect(-4000, 200, 280, 320) << false;
    QTest::newRow("title bar above the desktop") << QRect(300, -200, 280, 320) << false;
    QTest::newRow("negative width") << QRect(300, 200, -280, 320) << false;
    QTest::newRow("far beyond the desktop") << QRect(300, 200, 280, 99999) << false;
}

void WindowsTest::aboutBoundsThatWouldHideItKeepTheDesign() {
    QFETCH(QRect, kept);
    QFETCH(bool, holds);
    ListFolder folder;
    auto w = folder.Start();
    lex::AboutPos = {kept.left(), kept.top(), kept.width(), kept.height()};
    w->AboutApp1->trigger();
    QVERIFY(lex::frmAbout && lex::frmAbout->isVisible());
    if (holds) {
        QCOMPARE(lex::frmAbout->geometry(), kept);
    } else {
        // The designed size, centred on the desktop instead of its designed place.
        const QRect desk = QGuiApplication::primaryScreen()->geometry();
        const QSize designed(lex::TfrmAbout::DesignWidth, lex::TfrmAbout::DesignHeight);
        QCOMPARE(lex::frmAbout->geometry(),
                 QRect(QPoint(desk.x() + (desk.width() - designed.width()) / 2,
                              desk.y() + (desk.height() - designed.height()) / 2),
                       designed));
    }
    lextest::ClickClose(*lex::frmAbout);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void WindowsTest::searchWindowDesign() {
    ListFolder folder;
    auto w = folder.Start();
    lex::SearchText = "ab*";
    lex::TfrmSearch search(w.get());
    QCOMPARE(search.systemCaption(), QStringLiteral("frmSearch"));
    QCOMPARE(search.mask(), lex::RoundedRectRegion(search.width(), search.height(), 15, 15));
    QVERIFY(search.centredOnDesktop());
    struct Place {
        QWidget* control;
        QPoint at;
    } places[] = {{search.lbText, {8, 16}},
                  {search.edSearch, {120, 16}},
                  {search.btnSearch, {312, 16}},
                  {search.BitBtn1, {456, 16}},
                  {search.lbDesc, {8, 48}}};
    for (const Place& p : places)
        QCOMPARE(p.control->pos(), p.at);
    QCOMPARE(search.edSearch->size(), QSize(177, 21));
    QCOMPARE(search.btnSearch->size(), QSize(137, 27));
    QCOMPARE(search.lbText->text(), QStringLiteral("Search pattern"));
    QCOMPARE(search.btnSearch->text(), QStringLiteral("Search"));
    QCOMPARE(search.edSearch->text(), QStringLiteral("ab*"));
    QCOMPARE(search.lbDesc->text(),
             QStringLiteral("Search pattern:\n* any text\n? any one character"));
    // Its creation shows the pattern on the main window too.
    QCOMPARE(w->lblSearch->text(), QStringLiteral("Search pattern: ab*"));
}

void WindowsTest::searchWindowLabelsTakeTheirTextsWidth() {
    ListFolder folder;
    // The Russian interface with the longer wording of message 118.
    std::string texts = folder.dir.Read("Lexmoria.C11");
    const std::string shortWord = lex::EncodeText(Utf8("M118,шаблон"), 204);
    QVERIFY(texts.find(shortWord) != std::string::npos);
    texts.replace(texts.find(shortWord), shortWord.size(),
                  lex::EncodeText(Utf8("M118,по образцу"), 204));
    folder.dir.Write("Lexmoria.C11", texts);
    folder.dir.Write("Lexdualenru.INI", "[Lexdualenru]\r\nLang=11\r\n");
    auto w = folder.Start();
    lex::TfrmSearch search(w.get());
    QCOMPARE(search.lbText->text(), Utf8("Поиск по образцу"));
    for (QLabel* label : {search.lbText, search.lbDesc}) {
        int widest = 0;
        for (const QString& line : label->text().split(QLatin1Char('\n')))
            widest = std::max(widest, label->fontMetrics().horizontalAdvance(line));
        QVERIFY2(label->width() >= widest, qPrintable(label->objectName()));
        QCOMPARE(label->pos(), label == search.lbText ? QPoint(8, 16) : QPoint(8, 48));
    }
    // The rounded corners of the outline reach into the client area, which stops inside the
    // frame's edge there.
    const QRegion client = search.client()->mask();
    QVERIFY(!client.isEmpty());
    QVERIFY(!client.contains(QPoint(0, search.client()->height() - 1)));
    QVERIFY(client.contains(QPoint(search.client()->width() / 2, search.client()->height() - 1)));
}

void WindowsTest::activationFromAnotherWindowEmptiesTheStartBox() {
    ListFolder folder;
    auto w = folder.Start();
    lextest::TypeStart(*w, QStringLiteral("hot"));
    QCOMPARE(w->sgLangA->currentRow(), 40);
    w->AboutApp1->trigger();
    QVERIFY(lextest::WaitForFocus(lex::frmAbout));
    w->activateWindow();
    QVERIFY(lextest::WaitForFocus(w.get()));
    QCOMPARE(w->edStart->text(), QString());
    QCOMPARE(w->sgLangA->currentRow(), 0);
    QCOMPARE(w->edLangB[2]->text(), lextest::Blanks(8) + "apple");
}

void WindowsTest::exitAnsweredNoLeavesTheWindowAsItWas() {
    ListFolder folder;
    auto w = folder.Start();
    lextest::TypeStart(*w, QStringLiteral("hou"));
    // The real question box, answered No with its button.
    bool answered = false;
    QTimer::singleShot(0, [&answered] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        QTest::mouseClick(box->button(QMessageBox::No), Qt::LeftButton);
        answered = true;
    });
    w->Exit1->trigger();
    QVERIFY(answered);
    QVERIFY(!w->Terminated());
    // The window manager hands the activation back to the window once the box is gone.
    w->activateWindow();
    QVERIFY(lextest::WaitForFocus(w.get()));
    QApplication::processEvents();
    QCOMPARE(w->edStart->text(), QStringLiteral("hou"));
    QCOMPARE(w->sgLangA->currentRow(), 41);
    QCOMPARE(w->sgLangA->TopRow(), 36);
    QCOMPARE(w->edLangB[2]->text(), lextest::Blanks(8) + "hour");

    // A return from the about window still counts as an activation.
    w->AboutApp1->trigger();
    QVERIFY(lextest::WaitForFocus(lex::frmAbout));
    w->activateWindow();
    QVERIFY(lextest::WaitForFocus(w.get()));
    QCOMPARE(w->edStart->text(), QString());
    QCOMPARE(w->edLangB[2]->text(), lextest::Blanks(8) + "apple");
}

void WindowsTest::searchShowsNoWordAfterwards() {
    ListFolder folder;
    auto w = folder.Start();
    lextest::TypeStart(*w, QStringLiteral("bread"));
    lextest::Search(*w, QStringLiteral("b*"));
    QCOMPARE(lextest::GridRows(*w).size(), 11);
    // A window manager activating the window after the modal window closed changes
    // nothing: no word is shown, the start box keeps its text.
    w->activateWindow();
    QVERIFY(lextest::WaitForFocus(w.get()));
    QApplication::processEvents();
    QCOMPARE(w->edStart->text(), QStringLiteral("bread"));
    QVERIFY(lextest::Boxes(*w) == std::vector<QString>(33));
}

void WindowsTest::searchGivesTheFocusBackToTheStartBox() {
    ListFolder folder;
    auto w = folder.Start();
    lextest::TypeStart(*w, QStringLiteral("bread"));
    lextest::Search(*w, QStringLiteral("b*"));
    // Without a window manager to hand it back, the window takes the focus itself.
    QVERIFY(lextest::WaitForFocus(w.get()));
    QCOMPARE(QApplication::focusWidget(), w->edStart);
    QVERIFY(lextest::Boxes(*w) == std::vector<QString>(33));
    // Typing goes on in the start box and moves the list.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("k"));
    QCOMPARE(w->edStart->text(), QStringLiteral("break"));
    QCOMPARE(w->sgLangA->Cell(w->sgLangA->currentRow()), QStringLiteral("brother"));
    QCOMPARE(w->edLangB[2]->text(), lextest::Blanks(8) + "brother");
}

QTEST_MAIN(WindowsTest)
#include "windows_test.moc"
