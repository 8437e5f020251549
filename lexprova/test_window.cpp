/*
 * Carries what the test windows have in common: the filter boxes, the check and result buttons,
 * the score and the part each plays in a test-set run. What differs between tests is read from
 * design_ or asked of methods such as GenRec and JudgeAnswer. RunFormCreate follows construction
 * and ends in the first GenRec; btnCheckClick then judges and counts the answer, and btnResClick
 * goes on to the next question or, during a run, closes the window. The run marks
 * TestSetItemRight, TestSetItemDone and TestSetStop are shared with the test-set window, which
 * reads them to book the item and go on.
 */
#include "test_window.h"

#include <QChildEvent>
#include <QCloseEvent>
#include <QEvent>
#include <algorithm>
#include <initializer_list>

#include "application.h"
#include "code_page.h"
#include "colours.h"
#include "combo_items.h"
#include "form_bounds.h"
#include "identity.h"
#include "labels.h"
#include "lang_font.h"
#include "languages.h"
#include "message_box.h"
#include "notice.h"
#include "pictures.h"
#include "score_text.h"
#include "system_services.h"
#include "test_state.h"
#include "ui_texts.h"

namespace lex {

namespace {

constexpr int kBorderWidth = 2;
constexpr int kGlyphSize = 16;
// Rows the word-type box drops down, as designed.
constexpr int kTypeRows = 11;
const QColor kScoreGreen(0, 128, 0);

// The font of language L on w, its size and style kept (nothing for a number outside
// 1..11).
void LangFontOn(QWidget* w, int L) {
    const QFont f = LangFont(L, w->font());
    if (f != w->font()) w->setFont(f);
}

QString LangText(const std::string& bytes, int L) {
    return DecodeLang(bytes, L);
}

} // namespace

// openFlag and keptBounds are written to by FormCreate and FormClose, so both must outlive the
// window. FormCreate is not called from here: RunFormCreate is a step of its own, to be taken once
// the window is constructed.
TTestWindow::TTestWindow(const Design& design, bool& openFlag, TFormPos& keptBounds,
                         QWidget* parent)
    : ChromeForm(parent), design_(design), open_(openFlag), kept_(keptBounds) {
    setBorderStyle(design_.sizesToControls ? FormBorder::Single : FormBorder::Sizeable);
    setBorderWidth(kBorderWidth);
    SetBounds(0, 0, design_.width, design_.height);
    setCentredOnDesktop(true);
    if (design_.stayOnTop) setWindowFlag(Qt::WindowStaysOnTopHint, true);
    setFont(DesignFont(TextPixels));
    CreateControls();
    ConnectHandlers();
}

TTestWindow::~TTestWindow() = default;

void TTestWindow::CreateControls() {
    QWidget* c = client();
    // The places of the word-based tests' design; a test window moves what it has
    // elsewhere.
    cbLevel = MakeCombo("cbLevel", 0, 0, 145, LevelCount + 1);
    lblCat = MakeRightLabel(c, "lblCat", 152, 0, 222, TextPixels, true, ComboHeight);
    cbCat = MakeCombo("cbCat", 224, 0, 145, CatCount + 1);
    lblType = MakeLabel(c, "lblType", 1, 33, TextPixels, true, LabelHeight);
    cbType = MakeCombo("cbType", 125, 29, 145, kTypeRows);

    btnRes = new QPushButton(c);
    btnRes->setObjectName(QStringLiteral("btnRes"));
    btnRes->setGeometry(368, 72, ShortResultWidth, ButtonHeight);
    btnRes->setIconSize(QSize(kGlyphSize, kGlyphSize));
    btnRes->hide();
    btnRes->setEnabled(false);
    lblRes1 = new QLabel(c);
    lblRes1->setObjectName(QStringLiteral("lblRes1"));
    lblRes1->setGeometry(480, 80, 8, LabelHeight);
    lblRes1->hide();
    lblRes2 = new QLabel(c);
    lblRes2->setObjectName(QStringLiteral("lblRes2"));
    lblRes2->setGeometry(552, 80, 8, LabelHeight);
    lblRes2->hide();

    btnCheck = new QPushButton(c);
    btnCheck->setObjectName(QStringLiteral("btnCheck"));
    btnCheck->setGeometry(608, 96, 75, ButtonHeight);
    btnAnother = new QPushButton(c);
    btnAnother->setObjectName(QStringLiteral("btnAnother"));
    btnAnother->setGeometry(688, 96, 97, ButtonHeight);

    Score = MakeLabel(c, "Score", 5, 103, TextPixels, true, LabelHeight);
    SetTextColour(Score, QPalette::WindowText, kScoreGreen);

    const int right = clientWidth() - 3;
    lblNotice = MakeNoticeLabel(c, right - 80, 0, right, LabelHeight);

    // The boxes from MakeCombo are watched already. Installing the same filter again does no harm,
    // as Qt keeps an object only once in a filter list.
    for (QObject* child : c->children())
        WatchLayout(child);
    // The client area is watched too, so that eventFilter learns of controls added to it later.
    c->installEventFilter(this);
}

void TTestWindow::ConnectHandlers() {
    connect(btnCheck, &QPushButton::clicked, this, [this] { btnCheckClick(); });
    connect(btnRes, &QPushButton::clicked, this, [this] { btnResClick(); });
    connect(btnAnother, &QPushButton::clicked, this, [this] { btnAnotherClick(); });
    // activated comes only from a choice of the user. Filling the boxes and setting their index in
    // FillFilterBoxes therefore calls no handler and draws no question.
    connect(cbLevel, &QComboBox::activated, this, [this] { cbLevelChange(); });
    connect(cbCat, &QComboBox::activated, this, [this] { cbCatChange(); });
    connect(cbType, &QComboBox::activated, this, [this] { cbTypeChange(); });
}

QLabel* TTestWindow::MakeOwnLabel(const char* name, int left, int top) {
    QLabel* label = MakeLabel(client(), name, left, top, TextPixels, true, LabelHeight);
    WatchLayout(label);
    return label;
}

QComboBox* TTestWindow::MakeCombo(const char* name, int left, int top, int width, int rows) {
    auto* combo = new QComboBox(client());
    combo->setObjectName(QLatin1String(name));
    combo->setGeometry(left, top, width, ComboHeight);
    // The count only limits how many entries drop down at once; the floor of 1 covers an empty
    // table.
    combo->setMaxVisibleItems(std::max(1, rows));
    OwnerDrawCombo(combo);
    WatchLayout(combo);
    return combo;
}

void TTestWindow::SetUiFont(QWidget* w) const {
    LangFontOn(w, UiLang);
}

void TTestWindow::SetLangFont(QWidget* w, int L) {
    LangFontOn(w, L);
}

void TTestWindow::SetLabelText(QLabel* label, const std::string& bytes, int L) {
    SetCaption(label, LangText(bytes, L));
}

void TTestWindow::RunFormCreate() {
    // When FormCreate ends in an error it has not reached the line that clears InCreate, so that
    // is done here. The fit follows in both cases.
    if (!RunGuarded([this] { FormCreate(); })) InCreate = false;
    FitToControls();
}

// ---------------------------------------------------------------------------------------
// Creation

void TTestWindow::FormCreate() {
    setFont(LangFont(UiLang, font()));
    RoundedOutline();
    // With this design even a window that stays bare has set TypeFilter back to 0; with the others
    // a bare window leaves it as it was.
    if (design_.marksBeforeRunTest) {
        InCreate = true;
        Moved = false;
        TypeFilter = 0;
    }
    // A window asked for while a run's item is already answered or stopped stays bare.
    if (TestSetRunning && (TestSetStop || TestSetItemDone)) {
        // The button and filter handlers return at once when bare_ is set, and FormClose then
        // leaves the open flag, the kept bounds and TestSetStop alone, so closing a bare window
        // cannot stop the run.
        bare_ = true;
        client()->setEnabled(false);
        return;
    }
    InCreate = true;
    Moved = false;
    ApplyFormPos(*this, kept_);
    // Set ahead of the texts and the first question. If one of those steps raises, the flag still
    // tells the run that there is a window to close.
    open_ = true;
    if (!design_.sentenceTypes) TypeFilter = 0;

    SetCaption(lblNotice, QString::fromLatin1(NoticeText.data(), NoticeText.size()));
    if (FormColor.isValid()) setColor(FormColor);
    SetUiFont(Score);
    SetCaption(Score, UiText(ScoreText()));

    CaptionText = TitleText();
    ApplyTitle();

    SetUiFont(lblCat);
    SetCaption(lblCat, UiText(Msg(56)));
    SetUiFont(lblType);
    SetCaption(lblType, UiText(TypeLabelText()));
    SetUiFont(btnAnother);
    btnAnother->setText(UiText(AnotherText()));
    SetUiFont(btnCheck);
    btnCheck->setText(UiText(Msg(17)));
    BuildOwnTexts();

    FillFilterBoxes();
    SetAnswerFonts();

    // During a run RunTest has already set the filters from the item, so the learner gets no boxes
    // to change them, and no btnAnother to pass the item over.
    const bool filters = !TestSetRunning;
    for (QWidget* w :
         std::initializer_list<QWidget*>{btnAnother, cbLevel, cbType, lblType, cbCat, lblCat}) {
        w->setVisible(filters);
        w->setEnabled(filters);
    }

    GenRec();
    InCreate = false;
}

void TTestWindow::FillFilterBoxes() {
    const int U = UiLang;
    // With an interface language out of range the entries are still added, with blank names, so
    // the positions keep their meaning.
    const bool lang = ValidLang(U);

    cbLevel->clear();
    SetUiFont(cbLevel);
    for (int k = 0; k <= LevelCount && k <= LevelRows; ++k) {
        // One branch is a table entry and the other a temporary, so the expression yields a
        // temporary string; binding it to the reference keeps it alive to the end of the loop
        // body.
        const std::string& name = lang ? LevelName[k][U] : std::string();
        AddItem(cbLevel, UiText(name), name);
    }
    cbLevel->setMaxVisibleItems(LevelCount + 1);
    cbLevel->setCurrentIndex(0);

    cbCat->clear();
    SetUiFont(cbCat);
    for (int k = 0; k <= CatCount && k <= CatRows; ++k) {
        const std::string& name = lang ? CatName[k][U] : std::string();
        // Sorted by name, so a position says nothing about the category's number. ChosenCategory
        // looks the number up from the text shown.
        AddSortedItem(cbCat, UiText(name), name);
    }
    cbCat->setMaxVisibleItems(CatCount + 1);
    cbCat->setCurrentIndex(0);

    cbType->clear();
    SetUiFont(cbType);
    if (design_.sentenceTypes) {
        for (int k = 0; k <= SentTypeCount && k <= SentTypeRows; ++k) {
            const std::string& name = lang ? SentTypeName[k][U] : std::string();
            AddItem(cbType, UiText(name), name);
        }
        cbType->setMaxVisibleItems(SentTypeCount + 1);
    } else {
        // Entry 0 comes first and the types follow in table order, so the position is the type
        // number that cbTypeChange stores: position 3 is word type 3.
        AddItem(cbType, UiText(Msg(39)), Msg(39));
        for (int k = 1; k <= WordTypeCount && k <= WordTypeRows; ++k) {
            const std::string& name = lang ? WordTypeName[k][U] : std::string();
            AddItem(cbType, UiText(name), name);
        }
        cbType->setMaxVisibleItems(kTypeRows);
    }
    cbType->setCurrentIndex(0);
}

int TTestWindow::ChosenLevel() const {
    // A box without a current entry gives -1, which counts as level 0.
    return std::max(0, cbLevel->currentIndex());
}

int TTestWindow::ChosenCategory() const {
    return FindCategory(UiLang, TextBytes(cbCat));
}

int TTestWindow::ChosenSentType() const {
    return FindSentType(TextBytes(cbType));
}

// ---------------------------------------------------------------------------------------
// Questions, checking and the verdict

void TTestWindow::ShowAnswering() {
    // Turns back what btnCheckClick does at its end. Only one of btnCheck and btnRes is on offer
    // at a time, so a question is judged and counted once.
    btnCheck->show();
    btnCheck->setEnabled(true);
    btnRes->setEnabled(false);
    btnRes->hide();
    lblRes1->hide();
    lblRes2->hide();
}

void TTestWindow::ReportNoQuestion() {
    MessageBox::ShowMessage(UiText(Msg(61)));
    // TestSetItemDone is still false here, so FormClose sets TestSetStop: the run ends with this
    // item unanswered instead of trying the next one.
    if (TestSetRunning) close();
}

void TTestWindow::SetKind(QPushButton* button, BitBtnKind kind) {
    // Only the result button's kind is remembered.
    if (button == btnRes) resultKind_ = kind;
    switch (kind) {
    case BitBtnKind::OK:
        button->setIcon(QIcon(OkGlyph(QSize(kGlyphSize, kGlyphSize))));
        button->setText(QStringLiteral("OK"));
        break;
    case BitBtnKind::Cancel:
        button->setIcon(QIcon(CancelGlyph(QSize(kGlyphSize, kGlyphSize))));
        button->setText(QStringLiteral("Cancel"));
        break;
    case BitBtnKind::Custom:
        // The text is left as it was; the other two kinds replace it, so a caller with a text of
        // its own must set it after SetKind.
        button->setIcon(QIcon());
        break;
    }
}

void TTestWindow::btnCheckClick() {
    if (bare_) return;
    // Judged before anything is counted or shown: if this raises, the score and the run marks are
    // unchanged.
    const Verdict verdict = JudgeAnswer();
    btnRes->setEnabled(true);
    btnRes->show();
    const int U = UiLang;
    if (verdict.right) {
        ++CntRight;
        Beep();
        SetUiFont(btnRes);
        SetKind(btnRes, BitBtnKind::OK);
        btnRes->setText(UiText(Msg(14) + "!"));
        btnRes->resize(design_.resultWidth, ButtonHeight);
        lblRes1->hide();
        lblRes2->hide();
        if (TestSetRunning) TestSetItemRight = true;
    } else {
        ++CntWrong;
        Beep();
        SetKind(btnRes, BitBtnKind::Cancel);
        SetUiFont(btnRes);
        const int A = AnswerLang();
        // The button draws its whole text in one font, so the answer joins the verdict there only
        // if neither language has a FontCharset above 1. With 0 and 1 it does; with 1 and 2 the
        // button keeps the verdict alone and lblRes1 shows the answer in its own font. A language
        // number out of range does not prevent the joining.
        const bool fitsOnButton =
            !(ValidLang(U) && FontCharset[U] > 1) && !(ValidLang(A) && FontCharset[A] > 1);
        if (fitsOnButton) {
            // Neither language needs a character set of its own: the answer stands on
            // the button.
            btnRes->setText(UiText(Msg(15) + "! - ") + LangText(verdict.answerOnButton, A));
            btnRes->resize(design_.resultWidth, ButtonHeight);
            lblRes1->hide();
        } else {
            btnRes->setText(UiText(Msg(15) + "!"));
            btnRes->resize(ShortResultWidth, ButtonHeight);
            SetLangFont(lblRes1, A);
            SetLabelText(lblRes1, verdict.answerOnLabel, A);
            lblRes1->show();
        }
        lblRes2->hide();
    }
    // From here on closing the window no longer stops the run. BookCurrentItem books 1 when
    // TestSetItemRight is set as well, 2 when only this mark is, and 0 when neither is.
    if (TestSetRunning) TestSetItemDone = true;
    // Each judged answer adds one here and one to CntRight or CntWrong, so the score text is made
    // only after all of them.
    ++CntAsked;
    btnCheck->setEnabled(false);
    btnCheck->hide();
    SetCaption(Score, UiText(ScoreText()));
}

void TTestWindow::btnResClick() {
    if (bare_) return;
    SetCaption(Score, UiText(ScoreText()));
    if (TestSetRunning) {
        // Must stand before close(), whose FormClose would otherwise take the item for unanswered
        // and stop the run.
        TestSetItemDone = true;
        close();
    } else {
        GenRec();
    }
}

void TTestWindow::btnAnotherClick() {
    if (bare_) return;
    // The question left behind is not counted, whether or not something was typed for it.
    GenRec();
    SetCaption(Score, UiText(ScoreText()));
}

void TTestWindow::cbLevelChange() {
    if (bare_) return;
    GenRec();
}

void TTestWindow::cbCatChange() {
    if (bare_) return;
    GenRec();
}

void TTestWindow::cbTypeChange() {
    if (bare_) return;
    // For sentences the type is not kept in TypeFilter; ChosenSentType finds it from the box's
    // text.
    if (!design_.sentenceTypes) TypeFilter = std::max(0, cbType->currentIndex());
    GenRec();
}

// ---------------------------------------------------------------------------------------
// Close

void TTestWindow::FormClose() {
    if (closed_) return;
    closed_ = true;
    if (!bare_) {
        if (Moved) StoreFormPos(kept_, Left(), Top(), Width(), Height());
        // Closing an unanswered item stops the whole run, not just the item: at the next
        // activation RunTest books 0, sees the mark and ends the run.
        if (TestSetRunning && !TestSetItemDone) TestSetStop = true;
        open_ = false;
    }
    // Destroyed once the event being handled is done: a handler of this window may still
    // be running.
    deleteLater();
}

void TTestWindow::closeEvent(QCloseEvent* event) {
    FormClose();
    event->accept();
}

// ---------------------------------------------------------------------------------------
// A window that sizes itself to its controls

void TTestWindow::WatchLayout(QObject* child) {
    // Children that are not widgets have no place or size that the fit could depend on.
    if (child->isWidgetType()) child->installEventFilter(this);
}

void TTestWindow::FitToControls() {
    // Fitting can itself move or resize a control, whose event leads back here through
    // eventFilter; fitting_ ends that circle.
    if (!design_.sizesToControls || fitting_) return;
    fitting_ = true;
    fitClientToControls();
    fitting_ = false;
}

void TTestWindow::showEvent(QShowEvent* event) {
    // Done first, so that the base class handles the show with the final size.
    FitToControls();
    ChromeForm::showEvent(event);
}

bool TTestWindow::eventFilter(QObject* watched, QEvent* event) {
    if (design_.sizesToControls) {
        switch (event->type()) {
        case QEvent::ChildAdded:
            // The child may still be under construction when this event comes, so WatchLayout
            // relies on nothing beyond QObject and isWidgetType.
            if (watched == client()) WatchLayout(static_cast<QChildEvent*>(event)->child());
            break;
        case QEvent::Move:
        case QEvent::Resize:
        // Showing or hiding a control changes what the fit has to cover, as when a wrong answer
        // brings up lblRes1. Qt sends these two events even while the window itself is hidden.
        case QEvent::ShowToParent:
        case QEvent::HideToParent:
            // The client area's own changes are left out, since they are what the fit brings
            // about.
            if (watched != client()) FitToControls();
            break;
        default:
            break;
        }
    }
    return ChromeForm::eventFilter(watched, event);
}

} // namespace lex
