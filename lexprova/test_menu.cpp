#include "test_menu.h"

#include <QApplication>
#include <QCloseEvent>
#include <QPainter>
#include <chrono>
#include <initializer_list>
#include <optional>

#include "activation_watch.h"
#include "application.h"
#include "code_page.h"
#include "colours.h"
#include "dictionary.h"
#include "file_search.h"
#include "form_bounds.h"
#include "form_pos.h"
#include "hint_window.h"
#include "identity.h"
#include "labels.h"
#include "lang_font.h"
#include "languages.h"
#include "notice.h"
#include "pictures.h"
#include "random_below.h"
#include "score_text.h"
#include "sentences.h"
#include "splash.h"
#include "test_state.h"
#include "test_windows.h"
#include "text.h"
#include "text_file.h"
#include "ui_texts.h"
#include "wait_cursor.h"

namespace lex {

TfrmTestMenu* frmTestMenu = nullptr;

namespace {

// Pixel heights of the design's type: the window's texts and the record counts.
constexpr int kTextPx = 11;
constexpr int kRecordsPx = 9;
constexpr int kLabelHeight = 14;
constexpr int kFlagW = 30;
constexpr int kFlagH = 20;
constexpr int kPicture = 32;
// The client area as designed (the window's design size less its frame).
constexpr int kClientW = 745;
constexpr int kClientH = 364;
// Where the anchored controls stand in the design.
constexpr int kScoreTop = 305;
constexpr int kRecordsTop = 331;
constexpr QPoint kImage0{703, 316};
constexpr int kNoticeRight = kClientW - 3;

// The flag of language L centred on a square picture, as the flag pictures are.
QPixmap FlagSquare(int L) {
    QPixmap square(kPicture, kPicture);
    square.fill(Qt::transparent);
    QPainter p(&square);
    const QSize flag(kPicture, kPicture * 2 / 3);
    p.drawPixmap(0, (kPicture - flag.height()) / 2, FlagPicture(L, flag));
    return square;
}

QLabel* MakePicture(QWidget* parent, const QString& name, int left, int top) {
    auto* image = new QLabel(parent);
    image->setObjectName(name);
    image->setGeometry(left, top, kPicture, kPicture);
    return image;
}

QPushButton* MakeButton(QWidget* parent, const char* name, int left, int top, int width) {
    auto* b = new QPushButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setGeometry(left, top, width, 25);
    b->setFont(DesignFont(kTextPx, true));
    return b;
}

// The milliseconds since midnight by the system's UTC clock.
uint32_t MillisecondsSinceMidnightUtc() {
    using namespace std::chrono;
    const auto now = duration_cast<milliseconds>(system_clock::now().time_since_epoch());
    return static_cast<uint32_t>(now.count() % (24LL * 60 * 60 * 1000));
}

} // namespace

TfrmTestMenu::TfrmTestMenu(QWidget* parent) : ChromeForm(parent) {
    setObjectName(QStringLiteral("frmTestMenu"));
    frmTestMenu = this;
    setBorderStyle(FormBorder::Sizeable);
    setBorderWidth(DesignBorderWidth);
    SetBounds(0, 0, DesignWidth, DesignHeight);
    setCentredOnDesktop(true);
    setFont(DesignFont(kTextPx, true));
    CreateControls();
    ConnectHandlers();
    if (!RunGuarded([this] { FormCreate(); })) {
        // A step of the creation failed outside the loads (its error was shown): the window
        // still comes up, with what was made until then.
        FreeSplash();
        if (SavedLang == 0) SaveStartValues();
        TCustHintWindow::Install();
        RunGuarded([this] { BuildForm(); });
        InCreate = false;
    }
}

TfrmTestMenu::~TfrmTestMenu() {
    if (frmTestMenu == this) frmTestMenu = nullptr;
}

void TfrmTestMenu::CreateControls() {
    QWidget* c = client();

    lblLang = MakeLabel(c, "lblLang", 8, 8, kTextPx, true, kLabelHeight);
    btnLang = new QPushButton(c);
    btnLang->setObjectName(QStringLiteral("btnLang"));
    btnLang->setGeometry(80, 0, 41, 35);
    btnLang->setIconSize(QSize(kFlagW, kFlagH));

    for (int n = 1; n <= NumLangs; ++n) {
        auto* b = new QPushButton(c);
        b->setObjectName(QStringLiteral("BitBtn%1").arg(n));
        b->setGeometry(120 + 40 * (n - 1), 0, 41, 25);
        b->setIcon(QIcon(FlagPicture(n, QSize(kFlagW, kFlagH))));
        b->setIconSize(QSize(kFlagW, kFlagH));
        BitBtn[n] = b;
        Image[n] = MakePicture(c, QStringLiteral("Image%1").arg(n), 120 + 40 * (n - 1), 24);
        Image[n]->setPixmap(FlagSquare(n));
    }
    ImageA = MakePicture(c, QStringLiteral("ImageA"), 168, 72);
    ImageB = MakePicture(c, QStringLiteral("ImageB"), 536, 72);

    btnTest12 = MakeButton(c, "btnTest12", 0, 112, 361);
    btnTest21 = MakeButton(c, "btnTest21", 376, 112, 363);
    btnTestSyn1 = MakeButton(c, "btnTestSyn1", 0, 152, 361);
    btnTestSyn2 = MakeButton(c, "btnTestSyn2", 376, 152, 363);
    btnTestAnt1 = MakeButton(c, "btnTestAnt1", 0, 192, 361);
    btnTestAnt2 = MakeButton(c, "btnTestAnt2", 376, 192, 363);
    btnTestSent1 = MakeButton(c, "btnTestSent1", 0, 232, 361);
    btnTestSent2 = MakeButton(c, "btnTestSent2", 376, 232, 363);
    btnTestSet = MakeButton(c, "btnTestSet", 0, 264, 739);
    for (QPushButton* b : {btnTestSent1, btnTestSent2, btnTestSet}) {
        b->setVisible(false);
        b->setEnabled(false);
    }

    Score = MakeLabel(c, "Score", 0, kScoreTop, kTextPx, true, kLabelHeight);
    lblRecords = MakeLabel(c, "lblRecords", 0, kRecordsTop, kRecordsPx, true, kLabelHeight);
    Image0 = MakePicture(c, QStringLiteral("Image0"), kImage0.x(), kImage0.y());
    Image0->setPixmap(TestSheetPicture(QSize(kPicture, kPicture)));
    lblNotice = MakeNoticeLabel(c, 687, 0, kNoticeRight, kLabelHeight);
    // The flag button stands above the label that may run under it.
    btnLang->raise();
}

void TfrmTestMenu::ConnectHandlers() {
    client()->installEventFilter(this);
    new ActivationWatch(this, [this] { RunGuarded([this] { FormActivate(); }); });
    connect(btnLang, &QPushButton::clicked, this, [this] { btnLangClick(); });
    connect(btnTest12, &QPushButton::clicked, this, [this] { btnTest12Click(); });
    connect(btnTest21, &QPushButton::clicked, this, [this] { btnTest21Click(); });
    connect(btnTestSyn1, &QPushButton::clicked, this, [this] { btnTestSyn1Click(); });
    connect(btnTestSyn2, &QPushButton::clicked, this, [this] { btnTestSyn2Click(); });
    connect(btnTestAnt1, &QPushButton::clicked, this, [this] { btnTestAnt1Click(); });
    connect(btnTestAnt2, &QPushButton::clicked, this, [this] { btnTestAnt2Click(); });
    connect(btnTestSent1, &QPushButton::clicked, this, [this] { btnTestSent1Click(); });
    connect(btnTestSent2, &QPushButton::clicked, this, [this] { btnTestSent2Click(); });
    connect(btnTestSet, &QPushButton::clicked, this, [this] { btnTestSetClick(); });
}

// ---------------------------------------------------------------------------------------
// Start-up and shutdown

void TfrmTestMenu::FormCreate() {
    RoundedOutline();
    InCreate = true;
    Moved = false;

    IdentityStep();
    LoadUITexts();
    if (!CheckFonts()) return; // the program ends; only a test host comes back here
    SetCaption(lblNotice, QString::fromLatin1(NoticeText.data(), NoticeText.size()));

    SettingsStep();
    std::optional<WaitCursor> hourglass;
    hourglass.emplace();

    ReadBounds();

    for (int L : {LangA, LangB}) {
        DictFileNames[L] = ExePath + "Lexmoria.D" + TwoDigits(L);
        SentFileNames[L] = ExePath + "Lexmoria.S" + TwoDigits(L);
        SaveAllowed[L] = false;
        NeedsSort[L] = false;
    }
    LoadLanguage(LangA, btnTestSent1);
    LoadLanguage(LangB, btnTestSent2);

    // Whether test sets can be run is decided once per run, by the first entry found.
    const FileSearchResult sets = FindFiles(ExePath, "*.LXT");
    if (sets.found && sets.firstIsFile) {
        btnTestSet->setEnabled(true);
        btnTestSet->setVisible(true);
    }

    // The flags are only stores from which the window copies its pictures.
    for (int n = 1; n <= NumLangs; ++n) {
        BitBtn[n]->setVisible(false);
        BitBtn[n]->setEnabled(false);
        Image[n]->setVisible(false);
        Image[n]->setEnabled(false);
    }

    SetBackground();
    setColor(FormColor);
    SetTextColour(Score, QPalette::WindowText, ScoreColor);
    SetCaption(lblRecords, QString::fromStdString(RecordsText()));

    SeedProgramGenerator(MillisecondsSinceMidnightUtc());

    FreeSplash();
    SaveStartValues();
    TCustHintWindow::Install();
    BuildForm();

    InCreate = false;
    hourglass.reset();
}

void TfrmTestMenu::ReadBounds() {
    // A stored value that is no list of numbers is reported; the designed bounds stay.
    const bool read = RunGuarded([] { ReadFormPos("TestMenu", TestMenuPos); });
    if (!read) TestMenuPos = TFormPos{};
    ApplyFormPos(*this, TestMenuPos);
}

// Loads the dictionary of L and, when its sentence file is a file, its sentences; the
// sentence button comes up when there are any. A file that cannot be read is reported and
// the rest of the start-up goes on.
void TfrmTestMenu::LoadLanguage(int L, QPushButton* sentenceButton) {
    if (!ValidLang(L)) return;
    SentCount[L] = 0;
    RunGuarded([L] { LoadDictionary(L); });
    if (FileExists(SentFileNames[L])) RunGuarded([L] { LoadSentences(L); });
    if (SentCount[L] > 0) {
        sentenceButton->setEnabled(true);
        sentenceButton->setVisible(true);
    }
}

void TfrmTestMenu::FormActivate() {
    BuildForm();
}

void TfrmTestMenu::FormClose() {
    TermAppl();
}

void TfrmTestMenu::TermAppl() {
    if (terminated_) return;
    terminated_ = true;
    // A settings file that cannot be written is reported; the program still ends.
    RunGuarded([this] {
        ShutdownWrite(Moved, Left(), Top(), Width(), Height(), TestMenuPos, "TestMenu");
    });
    QCoreApplication::quit();
}

void TfrmTestMenu::closeEvent(QCloseEvent* event) {
    FormClose();
    event->accept();
}

// ---------------------------------------------------------------------------------------
// The test buttons and the interface-language switch

void TfrmTestMenu::btnTest12Click() {
    SrcLang = LangA;
    TgtLang = LangB;
    ShowTestWindow(TestKind::Word);
}

void TfrmTestMenu::btnTest21Click() {
    SrcLang = LangB;
    TgtLang = LangA;
    ShowTestWindow(TestKind::Word);
}

void TfrmTestMenu::btnTestSyn1Click() {
    SrcLang = LangA;
    ShowTestWindow(TestKind::Synonym);
}

void TfrmTestMenu::btnTestSyn2Click() {
    SrcLang = LangB;
    ShowTestWindow(TestKind::Synonym);
}

void TfrmTestMenu::btnTestAnt1Click() {
    SrcLang = LangA;
    ShowTestWindow(TestKind::Antonym);
}

void TfrmTestMenu::btnTestAnt2Click() {
    SrcLang = LangB;
    ShowTestWindow(TestKind::Antonym);
}

void TfrmTestMenu::btnTestSent1Click() {
    SrcLang = LangA;
    ShowTestWindow(TestKind::Sentence);
}

void TfrmTestMenu::btnTestSent2Click() {
    SrcLang = LangB;
    ShowTestWindow(TestKind::Sentence);
}

void TfrmTestMenu::btnTestSetClick() {
    SrcLang = LangA;
    TgtLang = LangB;
    ShowTestWindow(TestKind::TestSet);
}

void TfrmTestMenu::btnLangClick() {
    UiLang = UiLang == LangA ? LangB : LangA;
    TCustHintWindow::Install();
    BuildForm();
}

// ---------------------------------------------------------------------------------------
// Texts, fonts, flags and colours

void TfrmTestMenu::BuildForm() {
    const int U = UiLang;
    auto uiFont = [U](QWidget* w) {
        const QFont f = LangFont(U, w->font());
        if (f != w->font()) w->setFont(f);
    };

    uiFont(this);
    const int O = U == LangA ? LangB : LangA;
    if (ValidLang(O)) btnLang->setIcon(BitBtn[O]->icon());
    if (ValidLang(LangA)) ImageA->setPixmap(Image[LangA]->pixmap());
    if (ValidLang(LangB)) ImageB->setPixmap(Image[LangB]->pixmap());

    uiFont(btnLang);
    btnLang->setToolTip(UiText(ReplaceAllNoCase(Msg(126), "<lang>", UiLangName(O))));

    CaptionText = ProgName + " " + Msg(7) + " " + Msg(11);
    ApplyTitle();

    SetCaption(lblLang, UiText(Msg(9)));
    uiFont(lblLang);
    FitCaption(lblLang);

    const std::string test = Msg(7) + " - ";
    const struct {
        QPushButton* button;
        std::string caption;
    } captions[] = {
        {btnTest12, test + Msg(10) + " " + UiLangName(LangA) + "=>" + UiLangName(LangB)},
        {btnTest21, test + Msg(10) + " " + UiLangName(LangB) + "=>" + UiLangName(LangA)},
        {btnTestSyn1, test + Msg(63) + " - " + UiLangName(LangA)},
        {btnTestAnt1, test + Msg(66) + " - " + UiLangName(LangA)},
        {btnTestSyn2, test + Msg(63) + " - " + UiLangName(LangB)},
        {btnTestAnt2, test + Msg(66) + " - " + UiLangName(LangB)},
        {btnTestSent1, Msg(50) + " - " + UiLangName(LangA)},
        {btnTestSent2, Msg(50) + " - " + UiLangName(LangB)},
        {btnTestSet, Msg(100)},
    };
    for (const auto& c : captions) {
        c.button->setText(UiText(c.caption));
        uiFont(c.button);
    }

    uiFont(Score);
    SetCaption(Score, UiText(ScoreText()));
}

void TfrmTestMenu::SetBackground() {
    ScoreColor = QColor(0, 128, 0);
    FormColor = FormColour::System(QPalette::Button);
    setColor(FormColor);
    SetTextColour(Score, QPalette::WindowText, ScoreColor);
}

// ---------------------------------------------------------------------------------------
// Anchors: the score and record lines keep their distance to the bottom edge, the fixed
// picture to the bottom and right edges, the notice to the right edge.

bool TfrmTestMenu::eventFilter(QObject* watched, QEvent* event) {
    if (watched == client() && event->type() == QEvent::Resize) PlaceAnchoredControls();
    return ChromeForm::eventFilter(watched, event);
}

void TfrmTestMenu::PlaceAnchoredControls() {
    const int dy = client()->height() - kClientH;
    const int dx = client()->width() - kClientW;
    Score->move(Score->x(), kScoreTop + dy);
    lblRecords->move(lblRecords->x(), kRecordsTop + dy);
    Image0->move(kImage0.x() + dx, kImage0.y() + dy);
    SetRightEdge(lblNotice, kNoticeRight + dx);
}

} // namespace lex
