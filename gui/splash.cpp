/*
 * Builds the splash window and shows the load's progress in it. The constructor lays out the
 * controls and ends in FormCreate, which publishes the window as Splash and sets SplashShown.
 * Label1, the text of Progress1, the fonts and the bar's maximum reach the widgets at once, while
 * the Progress2 text and the bar position are held back until Flush. FreeSplash takes the window
 * down, and the destructor withdraws the global pointers.
 */
#include "splash.h"

#include <QApplication>
#include <QPainter>
#include <algorithm>

#include "code_page.h"
#include "dictionary.h"
#include "lang_font.h"
#include "logo.h"
#include "notice.h"

namespace lex {

TfrmSplash* frmSplash = nullptr;

namespace {

constexpr int kClientW = 281;
constexpr int kClientH = 323;
constexpr int kBorderWidth = 5;
constexpr int kLabelH = 16;
constexpr int kProgressRight = 262; // right edge of Progress2, in line with the bar's

const QColor clGreen(0x00, 0x80, 0x00);
const QColor clNavy(0x00, 0x00, 0x80);
const QColor clRed(0xff, 0x00, 0x00);

// A rounded rectangle with no fill whose pen lies inside its bounds; its corners are
// rounded by an ellipse a quarter of the shorter side wide.
class RoundRectShape : public QWidget {
  public:
    RoundRectShape(QWidget* parent, const QColor& pen, int penWidth)
        : QWidget(parent), pen_(pen), penWidth_(penWidth) {
        // Mouse events pass through the outline to whatever lies beneath it.
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setPen(QPen(pen_, penWidth_));
        p.setBrush(Qt::NoBrush);
        // Qt centres a stroke on its path, so the rectangle shrinks by half the pen: a pen of 3
        // insets it by 1.5 and the whole stroke stays inside the widget.
        const double inset = penWidth_ / 2.0;
        const QRectF r = QRectF(rect()).adjusted(inset, inset, -inset, -inset);
        // An ellipse a quarter of the shorter side wide has a radius of an eighth: 281 by 305
        // gives 281 / 8, about 35.1.
        const double radius = std::min(width(), height()) / 8.0;
        p.drawRoundedRect(r, radius, radius);
    }

  private:
    QColor pen_;
    int penWidth_;
};

QLabel* MakeLabel(QWidget* parent, const char* name, QRect place, const QFont& font,
                  const QColor& colour, Qt::Alignment align) {
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(place);
    label->setFont(font);
    label->setAlignment(align);
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, colour);
    label->setPalette(pal);
    return label;
}

} // namespace

TfrmSplash::TfrmSplash(QWidget* parent) : ChromeForm(parent) {
    setObjectName(QStringLiteral("frmSplash"));
    setTitleRule(TitleRule::Never);
    setBorderStyle(FormBorder::None);
    setBorderWidth(kBorderWidth);
    setClientSize(kClientW, kClientH);
    setCentredOnDesktop(true);
    setColor(QApplication::palette().color(QPalette::Button));
    QWidget* c = client();
    const QPalette pal = QApplication::palette();

    Shape1 = new RoundRectShape(c, clGreen, 3);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    Shape1->setGeometry(0, 0, 281, 305);

    Logo = new QLabel(c);
    Logo->setObjectName(QStringLiteral("Logo"));
    Logo->setGeometry(15, 22, 253, 224);
    Logo->setAlignment(Qt::AlignCenter);
    Logo->setScaledContents(true);
    Logo->setPixmap(LogoPicture(Logo->size()));

    QFont notice = NamedFont(QStringLiteral("Courier New"), 12);
    notice.setBold(true);
    notice.setFixedPitch(true);
    notice.setStyleHint(QFont::TypeWriter);
    lblNotice = MakeLabel(c, "lblNotice", QRect(160, 4, 98, 16), notice, clRed,
                          Qt::AlignRight | Qt::AlignBottom);

    const QFont sans = NamedFont(QStringLiteral("MS Sans Serif"), 12);
    Progress1 = MakeLabel(c, "Progress1", QRect(11, 256, kClientW - 11, kLabelH), sans,
                          pal.color(QPalette::WindowText), Qt::AlignLeft | Qt::AlignVCenter);
    // The label spans 112 to 262, and the bar below it ends at 22 + 240 = 262 too. It overlaps
    // Progress1, which runs to the client's right edge, and lies above it because it is created
    // later.
    Progress2 = MakeLabel(c, "Progress2", QRect(kProgressRight - 150, 256, 150, kLabelH), sans,
                          pal.color(QPalette::Highlight), Qt::AlignRight | Qt::AlignVCenter);

    ProgressBar1 = new QProgressBar(c);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setGeometry(22, 275, 240, 16);
    ProgressBar1->setTextVisible(false);

    QFont title = NamedFont(QStringLiteral("Eras Medium ITC"), 12);
    title.setBold(true);
    Label1 = MakeLabel(c, "Label1", QRect(0, kClientH - 15, kClientW, 15), title, clNavy,
                       Qt::AlignHCenter | Qt::AlignVCenter);

    FormCreate();
}

void FreeSplash() {
    // A second call finds the flag cleared and does nothing.
    if (!SplashShown) return;
    SplashShown = false;
    if (frmSplash) {
        frmSplash->hide();
        // The destructor sets frmSplash and Splash to null, so neither is left pointing at the
        // freed window.
        delete frmSplash;
    }
}

TfrmSplash::~TfrmSplash() {
    // Nothing may write into a window that is gone.
    if (Splash == this) {
        Splash = nullptr;
        SplashShown = false;
    }
    if (frmSplash == this) frmSplash = nullptr;
}

void TfrmSplash::FormCreate() {
    RoundedOutline(SplashCorner, SplashCorner);
    lblNotice->setText(QString::fromLatin1(NoticeText.data(), NoticeText.size()));
    // From here on the load can reach the window through Splash, so the controls must exist by
    // now.
    Splash = this;
    SplashShown = true;
    Progress1->setText(QStringLiteral("........."));
    Progress2->setText(QStringLiteral("...."));
    barMin_ = ProgressMin;
    // A maximum of 0 counts as not known yet; the bar then runs to 12000 until SetBarMax gives
    // another.
    barMax_ = ProgressMax == 0 ? DefaultBarMax : ProgressMax;
    barPos_ = 0;
    ShowBar();
    SetLabel1(ApplicationTitle);
}

void TfrmSplash::ShowBar() {
    if (barMax_ > barMin_) {
        ProgressBar1->setRange(barMin_, barMax_);
        // The bar holds a position beyond its bounds at the nearest bound.
        ProgressBar1->setValue(std::clamp(barPos_, barMin_, barMax_));
    } else {
        // An empty range would make the bar show its busy animation: show it empty.
        ProgressBar1->setRange(0, 1);
        ProgressBar1->setValue(0);
    }
}

void TfrmSplash::SetLabel1(const std::string& text) {
    Label1->setText(DecodeText(text, 0));
}

// The character set kept here also decodes later texts of SetProgress1, so the font has to be set
// before the text. A text already shown is not decoded again.
void TfrmSplash::SetProgress1Font(const std::string& fontName, int charset) {
    // The sort sets the font again at every step: only a change costs anything.
    if (fontName == progress1Font_ && charset == progress1Charset_) return;
    progress1Font_ = fontName;
    progress1Charset_ = charset;
    Progress1->setFont(NamedFont(DecodeText(fontName, charset), 12));
}

void TfrmSplash::SetProgress1(const std::string& text) {
    Progress1->setText(DecodeText(text, progress1Charset_));
}

// Works as for Progress1, except that a waiting text is decoded at Flush, with the character set
// that holds then.
void TfrmSplash::SetProgress2Font(const std::string& fontName, int charset) {
    // The sort sets the font again at every step: only a change costs anything.
    if (fontName == progress2Font_ && charset == progress2Charset_) return;
    progress2Font_ = fontName;
    progress2Charset_ = charset;
    Progress2->setFont(NamedFont(DecodeText(fontName, charset), 12));
}

// Shares the Progress2 label with the load counter, so each of the two setters cancels the other's
// waiting text and the last one before Flush wins.
void TfrmSplash::SetProgress2(const std::string& text) {
    pendingProgress2_ = text;
    progress2Pending_ = true;
    loadCountPending_ = false;
}

// Takes effect at once through ShowBar, which also shows a position still waiting for Flush.
void TfrmSplash::SetBarMax(int max) {
    barMax_ = max;
    ShowBar();
}

void TfrmSplash::SetBarPos(int pos) {
    barPos_ = pos;
    barPosPending_ = true;
}

// Calling it with 300 and 12000 makes the next Flush write "300/12000" and move the bar to 300.
// The max goes into the text alone; the bar's own upper bound stays as SetBarMax left it.
void TfrmSplash::SetLoadProgress(int n, int max) {
    loadCount_ = n;
    loadMax_ = max;
    loadCountPending_ = true;
    progress2Pending_ = false;
    SetBarPos(n);
}

// Writes what has gathered since the last call. However many steps came in between, each widget is
// set at most once here.
void TfrmSplash::Flush() {
    if (loadCountPending_) {
        Progress2->setText(QStringLiteral("%1/%2").arg(loadCount_).arg(loadMax_));
        loadCountPending_ = false;
    }
    if (progress2Pending_) {
        Progress2->setText(DecodeText(pendingProgress2_, progress2Charset_));
        progress2Pending_ = false;
    }
    if (barPosPending_) {
        // QProgressBar ignores a value outside its range, so the position is clamped first. With
        // an empty range the bar stays as ShowBar left it, empty.
        if (barMax_ > barMin_) ProgressBar1->setValue(std::clamp(barPos_, barMin_, barMax_));
        barPosPending_ = false;
    }
}

} // namespace lex
