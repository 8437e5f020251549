// The splash window: its design and creation, and the progress a load writes into it.
#include <QApplication>
#include <QSet>
#include <QTest>
#include <memory>

#include "code_page.h"
#include "dictionary.h"
#include "host.h"
#include "notice.h"
#include "rounded_region.h"
#include "splash.h"

using lex::TfrmSplash;

// Builds the splash window without running a load and plays the load's part by calling the
// SplashView interface, then reads the results from the window's controls. Construction publishes
// the window through global variables and takes the bar's maximum and the title from others, so
// those must be set before a window is made. The per-line counter and its text are held back until
// Flush, and destruction withdraws the window from the globals again.
class SplashTest : public QObject {
    Q_OBJECT
  private slots:
    // Qt Test runs this before each test function and each data row. Without it, bounds set by one
    // test, such as 2417, would reach the next window built.
    void init() {
        lex::ProgressMin = lex::ProgressMax = 0;
        lex::Splash = nullptr;
        lex::SplashShown = false;
        lex::ApplicationTitle = "Lexlista List Words";
    }
    void designPlacesTheControls_data();
    void designPlacesTheControls();
    void creationSetsTheStartState();
    void barTakesTheLoadsBoundsWhenSet();
    void loadProgressShows();
    void loadCounterIsWrittenWhenTheWindowPaints();
    void goneSplashTakesNoMoreProgress();
};

void SplashTest::designPlacesTheControls_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("place");
    QTest::newRow("Shape1") << "Shape1" << QRect(0, 0, 281, 305);
    QTest::newRow("Logo") << "Logo" << QRect(15, 22, 253, 224);
    QTest::newRow("notice") << "lblNotice" << QRect(160, 4, 98, 16);
    QTest::newRow("ProgressBar1") << "ProgressBar1" << QRect(22, 275, 240, 16);
    QTest::newRow("Label1") << "Label1" << QRect(0, 308, 281, 15);
}

void SplashTest::designPlacesTheControls() {
    QFETCH(QString, name);
    QFETCH(QRect, place);
    TfrmSplash splash;
    // The lookup goes by object name below the client area, so the places are relative to that
    // area and leave out the border.
    auto* control = splash.client()->findChild<QWidget*>(name);
    QVERIFY(control);
    QCOMPARE(control->geometry(), place);
}

void SplashTest::creationSetsTheStartState() {
    auto splash = std::make_unique<TfrmSplash>();
    QCOMPARE(QSize(splash->clientWidth(), splash->clientHeight()), QSize(281, 323));
    QCOMPARE(splash->size(), QSize(291, 333)); // border width 5, no frame
    // The rounded shape is cut from the outer size of 291 by 333, border included, not from the
    // client area.
    QCOMPARE(splash->mask(), lex::RoundedRectRegion(291, 333, 60, 60));
    QVERIFY(splash->centredOnDesktop());

    QVERIFY(lex::SplashShown);
    // The cast gives both sides the same pointer type, as the global is compared as the interface
    // and not as the window class.
    QCOMPARE(lex::Splash, static_cast<lex::SplashView*>(splash.get()));
    QCOMPARE(splash->lblNotice->text().toStdString(), std::string(lex::NoticeText));
    QCOMPARE(splash->lblNotice->alignment(), Qt::AlignRight | Qt::AlignBottom);
    QCOMPARE(splash->Progress1->text(), QStringLiteral("........."));
    QCOMPARE(splash->Progress2->text(), QStringLiteral("...."));
    QCOMPARE(splash->ProgressBar1->minimum(), 0);
    // init() left ProgressMax at 0, and the bar then falls back to this maximum.
    QCOMPARE(splash->ProgressBar1->maximum(), 12000);
    QCOMPARE(splash->ProgressBar1->value(), 0);
    QCOMPARE(splash->Label1->text(), QStringLiteral("Lexlista List Words"));

    // The logo is a picture, not a blank.
    const QImage logo = splash->Logo->pixmap().toImage();
    QCOMPARE(logo.size(), QSize(253, 224));
    // Every fourth pixel in both directions is sampled, 64 by 56 points. More than 50 different
    // colours among them rule out a plain or nearly plain area.
    QSet<QRgb> colours;
    for (int y = 0; y < logo.height(); y += 4)
        for (int x = 0; x < logo.width(); x += 4)
            colours.insert(logo.pixel(x, y));
    QVERIFY(colours.size() > 50);
}

void SplashTest::barTakesTheLoadsBoundsWhenSet() {
    // Set before the window is constructed, because the constructor is what reads the bounds.
    lex::ProgressMin = 0;
    lex::ProgressMax = 2417;
    TfrmSplash splash;
    QCOMPARE(splash.ProgressBar1->maximum(), 2417);
}

void SplashTest::loadProgressShows() {
    TfrmSplash splash;
    lex::SplashView& view = splash;

    const QString thai =
        QString::fromUtf8("\u0e01\u0e33\u0e25\u0e31\u0e07\u0e42\u0e2b\u0e25\u0e14 Thai");
    view.SetProgress1Font("Loma", 222);
    // The text travels as bytes encoded with the same number the font call received, which lets
    // the label turn them back into the Thai string. This label changes at once, without Flush.
    view.SetProgress1(lex::EncodeText(thai, 222));
    QCOMPARE(splash.Progress1->text(), thai);
    QCOMPARE(splash.Progress1->font().family(), QStringLiteral("Loma"));
    QCOMPARE(splash.Progress1->font().pixelSize(), 12);

    const QString russian = QString::fromUtf8("\u0420\u0443\u0441\u0441\u043a\u0438\u0439");
    view.SetProgress2Font("DejaVu Sans", 204);
    view.SetProgress2(lex::EncodeText(russian, 204));
    // The per-line counter reaches the label when the window may paint.
    QVERIFY(splash.Progress2->text() != russian);
    view.Flush();
    QCOMPARE(splash.Progress2->text(), russian);

    view.SetLabel1("Lexlistaennl List Words");
    QCOMPARE(splash.Label1->text(), QStringLiteral("Lexlistaennl List Words"));

    struct Step {
        int max, pos, shownMax, shownValue;
    } steps[] = {
        {100, 5, 100, 5},     // a position in the bounds
        {100, 150, 100, 100}, // beyond the maximum the bar stands full
        {0, 3, 1, 0},         // an empty range shows an empty bar, not a busy one
        {16000, 16000, 16000, 16000},
    };
    // The steps share one window, so each starts from the bounds the step before left. The window
    // keeps the numbers it was given while the bar shows adjusted ones: for maximum 100 and
    // position 150, barPos() stays 150 and the bar stands at 100. A maximum of 0 becomes 1 on the
    // bar because Qt shows a busy indicator when both bounds are 0.
    for (const Step& s : steps) {
        view.SetBarMax(s.max);
        view.SetBarPos(s.pos);
        view.Flush();
        QCOMPARE(splash.barMax(), s.max);
        QCOMPARE(splash.barPos(), s.pos);
        QCOMPARE(splash.ProgressBar1->maximum(), s.shownMax);
        QCOMPARE(splash.ProgressBar1->value(), s.shownValue);
    }
}

void SplashTest::loadCounterIsWrittenWhenTheWindowPaints() {
    lex::ProgressMax = 16000;
    TfrmSplash splash;
    lex::SplashView& view = splash;
    // Many calls without a repaint must leave the label as it was; a single Flush then writes just
    // the newest count.
    for (int n = 1; n <= 2417; ++n)
        view.SetLoadProgress(n, 16000);
    QCOMPARE(splash.Progress2->text(), QStringLiteral("...."));
    view.Flush();
    QCOMPARE(splash.Progress2->text(), QStringLiteral("2417/16000"));
    QCOMPARE(splash.ProgressBar1->value(), 2417);

    // The last of a text and the counter is what shows.
    view.SetLoadProgress(2418, 16000);
    view.SetProgress2("1,5");
    view.Flush();
    QCOMPARE(splash.Progress2->text(), QStringLiteral("1,5"));
    // The same contest in the opposite order: now the counter comes last and replaces the waiting
    // text.
    view.SetProgress2("1,6");
    view.SetLoadProgress(2419, 16000);
    view.Flush();
    QCOMPARE(splash.Progress2->text(), QStringLiteral("2419/16000"));
}

void SplashTest::goneSplashTakesNoMoreProgress() {
    // Made on the heap so that the test decides when the destructor runs.
    auto* splash = new TfrmSplash;
    lex::frmSplash = splash;
    QVERIFY(lex::SplashShown);
    delete splash;
    // All three globals must be cleared on destruction, or later progress calls would go through a
    // pointer to a deleted window.
    QCOMPARE(lex::Splash, nullptr);
    QVERIFY(!lex::SplashShown);
    QCOMPARE(lex::frmSplash, nullptr);
}

QTEST_MAIN(SplashTest)
#include "splash_test.moc"
