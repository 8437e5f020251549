// The frameless window with its own frame: sizes, placement, outline, title-bar painting
// and the move and size hooks.
#include <QApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include "form.h"
#include "rounded_region.h"

using lex::Form;
using lex::FormBorder;

namespace {

// A form that records its hooks and paints one text of its own on every frame paint.
class ProbeForm : public Form {
  public:
    int sizeMoves = 0;
    int activations = 0;
    QString hookText;

    void hookDraw(const QString& text) { hookText = text; }

  protected:
    // An empty hookText paints nothing, so a test can switch the hook's text off again between two
    // paints.
    void nonClientPaint() override {
        if (!hookText.isEmpty()) drawTitleText({20, 2}, font(), Qt::white, hookText);
    }
    // Counts calls whatever the new state is, so a test can tell calls of the hook from real
    // changes of state.
    void activationChanged(bool) override { ++activations; }
    void enteredSizeMove() override { ++sizeMoves; }
};

// Delivers the event straight to the widget, before returning and without the window system. As in
// Qt's own events, a move has no causing button and lists the held ones in buttons; a release
// passes NoButton there. The global point is worked out from where the window is at the time of
// the call, so the same pos means another global point once the window has moved.
void SendMouse(QWidget* w, QEvent::Type type, QPoint pos, Qt::MouseButtons buttons) {
    QMouseEvent e(type, QPointF(pos), QPointF(w->mapToGlobal(pos)),
                  type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons,
                  Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// QRect's right() and bottom() are the last pixels inside, hence <=. The limit of 240 counts white
// text but not yellow, whose qGray is (255 * 11 + 255 * 16) / 32 = 215.
int WhitePixels(const QImage& image, const QRect& area) {
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qGray(image.pixel(x, y)) >= 240) ++n;
    return n;
}

} // namespace

class FormTest : public QObject {
    Q_OBJECT
  private slots:
    void clientSizeGivesOuterBounds_data();
    void clientSizeGivesOuterBounds();
    void centredOnDesktopAtFirstShowOnly();
    void boundsThatHideTheTitleBarFallBackToTheDesign_data();
    void boundsThatHideTheTitleBarFallBackToTheDesign();
    void roundedOutlineKeepsItsFirstSize();
    void roundedRegionCutsTheCorners();
    void roundedEdgeDrawnAllRound();
    void titleBarAndBorderPressesEnterSizeMove_data();
    void titleBarAndBorderPressesEnterSizeMove();
    void titleDragMovesWithoutWindowSystemHelp();
    void captionButtonsMinimiseAndClose();
    void titleTextsPaintOnTheFrame();
    void activationChangeRunsTheHook();
};

// The outer size is the client size plus, on both sides, the border width and one pixel of frame
// line if there is a frame. A framed window adds the title bar's height once. With border 5, a
// single frame takes 6 on each side, so 839 becomes 851; without a frame 281 becomes 291.
void FormTest::clientSizeGivesOuterBounds_data() {
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("borderWidth");
    QTest::addColumn<QSize>("clientSize");
    QTest::addColumn<QSize>("outer");
    QTest::addColumn<QPoint>("clientAt");
    QTest::newRow("no frame, border 5")
        << int(FormBorder::None) << 5 << QSize(281, 323) << QSize(291, 333) << QPoint(5, 5);
    QTest::newRow("single frame, border 5")
        << int(FormBorder::Single) << 5 << QSize(839, 529)
        << QSize(839 + 12, 529 + 12 + Form::TitleBarHeight) << QPoint(6, 6 + Form::TitleBarHeight);
    QTest::newRow("sizeable, no border")
        << int(FormBorder::Sizeable) << 0 << QSize(200, 100)
        << QSize(202, 102 + Form::TitleBarHeight) << QPoint(1, 1 + Form::TitleBarHeight);
}

void FormTest::clientSizeGivesOuterBounds() {
    QFETCH(int, style);
    QFETCH(int, borderWidth);
    QFETCH(QSize, clientSize);
    QFETCH(QSize, outer);
    QFETCH(QPoint, clientAt);
    Form f;
    f.setBorderStyle(FormBorder(style));
    f.setBorderWidth(borderWidth);
    f.setClientSize(clientSize.width(), clientSize.height());
    QCOMPARE(QSize(f.Width(), f.Height()), outer);
    QCOMPARE(f.client()->geometry(), QRect(clientAt, clientSize));
    QCOMPARE(QSize(f.clientWidth(), f.clientHeight()), clientSize);

    // The frame parts have a fixed size, so the client area takes the whole growth of 50 by 20 and
    // keeps its origin.
    f.SetBounds(30, 40, outer.width() + 50, outer.height() + 20);
    QCOMPARE(QRect(f.Left(), f.Top(), f.Width(), f.Height()),
             QRect(30, 40, outer.width() + 50, outer.height() + 20));
    QCOMPARE(f.client()->geometry(), QRect(clientAt, clientSize + QSize(50, 20)));
}

void FormTest::centredOnDesktopAtFirstShowOnly() {
    const QRect desk = QGuiApplication::primaryScreen()->geometry();
    Form centred;
    centred.setCentredOnDesktop(true);
    centred.setClientSize(300, 200);
    centred.SetBounds(5, 7, 320, 250); // bounds applied before the first showing
    centred.show();
    // The size from SetBounds counts, the place does not. On a desktop of 1920 by 1080 at the
    // origin, 320 by 250 lands at (800, 415), not at (5, 7).
    QCOMPARE(centred.pos(),
             QPoint(desk.x() + (desk.width() - 320) / 2, desk.y() + (desk.height() - 250) / 2));
    centred.hide();
    // Centring belongs to the first showing: a place set while the window is hidden must survive
    // the second show.
    centred.SetLeft(11);
    centred.show();
    QCOMPARE(centred.Left(), 11);

    Form placed;
    placed.SetBounds(13, 17, 200, 100);
    placed.show();
    QCOMPARE(placed.pos(), QPoint(13, 17));
}

// The rows try both sides of the limits. A width of one and a half desktops is kept, while a
// height one pixel above two desktops is not. For a centred window the given place never matters,
// so only its size can be refused; a placed one can fail by its place too.
void FormTest::boundsThatHideTheTitleBarFallBackToTheDesign_data() {
    const QRect desk = QGuiApplication::primaryScreen()->geometry();
    const int dw = desk.width(), dh = desk.height();
    QTest::addColumn<bool>("centred");
    QTest::addColumn<QRect>("given"); // bounds applied before the first showing
    QTest::addColumn<bool>("kept");   // the size holds (and, placed, the place)
    // Every window here is designed with a client area of 300 by 200.
    const QRect place(40, 30, 320, 250);
    QTest::newRow("centred, usable size") << true << place << true;
    QTest::newRow("centred, larger than the desktop")
        << true << QRect(0, 0, dw * 3 / 2, dh + 50) << true;
    QTest::newRow("centred, negative width") << true << QRect(40, 30, -20, 250) << false;
    QTest::newRow("centred, negative height") << true << QRect(40, 30, 320, -1) << false;
    QTest::newRow("centred, no size") << true << QRect(40, 30, 0, 0) << false;
    QTest::newRow("centred, too small for its title bar")
        << true << QRect(40, 30, 60, 250) << false;
    QTest::newRow("centred, too low for its title bar") << true << QRect(40, 30, 320, 12) << false;
    QTest::newRow("centred, far wider than the desktop")
        << true << QRect(0, 0, 100000, 250) << false;
    QTest::newRow("centred, far higher than the desktop")
        << true << QRect(0, 0, 320, 2 * dh + 1) << false;
    QTest::newRow("centred, place off screen (overridden)")
        << true << QRect(-30000, 90000, 320, 250) << true;
    QTest::newRow("placed, on screen") << false << place << true;
    // Columns desk.right() - 60 to desk.right() are visible, 61 pixels of the window's left end,
    // enough of the caption to take hold of.
    QTest::newRow("placed, partly off the right edge")
        << false << QRect(desk.right() - 60, 30, 320, 250) << true;
    QTest::newRow("placed, far off to the left") << false << QRect(-5000, 30, 320, 250) << false;
    QTest::newRow("placed, below the desktop") << false << QRect(40, dh + 10, 320, 250) << false;
    QTest::newRow("placed, title bar above the desktop")
        << false << QRect(40, desk.top() - 15, 320, 250) << false;
    // The last 50 columns of the window are on the desktop. They hold the caption buttons, which
    // cannot be used for dragging, so the place is refused although part of the title bar shows.
    QTest::newRow("placed, only the buttons on the desktop")
        << false << QRect(desk.left() - 320 + 50, 30, 320, 250) << false;
    QTest::newRow("placed, negative width") << false << QRect(40, 30, -3, 250) << false;
}

void FormTest::boundsThatHideTheTitleBarFallBackToTheDesign() {
    QFETCH(bool, centred);
    QFETCH(QRect, given);
    QFETCH(bool, kept);
    const QRect desk = QGuiApplication::primaryScreen()->geometry();
    Form f;
    f.setCentredOnDesktop(centred);
    f.setClientSize(300, 200);
    // Must be read before the setters below change the size; it is what a refused size falls back
    // to.
    const QSize designed = f.size();
    QCOMPARE(f.designedSize(), designed);
    // The four values are set one at a time, so the form passes through mixed bounds before the
    // last one arrives. The outcome is checked only after show.
    f.SetLeft(given.left());
    f.SetTop(given.top());
    f.SetWidth(given.width());
    f.SetHeight(given.height());
    f.show();
    const QSize size = kept ? given.size() : designed;
    QCOMPARE(f.size(), size);
    // The frame takes designed minus 300 by 200 whatever the window's size, so the rest must be
    // client area.
    QCOMPARE(QSize(f.clientWidth(), f.clientHeight()), size - designed + QSize(300, 200));
    // Only a kept, placed window stays where it was put; a refused one is centred like the rest. A
    // height of dh + 50 would give an offset of -25, which max turns into 0, so the title bar
    // stays in view.
    if (kept && !centred) {
        QCOMPARE(f.pos(), given.topLeft());
    } else {
        // Centred on the desktop, its top left corner never outside it.
        QCOMPARE(f.pos(), QPoint(desk.x() + std::max(0, (desk.width() - size.width()) / 2),
                                 desk.y() + std::max(0, (desk.height() - size.height()) / 2)));
    }
    // Either way the caption part of the title bar can be taken with the mouse.
    const QRect title = f.titleBarRect();
    // The title bar from its left end up to the pixel before the minimise button. Its rectangles
    // are in window coordinates, so it is moved by the window's position before it is cut with the
    // desktop.
    const QRect grab =
        QRect(title.topLeft(), QPoint(f.minimizeButtonRect().left() - 1, title.bottom()))
            .translated(f.pos());
    QVERIFY((desk & grab).width() >= Form::ReachableTitleWidth);
    QVERIFY((desk & grab).height() >= Form::ReachableTitleHeight);
}

void FormTest::roundedOutlineKeepsItsFirstSize() {
    Form f;
    f.setClientSize(200, 100);
    const QSize first = f.size();
    // The outline is taken from the size at this call. After growing to 500 by 400 the mask still
    // has the first size, so the added area is not shown.
    f.setRoundedOutline(15, 15);
    QCOMPARE(f.mask(), lex::RoundedRectRegion(first.width(), first.height(), 15, 15));
    f.SetBounds(0, 0, 500, 400);
    QCOMPARE(f.mask().boundingRect(), QRect(QPoint(0, 0), first));
}

void FormTest::roundedRegionCutsTheCorners() {
    const int w = 100, h = 60;
    const QRegion r = lex::RoundedRectRegion(w, h, 15, 15);
    QCOMPARE(r.boundingRect(), QRect(0, 0, w, h));
    // With a corner ellipse of 15 by 15 the radius is 7.5. The centre of pixel (1,1) lies 6 away
    // from the corner's centre in both directions, about 8.5 in all, so it is cut off. For (4,4)
    // the distance is about 4.2, so it stays.
    for (QPoint out : {QPoint(0, 0), QPoint(1, 1), QPoint(w - 1, 0), QPoint(0, h - 1),
                       QPoint(w - 1, h - 1), QPoint(w - 2, h - 2)})
        QVERIFY2(!r.contains(out), qPrintable(QStringLiteral("%1,%2").arg(out.x()).arg(out.y())));
    for (QPoint in : {QPoint(4, 4), QPoint(w / 2, 0), QPoint(0, h / 2), QPoint(w - 1, h / 2),
                      QPoint(w / 2, h - 1), QPoint(w - 5, h - 5)})
        QVERIFY2(r.contains(in), qPrintable(QStringLiteral("%1,%2").arg(in.x()).arg(in.y())));
    // A bigger ellipse cuts deeper.
    const QRegion splash = lex::RoundedRectRegion(291, 333, 60, 60);
    // 60 is the whole ellipse, so the radius is 30. Pixel (8,8) has its centre 21.5 away in both
    // directions, about 30.4 in all, just outside. At x = 30 the curve has reached the straight
    // top edge, so (30,2) is inside.
    QVERIFY(!splash.contains(QPoint(8, 8)));
    QVERIFY(splash.contains(QPoint(30, 2)));
}

void FormTest::roundedEdgeDrawnAllRound() {
    // No border width beside the frame: the bottom corners reach into the client area.
    Form f;
    f.setBorderStyle(FormBorder::Single);
    f.setClientSize(200, 100);
    f.setColor(QColor(200, 200, 200));
    f.setRoundedOutline(15, 15);
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    const QImage shot = f.grab().toImage();
    const QRegion outline = lex::RoundedRectRegion(f.width(), f.height(), 15, 15);
    // A pixel stays in inner only if its four direct neighbours are in the outline as well. Taking
    // inner from the outline leaves a ring one pixel wide that follows the corners.
    QRegion inner = outline;
    for (QPoint step : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)})
        inner &= outline.translated(step);
    // The middle of the bottom edge, far from the corners, gives the reference colour. It must
    // differ from the window's own colour, or the comparison along the ring would also pass with
    // no edge drawn.
    const QColor edge = shot.pixelColor(f.width() / 2, f.height() - 1);
    QVERIFY(edge != f.color());
    int checked = 0;
    // Every pixel of the edge ring has the edge's colour, the corners included.
    for (const QRect& r : outline - inner)
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) {
                if (y < Form::TitleBarHeight) continue; // the title bar's corners
                QVERIFY2(shot.pixelColor(x, y) == edge,
                         qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
                ++checked;
            }
    // Guards against a loop that checked next to nothing. The two straight sides below the title
    // bar give fewer pixels than this, so the bottom edge must have been visited as well.
    QVERIFY(checked > 2 * f.height());
    // Just inside the edge at a bottom corner: the window's colour.
    QCOMPARE(shot.pixelColor(6, f.height() - 3), f.color());
    // The client area is whole away from the corners.
    QCOMPARE(f.client()->mask().boundingRect(), QRect(QPoint(0, 0), f.client()->size()));
}

// expected is the number of enteredSizeMove calls after one press and release. The same point on
// the left border counts for a sizeable window and not for a fixed one, and without a frame there
// is no title bar to press.
void FormTest::titleBarAndBorderPressesEnterSizeMove_data() {
    QTest::addColumn<int>("style");
    QTest::addColumn<QString>("where");
    QTest::addColumn<int>("expected");
    QTest::newRow("title bar") << int(FormBorder::Single) << "title" << 1;
    QTest::newRow("close button") << int(FormBorder::Single) << "close" << 0;
    QTest::newRow("minimise button") << int(FormBorder::Single) << "minimise" << 0;
    QTest::newRow("fixed border") << int(FormBorder::Single) << "left border" << 0;
    QTest::newRow("sizing border, left") << int(FormBorder::Sizeable) << "left border" << 1;
    QTest::newRow("sizing border, corner") << int(FormBorder::Sizeable) << "corner" << 1;
    QTest::newRow("no frame") << int(FormBorder::None) << "title" << 0;
}

void FormTest::titleBarAndBorderPressesEnterSizeMove() {
    QFETCH(int, style);
    QFETCH(QString, where);
    QFETCH(int, expected);
    ProbeForm f;
    f.setBorderStyle(FormBorder(style));
    f.setBorderWidth(4);
    f.setClientSize(300, 200);
    f.show();
    QPoint at;
    if (where == "title") at = QPoint(60, 10);
    if (where == "close") at = f.closeButtonRect().center();
    if (where == "minimise") at = f.minimizeButtonRect().center();
    // The frame line and the border of 4 take the first five columns, so x = 1 is on the border.
    // Half the height keeps it away from the title bar and the corners.
    if (where == "left border") at = QPoint(1, f.height() / 2);
    if (where == "corner") at = QPoint(f.width() - 1, f.height() - 1);
    const QPoint before = f.pos();
    QTest::mousePress(&f, Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseRelease(&f, Qt::LeftButton, Qt::NoModifier, at);
    QCOMPARE(f.sizeMoves, expected);
    QCOMPARE(f.pos(), before); // dropped where it was picked up
}

void FormTest::titleDragMovesWithoutWindowSystemHelp() {
    ProbeForm f;
    f.setBorderStyle(FormBorder::Sizeable);
    f.setClientSize(300, 200);
    f.SetBounds(50, 60, f.width(), f.height());
    f.show();
    const QSize size = f.size();
    // The window is at (50,60), so the press is at (130,70) on the desktop and the move at
    // (160,85). The difference of (30,15) puts the window at (80,75).
    SendMouse(&f, QEvent::MouseButtonPress, QPoint(80, 10), Qt::LeftButton);
    SendMouse(&f, QEvent::MouseMove, QPoint(110, 25), Qt::LeftButton);
    // The window has moved by now, so this local point is (190,100) on the desktop. The release
    // must only end the drag; taken as another move it would shift the window again.
    SendMouse(&f, QEvent::MouseButtonRelease, QPoint(110, 25), Qt::NoButton);
    QCOMPARE(f.pos(), QPoint(80, 75));
    QCOMPARE(f.size(), size);

    // Dragging the bottom right corner sizes the window.
    const QPoint corner(f.width() - 1, f.height() - 1);
    // Sizing from this corner leaves the top left one where it is, so the local points stay valid
    // during the drag and the size grows by exactly 40 by 30.
    SendMouse(&f, QEvent::MouseButtonPress, corner, Qt::LeftButton);
    SendMouse(&f, QEvent::MouseMove, corner + QPoint(40, 30), Qt::LeftButton);
    SendMouse(&f, QEvent::MouseButtonRelease, corner + QPoint(40, 30), Qt::NoButton);
    QCOMPARE(f.geometry(), QRect(QPoint(80, 75), size + QSize(40, 30)));
    // One call for the title drag and one for the sizing; the moves in between add none.
    QCOMPARE(f.sizeMoves, 2);
}

void FormTest::captionButtonsMinimiseAndClose() {
    Form f;
    f.setClientSize(300, 200);
    f.show();
    QTest::mouseClick(&f, Qt::LeftButton, Qt::NoModifier, f.minimizeButtonRect().center());
    QVERIFY(f.isMinimized());
    // Back to a normal window, so that the visibility checks below tell only about the close
    // button.
    f.showNormal();
    // A press on the button released elsewhere does nothing.
    QTest::mousePress(&f, Qt::LeftButton, Qt::NoModifier, f.closeButtonRect().center());
    QTest::mouseRelease(&f, Qt::LeftButton, Qt::NoModifier, QPoint(60, 10));
    QVERIFY(f.isVisible());
    QTest::mouseClick(&f, Qt::LeftButton, Qt::NoModifier, f.closeButtonRect().center());
    QVERIFY(!f.isVisible());
}

void FormTest::titleTextsPaintOnTheFrame() {
    ProbeForm f;
    f.setColor(QColor(0x20, 0x20, 0x20));
    f.setClientSize(300, 100);
    f.setSystemCaption(QString());
    QCOMPARE(f.windowTitle(), QString());
    // The form has not been shown, so this text is dropped and not saved for the first paint, as
    // the empty list after grab proves.
    f.drawTitleText({20, 2}, f.font(), Qt::white, QStringLiteral("Hidden")); // not shown
    f.show();
    f.grab();
    QVERIFY(f.titleTextsPainted().empty());

    // Painted by the hook on every paint of the frame.
    f.hookDraw(QStringLiteral("Hook"));
    QImage shot = f.grab().toImage();
    // The list holds the texts of the latest paint only; it does not grow from one grab to the
    // next.
    QCOMPARE(f.titleTextsPainted().size(), size_t(1));
    QCOMPARE(f.titleTextsPainted()[0].text, QStringLiteral("Hook"));
    QCOMPARE(f.titleTextsPainted()[0].pos, QPoint(20, 2));
    // The form's colour is dark, so white pixels here can only come from the text. This shows that
    // it was drawn and not merely recorded.
    QVERIFY(WhitePixels(shot, QRect(20, 2, 40, 14)) > 10);

    // Drawn outside a paint: shown by the next paint, covered by the one after it.
    f.hookDraw(QString());
    // Placed at x = 80, beyond the area counted below, and in yellow, which WhitePixels does not
    // count. The zero there therefore shows that the hook's text is gone.
    f.drawTitleText({80, 3}, f.font(), Qt::yellow, QStringLiteral("Once"));
    shot = f.grab().toImage();
    QCOMPARE(f.titleTextsPainted().size(), size_t(1));
    QCOMPARE(f.titleTextsPainted()[0].text, QStringLiteral("Once"));
    QVERIFY(WhitePixels(shot, QRect(20, 2, 40, 14)) == 0);
    // Taken before the grab to show that a single grab paints the title bar exactly once.
    const int paints = f.titlePaintCount();
    f.grab();
    QVERIFY(f.titleTextsPainted().empty());
    QCOMPARE(f.titlePaintCount(), paints + 1);

    // The caption is the window-manager title too.
    f.setSystemCaption(QStringLiteral("Lexlista"));
    QCOMPARE(f.windowTitle(), QStringLiteral("Lexlista"));
    QCOMPARE(f.systemCaption(), QStringLiteral("Lexlista"));
}

void FormTest::activationChangeRunsTheHook() {
    ProbeForm f;
    f.setClientSize(100, 50);
    QSignalSpy activated(&f, &Form::activated);
    f.show();
    QEvent change(QEvent::ActivationChange);
    // The hook runs for every such event, while the activated signal needs a real change to
    // active. Sent before the event loop has run, this gives one hook call and no signal.
    QApplication::sendEvent(&f, &change); // no change of state: still inactive
    QCOMPARE(f.activations, 1);
    QCOMPARE(activated.count(), 0);
    f.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f));
    // The event sent by hand plus the real activation make two hook calls, but only the real one
    // emits the signal.
    QCOMPARE(f.activations, 2);
    QCOMPARE(activated.count(), 1);
}

// Widgets need a QApplication, which this macro creates before it runs the tests.
QTEST_MAIN(FormTest)
#include "form_test.moc"
