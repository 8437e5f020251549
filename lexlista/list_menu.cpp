/*
 * Runs the main window: a word list in language A on the left and the coloured detail lines of the
 * current headword on the right. FormCreate loads both dictionaries, then BuildForm writes the
 * captions in the interface language, BuildList fills the grid and ShowWord fills the detail
 * boxes. Later events go through the same three steps: a new language pair runs them in full, a
 * new filter needs the list and the details. LangA, LangB, UiLang, the filters, the list rows and
 * the detail buffer are globals shared with the rest of the program. TermAppl is the way out for
 * both the menu and the window's close.
 */
#include "list_menu.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFocusEvent>
#include <QSignalBlocker>
#include <algorithm>
#include <optional>
#include <utility>

#include "about.h"
#include "activation_watch.h"
#include "application.h"
#include "code_page.h"
#include "dictionary.h"
#include "drop_down_count.h"
#include "errors.h"
#include "form_bounds.h"
#include "form_pos.h"
#include "hint_window.h"
#include "identity.h"
#include "labels.h"
#include "lang_font.h"
#include "languages.h"
#include "menu_bar_font.h"
#include "message_box.h"
#include "notice.h"
#include "pictures.h"
#include "search.h"
#include "splash.h"
#include "system_services.h"
#include "text.h"
#include "ui_texts.h"
#include "wait_cursor.h"
#include "word_list.h"

namespace lex {

TfrmListMenu* frmListMenu = nullptr;
// The far-east setting found at start; TermAppl puts it back, since SetMenuText changes it with
// the interface language.
bool SavedFarEast = false;

namespace {

// Pixel heights of the design's type: the window's texts, the word list and the detail
// lines.
constexpr int kTextPx = 12;
constexpr int kGridPx = 12;
constexpr int kDetailPx = 11;
constexpr int kRowHeight = 14;
// 33 detail lines of 13 pixels take 429, which fits beside the word list's 433.
constexpr int kLineHeight = 13;
constexpr int kLabelHeight = 16;
constexpr int kFlagW = 30;
constexpr int kFlagH = 20;

QColor ToQColor(DetailColour c) {
    return QColor(c.r, c.g, c.b);
}

} // namespace

TfrmListMenu::TfrmListMenu(QWidget* parent) : ChromeForm(parent) {
    setObjectName(QStringLiteral("frmListMenu"));
    frmListMenu = this;
    setBorderStyle(FormBorder::Single);
    setBorderWidth(DesignBorderWidth);
    setClientSize(DesignClientWidth, DesignClientHeight + MenuBarHeight);
    setCentredOnDesktop(true);
    setFont(DesignFont(kTextPx));
    CreateControls();
    ConnectHandlers();
    if (!RunGuarded([this] { FormCreate(); })) {
        // A step of the creation failed (its error was shown): the window still comes up,
        // with what was loaded until then.
        FreeSplash();
        // The start values as they stand, so that closing writes only what the user changed.
        if (SavedLang == 0) SaveStartValues();
        // FormCreate clears this flag in its last line, which a failed step does not reach.
        InCreate = false;
    }
}

TfrmListMenu::~TfrmListMenu() {
    if (frmListMenu == this) frmListMenu = nullptr;
}

// Lays out the controls at their designed places. Everything but the menu bar sits in ClientArea,
// so its coordinates start below the bar.
void TfrmListMenu::CreateControls() {
    QWidget* c = client();

    AboutMenu = new QMenuBar(c);
    AboutMenu->setObjectName(QStringLiteral("AboutMenu"));
    // Keeps the bar inside the window on desktops that would move it to a global menu bar.
    AboutMenu->setNativeMenuBar(false);
    AboutMenu->setGeometry(0, 0, DesignClientWidth, MenuBarHeight);
    File1 = AboutMenu->addMenu(QStringLiteral("&File"));
    File1->setObjectName(QStringLiteral("File1"));
    Exit1 = File1->addAction(QStringLiteral("Exit"));
    Exit1->setObjectName(QStringLiteral("Exit1"));
    Help = AboutMenu->addMenu(QStringLiteral("Help"));
    Help->setObjectName(QStringLiteral("Help"));
    AboutApp1 = Help->addAction(QStringLiteral("About"));
    AboutApp1->setObjectName(QStringLiteral("AboutApp1"));

    ClientArea = new QWidget(c);
    ClientArea->setObjectName(QStringLiteral("ClientArea"));
    ClientArea->setGeometry(0, MenuBarHeight, DesignClientWidth, DesignClientHeight);
    QWidget* a = ClientArea;

    lblStart = MakeRightLabel(a, "lblStart", 56, 0, 108, kTextPx, true, 21);
    edStart = new QLineEdit(a);
    edStart->setObjectName(QStringLiteral("edStart"));
    edStart->setGeometry(112, 0, 145, 21);

    btnSearch = new QPushButton(a);
    btnSearch->setObjectName(QStringLiteral("btnSearch"));
    btnSearch->setGeometry(112, 24, 105, 29);
    btnSearch->setIcon(QIcon(SearchPicture(QSize(18, 18))));
    btnSearch->setIconSize(QSize(18, 18));
    lblSearch = MakeLabel(a, "lblSearch", 0, 24, kTextPx, false, kLabelHeight);

    lblLangA = MakeLabel(a, "lblLangA", 0, 40, kTextPx, true, kLabelHeight);
    lblLangB = MakeLabel(a, "lblLangB", 384, 40, kTextPx, true, kLabelHeight);

    sgLangA = new TWordGrid(a, 318, kRowHeight);
    sgLangA->setObjectName(QStringLiteral("sgLangA"));
    sgLangA->setGeometry(0, 56, 325, 433);
    sgLangA->setFont(DesignFont(kGridPx));

    btnSwitch = new QToolButton(a);
    btnSwitch->setObjectName(QStringLiteral("btnSwitch"));
    btnSwitch->setGeometry(325, 56, 56, 41);
    btnSwitch->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    btnSwitch->setIcon(QIcon(SwapPicture(QSize(36, 24))));
    btnSwitch->setIconSize(QSize(36, 24));
    btnSwitch->setAutoRaise(false);

    QFont detailFont = DesignFont(kDetailPx);
    detailFont.setFixedPitch(true);
    detailFont.setStyleHint(QFont::TypeWriter);
    // The boxes count from 1 like the lines of the detail buffer. Box 33 starts at 56 + 13 * 32 =
    // 472.
    for (int n = 1; n <= VisibleDetailLines; ++n) {
        auto* box = new QLineEdit(a);
        // eventFilter recognises the detail boxes by this name prefix.
        box->setObjectName(QStringLiteral("edLangB%1").arg(n, 2, 10, QLatin1Char('0')));
        box->setGeometry(384, 56 + kLineHeight * (n - 1), 441, kLineHeight);
        box->setFrame(false);
        box->setReadOnly(true);
        box->setTextMargins(0, 0, 0, 0);
        box->setContentsMargins(0, 0, 0, 0);
        box->setFont(detailFont);
        box->setFocusPolicy(Qt::ClickFocus);
        box->setAutoFillBackground(true);
        edLangB[n] = box;
    }
    sbLangB = new QScrollBar(Qt::Vertical, a);
    sbLangB->setObjectName(QStringLiteral("sbLangB"));
    sbLangB->setGeometry(822, 56, 16, 433);
    // The bar's value is a top line, and lines count from 1.
    sbLangB->setRange(1, 1);
    // One less than the 33 visible lines, so a page step keeps one line of the old page in view.
    sbLangB->setPageStep(32);
    sbLangB->setSingleStep(1);
    sbLangB->hide();

    lblType = MakeRightLabel(a, "lblType", 488, 0, 524, kTextPx, false, 21);
    cbType = new QComboBox(a);
    cbType->setObjectName(QStringLiteral("cbType"));
    cbType->setGeometry(528, 0, 145, 21);
    lblCat = MakeRightLabel(a, "lblCat", 496, 24, 524, kTextPx, false, 21);
    cbCat = new QComboBox(a);
    cbCat->setObjectName(QStringLiteral("cbCat"));
    cbCat->setGeometry(528, 24, 145, 21);
    // Both lists are drawn by the style's default, in the combo's own font.
    HonourDropDownCount(cbType);
    HonourDropDownCount(cbCat);

    lblLang = MakeRightLabel(a, "lblLang", 720, 8, 788, kTextPx, true, 25);
    btnLang = new QPushButton(a);
    btnLang->setObjectName(QStringLiteral("btnLang"));
    btnLang->setGeometry(792, 0, 41, 41);
    btnLang->setIconSize(QSize(kFlagW, kFlagH));

    lblRecA = MakeLabel(a, "lblRecA", 0, 494, kTextPx, true, kLabelHeight);
    lblRecB = MakeLabel(a, "lblRecB", 386, 494, kTextPx, true, kLabelHeight);

    lblNotice = MakeNoticeLabel(a, 784, 494, DesignClientWidth - 3, kLabelHeight);

    StatusBar1 = new QStatusBar(a);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    StatusBar1->setGeometry(0, 510, 839, 19);

    // These buttons stay hidden; BuildForm takes their icons for btnLang.
    for (int L = 1; L <= NumLangs; ++L) {
        auto* b = new QPushButton(a);
        b->setObjectName(QStringLiteral("BitBtn%1").arg(L));
        b->setIcon(QIcon(FlagPicture(L, QSize(kFlagW, kFlagH))));
        b->setIconSize(QSize(kFlagW, kFlagH));
        b->setGeometry(0, 0, 41, 41);
        b->hide();
        BitBtn[L] = b;
    }
    // The buttons stand above the labels that may run under them.
    btnSearch->raise();
    btnLang->raise();
}

void TfrmListMenu::ConnectHandlers() {
    // The events the form library reports and Qt does not signal: the start box's exit,
    // the wheel over the detail lines, and the client area's size.
    edStart->installEventFilter(this);
    for (int n = 1; n <= VisibleDetailLines; ++n)
        edLangB[n]->installEventFilter(this);
    client()->installEventFilter(this);
    ClientArea->installEventFilter(this);
    new ActivationWatch(this, [this] { RunGuarded([this] { FormActivate(); }); });
    connect(Exit1, &QAction::triggered, this, [this] { Exit1Click(); });
    connect(AboutApp1, &QAction::triggered, this, [this] { AboutApp1Click(); });
    connect(btnLang, &QPushButton::clicked, this, [this] { btnLangClick(); });
    connect(btnSwitch, &QToolButton::clicked, this, [this] { BitBtnSwitchClick(); });
    // textChanged also fires when the code sets a different text, so clearing the box elsewhere
    // runs edStartChange too.
    connect(edStart, &QLineEdit::textChanged, this, [this] { edStartChange(); });
    // activated reports the user's choices and not changes made by code, so refilling the lists in
    // BuildForm does not start a new build.
    connect(cbType, &QComboBox::activated, this, [this] { cbTypeChange(); });
    connect(cbCat, &QComboBox::activated, this, [this] { cbCatChange(); });
    connect(btnSearch, &QPushButton::clicked, this, [this] { btnSearchClick(); });
    // The signal gives the row first, the handler takes the column first.
    connect(sgLangA, &TWordGrid::currentCellChanged, this, [this](int row, int col, int, int) {
        bool canSelect = true;
        sgLangASelectCell(col, row, canSelect);
    });
    connect(sbLangB, &QScrollBar::actionTriggered, this, [this](int action) {
        TScrollCode code = scPosition;
        switch (action) {
        case QAbstractSlider::SliderSingleStepSub:
            code = scLineUp;
            break;
        case QAbstractSlider::SliderSingleStepAdd:
            code = scLineDown;
            break;
        case QAbstractSlider::SliderPageStepSub:
            code = scPageUp;
            break;
        case QAbstractSlider::SliderPageStepAdd:
            code = scPageDown;
            break;
        case QAbstractSlider::SliderToMinimum:
            code = scTop;
            break;
        case QAbstractSlider::SliderToMaximum:
            code = scBottom;
            break;
        case QAbstractSlider::SliderMove:
            code = scTrack;
            break;
        default:
            break;
        }
        // While actionTriggered is being sent, sliderPosition already holds the new position and
        // value still the old one.
        int pos = sbLangB->sliderPosition();
        sbLangBScroll(code, pos);
    });
}

// ---------------------------------------------------------------------------------------
// Start-up, menus and shutdown

void TfrmListMenu::FormCreate() {
    // Must be read before BuildForm, whose SetMenuText overwrites the setting.
    SavedFarEast = FarEastLocale();
    RoundedOutline();
    InCreate = true;
    Moved = false;
    CatFilter = 0;
    CatFilterText.clear();
    TypeFilter = 0;
    SearchText.clear();
    lblSearch->clear();
    ListBuilt = false;

    IdentityStep();
    LoadUITexts();
    if (!CheckFonts()) return; // the program ends; only a test host comes back here
    lblNotice->setText(QString::fromLatin1(NoticeText.data(), NoticeText.size()));
    SetCaption(lblNotice, lblNotice->text());

    SettingsStep();
    // An optional lets the hourglass end before the function does; if a load throws, its
    // destructor still restores the cursor.
    std::optional<WaitCursor> hourglass;
    hourglass.emplace();

    try {
        ReadFormPos("ListMenu", ListMenuPos);
    } catch (const ConversionError&) {
        // A hand-edited value that is no list of numbers: the designed bounds stay.
        ListMenuPos = TFormPos{};
    }
    ApplyFormPos(*this, ListMenuPos);

    // Name and flags are set for both languages before the first dictionary loads.
    for (int L : {LangA, LangB}) {
        DictFileNames[L] = ExePath + "Lexmoria.D" + TwoDigits(L);
        SaveAllowed[L] = false;
        NeedsSort[L] = false;
    }
    LoadDictionary(LangA);
    LoadDictionary(LangB);

    for (int L = 1; L <= NumLangs; ++L) {
        BitBtn[L]->setVisible(false);
        BitBtn[L]->setEnabled(false);
    }
    FreeSplash();

    SaveStartValues();
    TCustHintWindow::Install();

    edLangBClear();
    BuildForm();
    BuildList();
    CurrentTrans.clear();
    // BuildList keeps the grid's signals blocked, so the first headword's details have to be asked
    // for here.
    ShowWord(0);

    hourglass.reset();
    InCreate = false;
}

void TfrmListMenu::FormActivate() {
    // When the box held text, clearing it also runs edStartChange, which moves the list to the
    // start row for an empty text.
    edStart->setText(QString());
}

void TfrmListMenu::FormClose() {
    TermAppl();
}

void TfrmListMenu::Exit1Click() {
    const QString text = UiText(Msg(114));
    if (MessageBox::Question(text, text) == MessageBox::Answer::Yes) TermAppl();
}

void TfrmListMenu::AboutApp1Click() {
    if (!AboutOpen) frmAbout = new TfrmAbout(this);
    frmAbout->show();
    frmAbout->raise();
    frmAbout->activateWindow();
}

void TfrmListMenu::btnLangClick() {
    if (!ValidLang(LangA) || !ValidLang(LangB)) return;
    // Toggles between the two loaded languages; an interface language that is neither of them
    // becomes A.
    UiLang = UiLang == LangA ? LangB : LangA;
    TCustHintWindow::Install();
    BuildForm();
    // The word list stays as it is. A current row of -1, when the grid has none, leaves the
    // details empty.
    ShowWord(sgLangA->currentRow());
}

void TfrmListMenu::BitBtnSwitchClick() {
    if (!ValidLang(LangA) || !ValidLang(LangB)) return;
    std::swap(LangA, LangB);
    edLangBClear();
    // Disabling a widget takes the focus from it, so it is remembered and given back afterwards.
    const bool gridHadFocus = sgLangA->hasFocus();
    // While the grid is disabled, sgLangASelectCell shows no word, so the rebuild cannot fill the
    // details from a passing row.
    sgLangA->setEnabled(false);
    BuildForm();
    BuildList();
    sgLangA->setEnabled(true);
    if (gridHadFocus) sgLangA->setFocus();
    // CurrentTrans is a word of the former B, which is now A, so the new list opens at the
    // translation of the headword shown before.
    if (!IsBlank(CurrentTrans))
        ShowWord(LocStart(CurrentTrans));
    else
        ShowWord(0);
}

void TfrmListMenu::SetMenuText() {
    const int U = UiLang;
    setFont(LangFont(U, font()));
    // Our own menu bar takes the interface language's face, at a size whose letters fit the
    // bar's height; the desktop's menus are left as they are.
    FitMenuBarFont(AboutMenu, LangFont(U, QApplication::font(AboutMenu)));
    for (QWidget* menu : std::initializer_list<QWidget*>{File1, Help})
        menu->setFont(LangFont(U, menu->font()));

    CaptionText = ProgName + " " + Msg(2) + " " + LangName[LangA][U] + "-" + Msg(11);
    // A character set above 1 counts as far-eastern. The setting reaches beyond this window, which
    // is why TermAppl restores it.
    SetFarEastLocale(FontCharset[U] > 1);
    ApplyTitle();

    File1->setTitle(UiText("&" + Msg(1)));
    Exit1->setText(UiText(Msg(28)));
    AboutApp1->setText(UiText(Msg(74)));
    Help->setTitle(UiText(Msg(73)));
}

void TfrmListMenu::BuildForm() {
    // The three numbers index the name and font tables below, so an invalid one leaves the form
    // untouched.
    if (!ValidLang(UiLang) || !ValidLang(LangA) || !ValidLang(LangB)) return;
    const int U = UiLang;
    auto uiFont = [U](QWidget* w) { w->setFont(LangFont(U, w->font())); };

    SetMenuText();

    // O is the language a click on btnLang switches to, and the button shows its flag: with A = 1,
    // B = 3 and the interface in 1, that is flag 3.
    const int O = U == LangA ? LangB : LangA;
    if (ValidLang(O)) btnLang->setIcon(BitBtn[O]->icon());

    lblStart->setToolTip(UiText(Msg(127)));
    edStart->setToolTip(UiText(Msg(127)));
    btnSwitch->setToolTip(UiText(ReplaceAllNoCase(Msg(125), "<lang>", LangName[LangB][U])));
    btnLang->setToolTip(UiText(ReplaceAllNoCase(Msg(126), "<lang>", LangName[O][U])));

    uiFont(lblStart);
    SetCaption(lblStart, UiText(Msg(68)));
    uiFont(edStart);

    SetCaption(lblType, UiText(Msg(22)));
    uiFont(lblType);
    SetCaption(lblType, lblType->text());
    SetCaption(lblCat, UiText(Msg(56)));
    uiFont(lblCat);
    SetCaption(lblCat, lblCat->text());

    cbType->clear();
    uiFont(cbType);
    cbType->setMaxVisibleItems(WordTypeCount + 1);
    // The blank item takes index 0, so type t sits at index t and cbTypeChange can store the index
    // as TypeFilter directly.
    cbType->addItem(QString());
    for (int t = 1; t <= WordTypeCount && t <= WordTypeRows; ++t)
        cbType->addItem(UiText(WordTypeName[t][U]));
    // A filter with no matching item leaves the box without a choice.
    cbType->setCurrentIndex(TypeFilter >= 0 && TypeFilter < cbType->count() ? TypeFilter : -1);

    cbCat->clear();
    // catItems_ holds the undecoded text of each combo item at the same index, so the two must be
    // filled in step.
    catItems_.clear();
    uiFont(cbCat);
    cbCat->setMaxVisibleItems(CatCount + 1);
    for (int k = 0; k <= CatCount && k <= CatRows; ++k)
        catItems_.push_back(CatName[k][U]);
    catItems_.push_back("<" + Msg(93) + ">");
    // The chosen category is found again by its text, and the first match counts. Names differ
    // between interface languages; when none matches, the box shows no choice.
    int chosen = -1;
    for (size_t i = 0; i < catItems_.size(); ++i) {
        cbCat->addItem(UiText(catItems_[i]));
        if (chosen < 0 && catItems_[i] == CatFilterText) chosen = static_cast<int>(i);
    }
    cbCat->setCurrentIndex(chosen);

    uiFont(btnSearch);
    btnSearch->setText(UiText(Msg(119)));
    btnSearch->setToolTip(WithLineBreaks(Msg(128)));

    SetCaption(lblLang, UiText(Msg(9)));
    uiFont(lblLang);
    SetCaption(lblLang, lblLang->text());

    uiFont(lblLangA);
    SetCaption(lblLangA, UiText(LangName[LangA][U]));
    uiFont(lblLangB);
    SetCaption(lblLangB, UiText(LangName[LangB][U]));

    uiFont(lblRecA);
    SetCaption(lblRecA, QStringLiteral("Records:%1").arg(WordCount[LangA]));
    uiFont(lblRecB);
    SetCaption(lblRecB, QStringLiteral("Records:%1").arg(WordCount[LangB]));

    uiFont(lblSearch);
    ShowSearchCaption(!IsBlank(SearchText));
}

// Decodes the pattern apart from the message texts and joins the two only as Unicode, since their
// code pages can differ.
void TfrmListMenu::ShowSearchCaption(bool show) {
    // The pattern is in A's code page, the words around it in the interface language's.
    SetCaption(lblSearch,
               show ? UiText(Msg(119) + " " + Msg(118) + ": ") + DecodeLang(SearchText, LangA)
                    : QString());
}

void TfrmListMenu::TermAppl() {
    // A close event after the Exit command comes here a second time; the settings must be written
    // and the locale restored just once.
    if (terminated_) return;
    terminated_ = true;
    // A settings file that cannot be written is reported; the program still ends.
    RunGuarded([this] {
        ShutdownWrite(Moved, Left(), Top(), Width(), Height(), ListMenuPos, "ListMenu");
    });
    SetFarEastLocale(SavedFarEast);
    // Closing the last window does not end the program, because BeginProgram turned that off, so
    // the message loop has to be told.
    QCoreApplication::quit();
}

void TfrmListMenu::closeEvent(QCloseEvent* event) {
    FormClose();
    event->accept();
}

bool TfrmListMenu::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::FocusOut:
        if (watched == edStart) {
            // Leaving the box for another control; not the whole window losing the focus.
            const auto reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
                RunGuarded([this] { edStartChange(); });
        }
        break;
    case QEvent::Wheel:
        // The wheel over the detail lines scrolls them.
        if (sbLangB && sbLangB->isVisible() &&
            watched->objectName().startsWith(QLatin1String("edLangB"))) {
            // The scroll bar turns the wheel step into its own action, which reaches
            // sbLangBScroll. Returning true keeps the box from handling the event as well.
            QCoreApplication::sendEvent(sbLangB, event);
            return true;
        }
        break;
    case QEvent::Resize:
        if (watched == client()) {
            // Resizing ClientArea sends it a resize event of its own, which comes back to this
            // filter and places the bottom controls. The height is held at 0 for a window lower
            // than the menu bar.
            ClientArea->setGeometry(0, MenuBarHeight, client()->width(),
                                    std::max(0, client()->height() - MenuBarHeight));
            AboutMenu->setGeometry(0, 0, client()->width(), MenuBarHeight);
        } else if (watched == ClientArea) {
            PlaceBottomControls();
        }
        break;
    default:
        break;
    }
    return ChromeForm::eventFilter(watched, event);
}

// The controls anchored to the bottom (and the notice to the bottom right) keep their
// distance to those edges when the window has other than its designed size.
void TfrmListMenu::PlaceBottomControls() {
    // Both differences are 0 at the designed size and negative below it. A client area 20 pixels
    // taller puts the record labels at 514 and the status bar at 530.
    const int dy = ClientArea->height() - DesignClientHeight;
    const int dx = ClientArea->width() - DesignClientWidth;
    lblRecA->move(lblRecA->x(), 494 + dy);
    lblRecB->move(lblRecB->x(), 494 + dy);
    SetRightEdge(lblNotice, DesignClientWidth - 3 + dx);
    lblNotice->move(lblNotice->x(), 494 + dy);
    StatusBar1->setGeometry(0, 510 + dy, ClientArea->width(), 19);
}

// ---------------------------------------------------------------------------------------
// The word list

void TfrmListMenu::BuildList() {
    WaitCursor hourglass;
    const int A = LangA;
    const int charset = ValidLang(A) ? FontCharset[A] : 0;
    // Without this the grid would report row changes in the middle of the build and show words
    // from unfinished rows. It holds until the function returns, so the details stay empty until a
    // separate ShowWord.
    const QSignalBlocker block(sgLangA);
    const int previousRow = sgLangA->currentRow();
    // The grid shows the rows of the build through its model: it asks for the rows it
    // shows, when it paints them.
    sgLangA->BeginFill();
    try {
        BuildListRows();
    } catch (...) {
        // BeginFill must be matched by EndFill also when the build fails; the error then goes on
        // to the caller.
        sgLangA->EndFill(charset);
        throw;
    }
    sgLangA->EndFill(charset);
    sgLangA->setFont(LangFont(A, sgLangA->font()));
    edLangBClear();
    // The grid always has a current row, as before the build where it still exists.
    const int keep = std::clamp(previousRow, 0, std::max(0, sgLangA->rowCount() - 1));
    if (sgLangA->currentRow() != keep) sgLangA->setCurrentCell(keep, 0);
}

int TfrmListMenu::LocStart(const std::string& Text) {
    const int row = FindStartRow(Text, sgLangA->rowCount());
    // When nothing is found the caller gets row 0, while the grid's current row stays where it is.
    if (row < 0) return 0;
    // Callers pass CurrentTrans by reference, and this line can run ShowWord through the grid's
    // signal, so Text must not be read after it.
    sgLangA->setCurrentCell(row, 0);
    // Leaves five rows of context above the found one: row 12 puts row 7 at the top, row 3 puts
    // row 0 there.
    sgLangA->SetTopRow(row <= 5 ? 0 : row - 5);
    return row;
}

void TfrmListMenu::edStartChange() {
    // The typed text is turned into A's code page before the search, and blanks at both ends do
    // not count.
    const std::string typed = EncodeLang(edStart->text(), LangA);
    // The explicit call is needed because the grid sends no signal when the found row was current
    // already.
    ShowWord(LocStart(std::string(Trim(typed))));
}

void TfrmListMenu::cbTypeChange() {
    edStart->setText(QString());
    // Choosing a type drops the search pattern and its caption before the list is rebuilt.
    SearchText.clear();
    SetCaption(lblSearch, QString());
    TypeFilter = cbType->currentIndex();
    BuildList();
    if (!IsBlank(CurrentTrans))
        ShowWord(LocStart(CurrentTrans));
    else
        ShowWord(0);
}

void TfrmListMenu::cbCatChange() {
    edStart->setText(QString());
    SearchText.clear();
    SetCaption(lblSearch, QString());
    const int index = cbCat->currentIndex();
    // No choice, index -1, becomes category 0.
    CatFilter = static_cast<uint8_t>(std::max(0, index));
    // The text is kept beside the number so that BuildForm can find the item again after refilling
    // the box.
    CatFilterText = index >= 0 && index < static_cast<int>(catItems_.size())
                        ? catItems_[static_cast<size_t>(index)]
                        : std::string();
    BuildList();
    if (!IsBlank(CurrentTrans))
        ShowWord(LocStart(CurrentTrans));
    else
        ShowWord(0);
}

void TfrmListMenu::btnSearchClick() {
    {
        // The inner block destroys the search window before the list is rebuilt.
        TfrmSearch search(this);
        search.ShowModal();
    }
    BuildList();
    // Back from the modal window: typing goes to the start box again, with or without a
    // window manager to hand the focus back.
    activateWindow();
    edStart->setFocus(Qt::OtherFocusReason);
}

// ---------------------------------------------------------------------------------------
// The detail view

void TfrmListMenu::ShowWord(int Row) {
    // Clearing comes first, so a row outside the list leaves an empty detail view and not the
    // previous word's lines.
    edLangBClear();
    if (Row < 0 || Row >= static_cast<int>(ListRows.size())) return;
    // RowMap turns a grid row into the headword's first entry in Words[LangA]. The check above
    // uses the size of ListRows, so RowMap must be at least as long.
    BuildWordLines(RowMap[static_cast<size_t>(Row)]);
    sbLangB->setRange(1, MaxTopLine());
    // Setting the value by code does not send actionTriggered, so the text is drawn by the
    // ShowText call below.
    sbLangB->setValue(1);
    sbLangB->setPageStep(32);
    sbLangB->setSingleStep(1);
    TopLine = 1;
    ShowText(1);
}

void TfrmListMenu::ShowText(int Top) {
    sbLangB->setVisible(LineCount > VisibleDetailLines);
    if (Top > LineCount) return;
    for (int n = 1; n <= VisibleDetailLines; ++n) {
        const int line = Top + n - 1;
        // Boxes past the last line are not cleared here. ShowWord empties them beforehand, and
        // sbLangBScroll picks a top line that fills the 33 boxes whenever there are enough lines.
        if (line > LineCount || line > MaxDetailLines) break;
        QLineEdit* box = edLangB[n];
        const int charset = DetailCharset[line];
        box->setText(DecodeText(DetailText[line], charset));
        // setText leaves the cursor at the end, which would scroll a long line to its tail.
        box->setCursorPosition(0);
        SetTextColour(box, QPalette::Text, ToQColor(DetailColor[line]));
        QFont f = box->font();
        f.setFamilies(FontFamilies(DecodeText(DetailFont[line], charset)));
        // Scrolling comes through here for up to 33 boxes at a time, so an unchanged font is not
        // set again.
        if (f != box->font()) box->setFont(f);
    }
}

void TfrmListMenu::edLangBClear() {
    // Empties the buffer together with the boxes, so LineCount cannot describe lines no longer on
    // the screen.
    ClearDetailLines();
    const QColor window = QApplication::palette().color(QPalette::Base);
    for (int n = 1; n <= VisibleDetailLines; ++n) {
        edLangB[n]->clear();
        SetTextColour(edLangB[n], QPalette::Base, window);
    }
}

void TfrmListMenu::sgLangASelectCell(int /*ACol*/, int ARow, bool& CanSelect) {
    // A disabled grid means that BitBtnSwitchClick is rebuilding the list; it shows the right word
    // itself at the end.
    if (sgLangA->isEnabled()) ShowWord(ARow);
    CanSelect = true;
}

// ScrollPos already holds the position after the step, so line and page steps need no sums of
// their own. The top line is capped at LineCount - 32: 50 lines allow 18 at most, which shows 18
// to 50.
void TfrmListMenu::sbLangBScroll(TScrollCode ScrollCode, int& ScrollPos) {
    if (ScrollCode == scTop)
        TopLine = 1;
    else if (ScrollCode == scBottom)
        TopLine = LineCount > 32 ? LineCount - 32 : 1;
    else
        TopLine = std::min(ScrollPos, LineCount - 32);
    if (TopLine < 1) TopLine = 1;
    ShowText(TopLine);
}

} // namespace lex
