// The splash window and framed windows as a real X server shows them: each is shown on a
// plain backdrop, photographed from the screen into artifacts/*.png and checked for a real
// picture with its rounded corners cut out.
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSet>
#include <QTest>

#include "chrome_form.h"
#include "code_page.h"
#include "host.h"
#include "identity.h"
#include "splash.h"
#include "ui_texts.h"

namespace {

const QColor kBackdrop(0x5d, 0x6d, 0x7e);
// Photograph adds this border on all four sides and At adds it to its coordinates, so both must
// use the same constant.
constexpr int kMargin = 12;

// The picture of a window and the backdrop around it, as the screen shows it.
QImage Photograph(QWidget& w, const QString& file) {
    // Paint now and flush to the server; the server answers the grab after drawing it.
    QCoreApplication::processEvents();
    w.repaint();
    // The picture is 24 pixels wider and higher than the window, and the window's top left corner
    // lies at (12, 12) in it.
    const QRect area = w.frameGeometry().adjusted(-kMargin, -kMargin, kMargin, kMargin);
    // Window id 0 grabs the screen itself, so the backdrop shows through cut corners. Rendering
    // the widget alone would not prove that the server applied the mask.
    const QImage shot = QGuiApplication::primaryScreen()
                            ->grabWindow(0, area.x(), area.y(), area.width(), area.height())
                            .toImage();
    // QImage::save does not create folders, so the folder must exist first.
    QDir().mkpath(QStringLiteral(LEX_ARTIFACT_DIR));
    shot.save(QStringLiteral(LEX_ARTIFACT_DIR "/") + file);
    return shot;
}

// Only every second pixel of every second row is read, so the result is a lower bound on the
// colours in the picture. The callers compare it with a threshold, not an exact count.
int Colours(const QImage& image) {
    QSet<QRgb> seen;
    for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width(); x += 2)
            seen.insert(image.pixel(x, y));
    return seen.size();
}

// Takes window coordinates: At(shot, 0, 0) reads pixel (12, 12) of the picture.
QColor At(const QImage& shot, int x, int y) {
    return shot.pixelColor(x + kMargin, y + kMargin);
}

// No font files are loaded in these tests, so the tables are filled directly. Language 6 gets its
// own font and character set, which paintedTitle depends on.
void SetLanguageFonts() {
    for (int L = 1; L <= lex::NumLangs; ++L) {
        lex::FontName[L] = "DejaVu Sans";
        lex::FontCharset[L] = 0;
    }
    lex::FontName[6] = "Loma";
    lex::FontCharset[6] = 222;
}

// A window like the programs' own: a frame, a title and a few controls.
class SampleWindow : public lex::ChromeForm {
  public:
    SampleWindow() {
        setBorderStyle(lex::FormBorder::Single);
        setBorderWidth(5);
        setClientSize(420, 180);
        setCentredOnDesktop(true);
        // RoundedOutline is given no size, so the border and client size are set before it.
        RoundedOutline();
        // The controls are created as children of client(), which places them inside the border
        // and deletes them with the window.
        auto* label = new QLabel(QStringLiteral("Start letters:"), client());
        label->setGeometry(10, 12, 100, 20);
        auto* edit = new QLineEdit(QStringLiteral("vocab"), client());
        edit->setGeometry(112, 10, 145, 24);
        auto* button = new QPushButton(QStringLiteral("Search"), client());
        button->setGeometry(112, 44, 105, 29);
        auto* type = new QComboBox(client());
        // framedWindow finds the combo by this name.
        type->setObjectName(QStringLiteral("cbType"));
        type->setGeometry(290, 10, 120, 24);
        type->addItems({QString(), QStringLiteral("noun"), QStringLiteral("verb"),
                        QStringLiteral("adjective")});
        // Item 0 is empty, so index 1 is "noun" and the closed combo has a text to draw.
        type->setCurrentIndex(1);
        OwnerDrawCombo(type);
        auto* notice = new QLabel(QStringLiteral("(c) Lexmoria"), client());
        notice->setGeometry(300, 160, 110, 16);
        notice->setStyleSheet(QStringLiteral("color: red; font-weight: bold"));
    }
};

} // namespace

// The backdrop is a member so that it stays on screen for the whole run. Each test shows its own
// window above it, and a corner counts as cut out when its pixel has exactly the backdrop's
// colour.
class ScreensX11 : public QObject {
    Q_OBJECT
    QWidget backdrop_;

  private slots:
    void initTestCase() {
        // A skip in initTestCase skips the test functions too, so no picture is compared on a
        // platform without an X screen to grab.
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs the X11 platform (run under xvfb-run with QT_QPA_PLATFORM=xcb)");
        SetLanguageFonts();
        backdrop_.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
        backdrop_.setGeometry(QGuiApplication::primaryScreen()->geometry());
        QPalette pal;
        pal.setColor(QPalette::Window, kBackdrop);
        backdrop_.setPalette(pal);
        backdrop_.setAutoFillBackground(true);
        backdrop_.show();
        // The backdrop must be on screen before a test window opens, or the corners would show
        // whatever lay behind.
        QVERIFY(QTest::qWaitForWindowExposed(&backdrop_));
    }

    void splash() {
        lex::ApplicationTitle = "Lexlista List Words";
        lex::TfrmSplash splash;
        splash.show();
        QVERIFY(QTest::qWaitForWindowExposed(&splash));
        splash.SetProgress1Font("DejaVu Sans", 0);
        splash.SetProgress1("Loading English Dictionary.....");
        splash.SetProgress2("6150/12000");
        splash.SetBarMax(12000);
        // 6150 of 12000 is about 51 percent, so the picture holds both the filled and the empty
        // part of the bar.
        splash.SetBarPos(6150);
        // The counter and the bar reach their widgets only with Flush, so it has to come before
        // the picture.
        splash.Flush();
        splash.repaint();
        const QImage shot = Photograph(splash, QStringLiteral("splash.png"));
        QVERIFY(Colours(shot) > 100);
        // The corners are cut away down to the backdrop; the middle is the window's.
        QCOMPARE(At(shot, 2, 2), kBackdrop);
        // The last pixel is at width - 1, so this point lies two pixels in from the far edges, the
        // mirror of (2, 2).
        QCOMPARE(At(shot, splash.width() - 3, splash.height() - 3), kBackdrop);
        QCOMPARE(At(shot, 3, splash.height() / 2), splash.color());
    }

    void framedWindow() {
        lex::UiLang = 1;
        SampleWindow w;
        w.CaptionText = "Lexlistaennl List Words English-Dutch";
        w.ApplyTitle();
        w.show();
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const QImage shot = Photograph(w, QStringLiteral("form.png"));
        QVERIFY(Colours(shot) > 30);
        QCOMPARE(At(shot, 0, 0), kBackdrop);
        // The point is left of the minimize button and near the top edge, clear of the button.
        // Comparing blue with red leaves the exact shade of the bar free.
        const QColor bar = At(shot, w.minimizeButtonRect().left() - 10, 3);
        QVERIFY(bar.blue() > bar.red() + 40); // the title bar's blue

        // The open list of an owner-drawn combo.
        auto* type = w.findChild<QComboBox*>(QStringLiteral("cbType"));
        type->showPopup();
        // The open list is a top-level window of its own, so it is waited for and photographed by
        // its own geometry, not as part of the form.
        QWidget* popup = type->view()->window();
        QVERIFY(QTest::qWaitForWindowExposed(popup));
        const QImage list = Photograph(*popup, QStringLiteral("combo.png"));
        QVERIFY(Colours(list) > 10);
        type->hidePopup();
    }

    void paintedTitle() {
        lex::UiLang = 6;
        SampleWindow w;
        // CaptionText holds bytes in the interface language's code page, not Unicode, so the
        // caption is encoded for language 6, matching UiLang.
        w.CaptionText = lex::EncodeLang(
            QString::fromUtf8("Lexlistathen \u0e23\u0e32\u0e22\u0e01\u0e32\u0e23\u0e04\u0e33 "
                              "\u0e44\u0e17\u0e22-\u0e2d\u0e31\u0e07\u0e01\u0e24\u0e29"),
            6);
        w.show();
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.ApplyTitle();
        const QImage shot = Photograph(w, QStringLiteral("title.png"));
        // An empty system caption means that the form paints this title itself, so the pixels are
        // the only place left to look for it.
        QCOMPARE(w.systemCaption(), QString());
        int white = 0;
        // The area is 14 rows of 100 pixels in the title bar. Only nearly white pixels count, so
        // the blue ground and the darker edges of smoothed letters do not.
        for (int y = 2; y < 16; ++y)
            for (int x = 20; x < 120; ++x)
                if (qGray(At(shot, x, y).rgb()) >= 235) ++white;
        QVERIFY(white > 10);
    }
};

QTEST_MAIN(ScreensX11)
#include "screens_x11.moc"
