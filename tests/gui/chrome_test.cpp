// The window chrome: title rule, move tracking, outline, combo item fonts and hint font.
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>
#include <algorithm>
#include <array>
#include <string>

#include "chrome_form.h"
#include "code_page.h"
#include "drop_down_count.h"
#include "hint_window.h"
#include "identity.h"
#include "rounded_region.h"
#include "ui_texts.h"

using lex::ChromeForm;
using lex::FontCharset;
using lex::FontName;
using lex::TitleRule;
using lex::UiLang;

namespace {

// Russian, Thai and Chinese need their own title painting; English and Hindi do not.
void SetLanguageFonts() {
    // The plain defaults go in first and are then overridden. Languages 6, 9 and 10 get families
    // of their own, so a test can recognise them by font; 11 shares its family with 1 and differs
    // only in charset.
    for (int L = 1; L <= lex::NumLangs; ++L) {
        FontName[L] = "DejaVu Sans";
        FontCharset[L] = 0;
    }
    FontCharset[10] = 1;
    FontName[10] = "Lohit Devanagari";
    FontCharset[11] = 204;
    FontName[6] = "Loma";
    FontCharset[6] = 222;
    FontName[9] = "WenQuanYi Micro Hei";
    FontCharset[9] = 134;
}

// A window with the answer combos of a word test: cbWord2 in language 9, cbAnt in 6.
class TestWindow : public ChromeForm {
  public:
    TestWindow() {
        // Dark enough that the background, with a grey value of 48, never counts in BrightPixels,
        // while a white title does.
        setClientSize(320, 120);
        setColor(QColor(0x30, 0x30, 0x30));
    }

  protected:
    int AnswerComboLang(const QString& name) const override {
        if (name == QLatin1String("cbWord2")) return 9;
        if (name == QLatin1String("cbAnt")) return 6;
        // With 0 the combo falls back to the interface language, as the rows for cbLevel, cbCat
        // and cbType expect.
        return 0;
    }
};

int BrightPixels(const QImage& image, const QRect& area) {
    int n = 0;
    // The bounds are inclusive because QRect::bottom() is top + height - 1: an area at y 2 with
    // height 14 covers rows 2 to 15. The area must lie within the image.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qGray(image.pixel(x, y)) >= 240) ++n;
    return n;
}

// The title painted over the title bar by the last frame paint, and that it shows.
void ExpectPaintedTitle(ChromeForm& w, const QString& text) {
    // The grab has to come first: it paints the frame, and titleTextsPainted() tells about the
    // last frame paint. A failing QCOMPARE leaves only this helper, and the calling test goes on,
    // though it is marked as failed.
    const QImage shot = w.grab().toImage();
    QCOMPARE(w.titleTextsPainted().size(), size_t(1));
    const lex::TitleText& t = w.titleTextsPainted()[0];
    QCOMPARE(t.text, text);
    QCOMPARE(t.pos, QPoint(20, 2));
    QCOMPARE(t.colour, QColor(Qt::white));
    QCOMPARE(t.font.family(), QString::fromStdString(FontName[UiLang]));
    QVERIFY(BrightPixels(shot, QRect(20, 2, 60, 14)) > 5);
}

} // namespace

class ChromeTest : public QObject {
    Q_OBJECT
  private slots:
    // Qt Test runs this before each test function and each data row, so a language or font table
    // changed by one row does not reach the next.
    void init() {
        SetLanguageFonts();
        UiLang = 1;
        lex::DrawLang = 0;
    }
    void titleRule_data();
    void titleRule();
    void titleAfterAnInterfaceLanguageSwitch();
    void movedOnlyByUserLoops_data();
    void movedOnlyByUserLoops();
    void outlineMadeOnceAtItsFirstSize();
    void comboItemsTakeTheirLanguagesFont_data();
    void comboItemsTakeTheirLanguagesFont();
    void hintFontFollowsTheInterfaceLanguage();
    void dropDownListsShowTheirCount_data();
    void dropDownListsShowTheirCount();
};

void ChromeTest::titleRule_data() {
    QTest::addColumn<int>("uiLang");
    QTest::addColumn<int>("rule");
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("painted");
    // This rule compares the charset of the interface language with 1: 0 and 1 keep the system
    // caption, 204 and 222 are painted. The other painting rule looks at the language number
    // alone, so language 11 keeps its caption there despite charset 204.
    const int byCharset = int(TitleRule::CharsetAboveOne);
    const int byLang6 = int(TitleRule::InterfaceLanguage6);
    const QString english = QStringLiteral("Lexlistaennl List Words");
    const QString russian = QString::fromUtf8("Lexprova \u0421\u043f\u0438\u0441\u043e\u043a");
    const QString thai = QString::fromUtf8("Lexprova \u0e17\u0e14\u0e2a\u0e2d\u0e1a");
    QTest::newRow("charset 0: system caption") << 1 << byCharset << english << false;
    QTest::newRow("charset 1: system caption") << 10 << byCharset << english << false;
    QTest::newRow("charset 204: painted") << 11 << byCharset << russian << true;
    QTest::newRow("charset 222: painted") << 6 << byCharset << thai << true;
    QTest::newRow("test set, language 6: painted") << 6 << byLang6 << thai << true;
    QTest::newRow("test set, language 11: system caption") << 11 << byLang6 << russian << false;
    QTest::newRow("search window, language 6: system caption")
        << 6 << int(TitleRule::Never) << thai << false;
}

void ChromeTest::titleRule() {
    QFETCH(int, uiLang);
    QFETCH(int, rule);
    QFETCH(QString, title);
    QFETCH(bool, painted);
    UiLang = uiLang;
    TestWindow w;
    w.setTitleRule(TitleRule(rule));
    // The caption is stored in the encoding of the interface language, so the title must be
    // encoded for the same language that UiLang holds when ApplyTitle reads it.
    w.CaptionText = lex::EncodeLang(title, uiLang);
    w.show();
    w.ApplyTitle();
    QCOMPARE(w.PaintsOwnTitle(), painted);
    if (!painted) {
        QCOMPARE(w.systemCaption(), title);
        QCOMPARE(w.windowTitle(), title);
        w.grab();
        QVERIFY(w.titleTextsPainted().empty());
        return;
    }
    // The system caption must be empty when the window paints its own title, or the text would
    // exist twice.
    QCOMPARE(w.systemCaption(), QString());
    QCOMPARE(w.windowTitle(), QString());
    ExpectPaintedTitle(w, title); // painted at once by the title rule

    // sendEvent delivers at once and does not take ownership, so the event may live on the stack.
    // The painted title has to survive a change of activation.
    QEvent change(QEvent::ActivationChange);
    QApplication::sendEvent(&w, &change);
    ExpectPaintedTitle(w, title);

    w.repaint();
    ExpectPaintedTitle(w, title);
}

// ApplyTitle settles the caption for the language of that moment, while each frame paint looks at
// UiLang anew. Switching from 1 to 6 therefore gives a caption and a painted title, and from 6 to
// 1 neither, until ApplyTitle runs again. No rule is set here, so this holds for the one a window
// starts with.
void ChromeTest::titleAfterAnInterfaceLanguageSwitch() {
    // Title set in English, interface switched to Thai: the caption stays and the title is
    // painted over it on the next frame paint.
    UiLang = 1;
    TestWindow english;
    english.show();
    english.CaptionText = "Lexlista";
    english.ApplyTitle();
    UiLang = 6;
    english.grab();
    QCOMPARE(english.systemCaption(), QStringLiteral("Lexlista"));
    QCOMPARE(english.titleTextsPainted().size(), size_t(1));

    // Title set in Thai, interface switched to English: no title at all until rebuilt.
    TestWindow thai;
    thai.show();
    thai.CaptionText = "Lexlista";
    thai.ApplyTitle();
    thai.grab(); // the title as painted at once
    UiLang = 1;
    thai.grab();
    QCOMPARE(thai.systemCaption(), QString());
    QVERIFY(thai.titleTextsPainted().empty());
    thai.ApplyTitle();
    QCOMPARE(thai.systemCaption(), QStringLiteral("Lexlista"));
}

void ChromeTest::movedOnlyByUserLoops_data() {
    QTest::addColumn<bool>("inCreate");
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("moved");
    QTest::newRow("bounds applied in creation") << true << "bounds" << false;
    QTest::newRow("bounds applied later") << false << "bounds" << false;
    QTest::newRow("title dragged in creation") << true << "title" << false;
    QTest::newRow("title picked up and dropped") << false << "title" << true;
    QTest::newRow("border dragged") << false << "border" << true;
    QTest::newRow("minimise button") << false << "minimise" << false;
}

void ChromeTest::movedOnlyByUserLoops() {
    QFETCH(bool, inCreate);
    QFETCH(QString, action);
    QFETCH(bool, moved);
    TestWindow w;
    w.setBorderStyle(lex::FormBorder::Sizeable);
    w.setBorderWidth(5);
    w.show();
    // Set after show(), so the value of the row is in force when the action comes, whatever
    // showing the window did to it.
    w.InCreate = inCreate;
    if (action == "bounds") {
        w.SetBounds(40, 30, 500, 300);
    } else {
        QPoint at(100, 10);
        // Two pixels in from the right edge lies within the border of width 5, and half the height
        // keeps clear of the corners.
        if (action == "border") at = QPoint(w.width() - 2, w.height() / 2);
        if (action == "minimise") at = w.minimizeButtonRect().center();
        QTest::mousePress(&w, Qt::LeftButton, Qt::NoModifier, at);
        // The release comes 200 pixels lower, off the minimise button, so that press does not end
        // as a click. The test sends no mouse move: picking the title up and dropping it is enough
        // to set Moved.
        QTest::mouseRelease(&w, Qt::LeftButton, Qt::NoModifier, at + QPoint(0, 200));
    }
    QCOMPARE(w.Moved, moved);
}

void ChromeTest::outlineMadeOnceAtItsFirstSize() {
    TestWindow w;
    const QSize first = w.size();
    w.RoundedOutline();
    QCOMPARE(w.mask(), lex::RoundedRectRegion(first.width(), first.height(), 15, 15));
    // Growing the window makes a second region distinguishable from the first. The next call must
    // leave the mask at the old size.
    w.SetBounds(0, 0, first.width() + 200, first.height() + 100);
    w.RoundedOutline();
    QCOMPARE(w.mask(), lex::RoundedRectRegion(first.width(), first.height(), 15, 15));
}

void ChromeTest::comboItemsTakeTheirLanguagesFont_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("uiLang");
    QTest::addColumn<int>("lang");
    QTest::newRow("level filter") << "cbLevel" << 11 << 11;
    QTest::newRow("category filter") << "cbCat" << 6 << 6;
    QTest::newRow("type filter") << "cbType" << 1 << 1;
    QTest::newRow("word answers") << "cbWord2" << 1 << 9;
    QTest::newRow("antonym answers") << "cbAnt" << 11 << 6;
    // The lower-case w misses the comparison in AnswerComboLang, so the interface language 11 is
    // expected instead of 9.
    QTest::newRow("names are exact") << "cbword2" << 11 << 11;
}

void ChromeTest::comboItemsTakeTheirLanguagesFont() {
    QFETCH(QString, name);
    QFETCH(int, uiLang);
    QFETCH(int, lang);
    UiLang = uiLang;
    TestWindow w;
    auto* combo = new QComboBox(w.client());
    combo->setObjectName(name);
    combo->addItems({QStringLiteral("MMMM"), QStringLiteral("second")});
    QFont base = combo->font();
    // Size and style are set to unusual values to show that drawing replaces the family and
    // nothing else in the font.
    base.setPixelSize(13);
    base.setItalic(true);

    QImage image(120, 20, QImage::Format_RGB32);
    image.fill(Qt::black);
    {
        // The painter lives in its own block so that it has finished with the image before the
        // pixels are read.
        QPainter canvas(&image);
        canvas.setFont(base);
        canvas.setBrush(Qt::blue);
        canvas.setPen(Qt::white);
        w.cbDrawItem(combo, 0, QRect(10, 2, 100, 16), canvas);
        QCOMPARE(lex::DrawLang, lang);
        QCOMPARE(canvas.font().family(), QString::fromStdString(FontName[lang]));
        QCOMPARE(canvas.font().pixelSize(), 13); // size and style as the list set them
        QVERIFY(canvas.font().italic());
    }
    // The item rectangle covers x 10 to 109 and y 2 to 17. The point (105, 15) is inside it near
    // the right end, past the text, and (5, 10) is to the left of it.
    QCOMPARE(image.pixelColor(105, 15), QColor(Qt::blue));  // the item rectangle is filled
    QCOMPARE(image.pixelColor(5, 10), QColor(Qt::black));   // and nothing outside it
    QVERIFY(BrightPixels(image, QRect(10, 2, 40, 16)) > 5); // the text from its top-left

    // Installed on the combo, its closed box is drawn the same way.
    lex::DrawLang = 0;
    w.OwnerDrawCombo(combo);
    combo->grab();
    QCOMPARE(lex::DrawLang, lang);

    // The combo is no editor of its list: leaving it or pressing keys in it commits
    // nothing to the list.
    QAbstractItemDelegate* drawer = combo->itemDelegate();
    // Qt's item delegates, when they filter the events of a widget, treat it as an open editor:
    // Tab or loss of focus commits and closes it, and Escape closes it. The spies would catch that
    // if the delegate watched the combo.
    QSignalSpy commits(drawer, &QAbstractItemDelegate::commitData);
    QSignalSpy closes(drawer, &QAbstractItemDelegate::closeEditor);
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(combo, &out);
    QTest::keyClick(combo, Qt::Key_Tab);
    QTest::keyClick(combo, Qt::Key_Escape);
    QCOMPARE(commits.count(), 0);
    QCOMPARE(closes.count(), 0);
}

void ChromeTest::hintFontFollowsTheInterfaceLanguage() {
    QWidget anchor;
    anchor.show();
    for (int L : {1, 6, 9}) {
        UiLang = L;
        // Called again after each change of UiLang, since the hint font has to follow the
        // language. The three languages have three different families, so a font left from the
        // previous round fails.
        lex::TCustHintWindow::Install();
        QCOMPARE(QToolTip::font().family(), QString::fromStdString(FontName[L]));
        QToolTip::showText(QPoint(20, 20), QStringLiteral("hint %1").arg(L), &anchor);
        // Qt's tooltip label is a private class, so it is looked up by class name among the
        // top-level widgets. Hidden ones are skipped, as an earlier label may still exist.
        QWidget* tip = nullptr;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->inherits("QTipLabel") && top->isVisible()) tip = top;
        QVERIFY(tip);
        QCOMPARE(tip->font().family(), QString::fromStdString(FontName[L]));
    }
    QToolTip::hideText();
}

void ChromeTest::dropDownListsShowTheirCount_data() {
    QTest::addColumn<bool>("ownerDrawn");
    QTest::addColumn<int>("items");
    QTest::addColumn<int>("count");
    QTest::newRow("owner-drawn, more items than the count") << true << 20 << 6;
    QTest::newRow("owner-drawn, fewer items") << true << 4 << 6;
    QTest::newRow("default-drawn, more items than the count") << false << 30 << 9;
}

void ChromeTest::dropDownListsShowTheirCount() {
    QFETCH(bool, ownerDrawn);
    QFETCH(int, items);
    QFETCH(int, count);
    TestWindow w;
    auto* combo = new QComboBox(w.client());
    combo->setObjectName(QStringLiteral("cbLevel"));
    combo->setGeometry(10, 10, 120, 21);
    for (int i = 0; i < items; ++i)
        combo->addItem(QStringLiteral("level %1").arg(i));
    // Some Qt styles ignore this number for combos that are not editable, so the count takes
    // effect only with the help of one of the two calls below.
    combo->setMaxVisibleItems(count);
    if (ownerDrawn)
        w.OwnerDrawCombo(combo);
    else
        lex::HonourDropDownCount(combo);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    combo->showPopup();
    QAbstractItemView* list = combo->view();
    QTRY_VERIFY(list->isVisible());
    // The list opens below the box with whole rows: the count, or every item when fewer.
    const int rowH = list->visualRect(combo->model()->index(0, 0)).height();
    const int shown = std::min(items, count);
    QCOMPARE(list->viewport()->height(), shown * rowH);
    QVERIFY(list->window()->geometry().top() >= combo->mapToGlobal(QPoint(0, 0)).y());
    QCOMPARE(list->verticalScrollBar()->isVisible(), items > count);
    // The bar scrolls by items, not pixels: 20 items with a count of 6 leave 14 steps, 30 with 9
    // leave 21, and 4 with 6 leave none.
    QCOMPARE(list->verticalScrollBar()->maximum(), std::max(0, items - count));
    // The last item can be reached and chosen.
    QTest::keyClick(list, Qt::Key_End);
    QTest::keyClick(list, Qt::Key_Return);
    QTRY_VERIFY(!list->isVisible());
    QCOMPARE(combo->currentIndex(), items - 1);
}

QTEST_MAIN(ChromeTest)
#include "chrome_test.moc"
