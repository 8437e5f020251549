/*
 * Builds the window that lists the test sets, and ties its controls to run_, which holds the list
 * and the run. Events of the grid, the buttons and the activation go through Act, which calls the
 * matching step of run_ and then copies run_'s texts and button state back into the controls. In
 * the other direction run_ calls the four overrides at the end to find files, read the language
 * lists and open or close test windows. The constructor creates the controls first, because
 * connecting the handlers and FormCreate both use their pointers.
 */
#include "test_set.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFocusEvent>
#include <QHeaderView>
#include <algorithm>
#include <functional>
#include <initializer_list>

#include "activation_watch.h"
#include "application.h"
#include "code_page.h"
#include "colours.h"
#include "combo_items.h"
#include "drop_down_count.h"
#include "file_search.h"
#include "form_bounds.h"
#include "form_pos.h"
#include "identity.h"
#include "labels.h"
#include "lang_font.h"
#include "languages.h"
#include "notice.h"
#include "pictures.h"
#include "test_state.h"
#include "test_windows.h"
#include "ui_texts.h"

namespace lex {

const QColor TfrmTestSet::HeaderColour(191, 205, 219);

namespace {

constexpr int kBorderWidth = 2;
constexpr int kTextPx = 11;
constexpr int kLabelHeight = 14;
constexpr int kGlyphSize = 16;
// The widths add up to 755 while the table is 649 wide and has no horizontal scroll bar.
// Unscrolled, the last column starts at 250 + 122 + 133 = 505 and shows at most 144 of its 250
// pixels.
constexpr int kColumnWidths[TestSetColumns] = {250, 122, 133, 250};

QPushButton* MakeButton(QWidget* parent, const char* name, int left, int top,
                        const QPixmap& glyph) {
    auto* b = new QPushButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setGeometry(left, top, 75, 25);
    b->setIcon(QIcon(glyph));
    b->setIconSize(QSize(kGlyphSize, kGlyphSize));
    return b;
}

// A widget whose font already fits is left alone. Qt treats a font passed to setFont as the
// widget's own, so a needless call could cut it off from later changes of its parent's font.
void UiFontOn(QWidget* w) {
    const QFont f = LangFont(UiLang, w->font());
    if (f != w->font()) w->setFont(f);
}

// The test window of an item kind while it exists.
QPointer<Form>* KindWindow(int kind) {
    // The result has two levels of null: a null result means that the kind has no test window at
    // all, a null QPointer that its window does not exist now. QPointer clears itself when its
    // object is destroyed.
    switch (kind) {
    case WordTestKind:
        return &frmTWord;
    case SentenceTestKind:
        return &frmTSnt;
    case SynonymTestKind:
        return &frmTSyn;
    case AntonymTestKind:
        return &frmTAnt;
    default:
        return nullptr;
    }
}

} // namespace

TfrmTestSet::TfrmTestSet(QWidget* parent) : ChromeForm(parent) {
    setObjectName(QStringLiteral("frmTestSet"));
    setTitleRule(TitleRule::InterfaceLanguage6);
    setBorderStyle(FormBorder::Single);
    setBorderWidth(kBorderWidth);
    setClientSize(DesignClientWidth, DesignClientHeight);
    setCentredOnDesktop(true);
    setFont(DesignFont(kTextPx));
    CreateControls();
    ConnectHandlers();
    // FormCreate sets InCreate and clears it as its last step, so an error on the way would leave
    // it set; it is cleared here instead.
    if (!RunGuarded([this] { FormCreate(); })) InCreate = false;
    // FormCreate may fail before it reaches BuildList, whose Act would have shown the run, so the
    // controls are brought into line with run_ here in either case.
    ShowRun();
}

TfrmTestSet::~TfrmTestSet() = default;

void TfrmTestSet::CreateControls() {
    QWidget* c = client();
    // The labels beside the language lists stand as high as the lists, their texts centred.
    lbLang1 = MakeLabel(c, "lbLang1", 0, 0, kTextPx, false, RowHeight);
    lbLang2 = MakeLabel(c, "lbLang2", 0, 24, kTextPx, false, RowHeight);
    cbLang1 = new QComboBox(c);
    cbLang1->setObjectName(QStringLiteral("cbLang1"));
    cbLang1->setGeometry(72, 0, 145, RowHeight);
    cbLang2 = new QComboBox(c);
    cbLang2->setObjectName(QStringLiteral("cbLang2"));
    cbLang2->setGeometry(72, 24, 145, RowHeight);
    // The style draws their items; their lists still show no more rows than their count.
    HonourDropDownCount(cbLang1);
    HonourDropDownCount(cbLang2);
    lbInstruct = MakeLabel(c, "lbInstruct", 232, 24, kTextPx, false, RowHeight);

    sgTestList = new QTableWidget(TestSetRows, TestSetColumns, c);
    sgTestList->setObjectName(QStringLiteral("sgTestList"));
    sgTestList->setGeometry(0, 48, 649, 153);
    sgTestList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    sgTestList->setSelectionMode(QAbstractItemView::SingleSelection);
    sgTestList->setSelectionBehavior(QAbstractItemView::SelectItems);
    // Tab leaves the grid instead of going to the next cell, which lets the keyboard reach btnGo;
    // see eventFilter for what that focus does.
    sgTestList->setTabKeyNavigation(false);
    sgTestList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    sgTestList->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    sgTestList->setWordWrap(false);
    sgTestList->verticalHeader()->hide();
    QHeaderView* rows = sgTestList->verticalHeader();
    // The style's own minimum may be larger than RowHeight and would then win over it.
    rows->setMinimumSectionSize(1);
    rows->setSectionResizeMode(QHeaderView::Fixed);
    rows->setDefaultSectionSize(RowHeight);
    // The fixed header row.
    QHeaderView* header = sgTestList->horizontalHeader();
    header->setSectionsClickable(false);
    header->setSectionsMovable(false);
    header->setHighlightSections(false);
    header->setMinimumSectionSize(1);
    header->setSectionResizeMode(QHeaderView::Fixed);
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    header->setFixedHeight(RowHeight);
    header->setStyleSheet(QStringLiteral("QHeaderView::section { background-color: %1;"
                                         " border: none; border-right: 1px solid #808080;"
                                         " border-bottom: 1px solid #808080;"
                                         " padding-left: 2px; }")
                              .arg(HeaderColour.name()));
    // Every cell and header item is created here, once. ShowRun calls setText on them without a
    // null test, so none may be removed later.
    for (int col = 0; col < TestSetColumns; ++col) {
        sgTestList->setColumnWidth(col, kColumnWidths[col]);
        sgTestList->setHorizontalHeaderItem(col, new QTableWidgetItem);
        for (int row = 0; row < TestSetRows; ++row)
            sgTestList->setItem(row, col, new QTableWidgetItem);
    }

    lbSel = MakeLabel(c, "lbSel", 96, 206, kTextPx, true, kLabelHeight);
    SetTextColour(lbSel, QPalette::WindowText, QColor(255, 0, 0));
    btnGo = MakeButton(c, "btnGo", 496, 200, OkGlyph(QSize(kGlyphSize, kGlyphSize)));
    btnReset = MakeButton(c, "btnReset", 576, 200, CancelGlyph(QSize(kGlyphSize, kGlyphSize)));
    const int right = DesignClientWidth - 3;
    lblNotice = MakeNoticeLabel(c, right - 80, 0, right, kLabelHeight);
}

void TfrmTestSet::ConnectHandlers() {
    // Activation carries a run forward: when a test window has closed and this window becomes
    // active again, FormActivate books the item and opens the next.
    new ActivationWatch(this, [this] { FormActivate(); });
    connect(sgTestList, &QTableWidget::cellClicked, this, [this] { sgTestListClick(); });
    connect(sgTestList, &QTableWidget::cellDoubleClicked, this, [this] { sgTestListClick(); });
    // Moving the current row with the keyboard selects as a click does; a mouse press
    // moves it too, and its click follows.
    connect(sgTestList, &QTableWidget::currentCellChanged, this,
            [this](int row, int, int previousRow, int) {
                // A move to the left or right within a row does not select again. That matters
                // because a selection sets TestSetItem back to 0.
                if (row != previousRow && QApplication::mouseButtons() == Qt::NoButton)
                    sgTestListClick();
            });
    connect(btnGo, &QPushButton::clicked, this, [this] { btnGoClick(); });
    // QPushButton has no signal for receiving the focus, so eventFilter looks out for the event.
    btnGo->installEventFilter(this);
    connect(btnReset, &QPushButton::clicked, this, [this] { btnResetClick(); });
}

// ---------------------------------------------------------------------------------------
// Creation

void TfrmTestSet::FormCreate() {
    setFont(LangFont(UiLang, font()));
    RoundedOutline();

    InCreate = true;
    // FormClose keeps the window's bounds only when Moved is set by then.
    Moved = false;
    ApplyFormPos(*this, TestSetPos);
    TestSetOpen = true;

    // Read by pointer and length, so the text needs no terminator; Latin-1 turns each byte into
    // one character.
    SetCaption(lblNotice, QString::fromLatin1(NoticeText.data(), NoticeText.size()));
    if (FormColor.isValid()) setColor(FormColor);

    // TestSetCaption is a reference to the base class's CaptionText, so this sets the title text
    // itself, not a copy.
    TestSetCaption = ProgName + " " + Msg(100);
    ApplyTitle();

    FillLangList(cbLang1);
    FillLangList(cbLang2);

    const struct {
        QLabel* label;
        std::string text;
    } texts[] = {
        {lbLang1, Msg(9) + "(1)"}, {lbLang2, Msg(9) + "(2)"}, {lbInstruct, Msg(107)}, {lbSel, " "}};
    for (const auto& t : texts) {
        UiFontOn(t.label);
        SetCaption(t.label, UiText(t.text));
    }
    UiFontOn(sgTestList);
    UiFontOn(sgTestList->horizontalHeader());

    btnGo->setText(UiText(Msg(68)));
    btnReset->setText(UiText(Msg(79)));
    for (QPushButton* b : {btnGo, btnReset}) {
        b->hide();
        b->setEnabled(false);
    }

    // Comes after the fonts and texts, because its Act ends in ShowRun, which fits the window to
    // the controls as they are then.
    BuildList();
    InCreate = false;
}

// Language L stands at position L - 1, and the run relies on it: RunTest adds 1 to the position,
// so position 2 is language 3. A blank name therefore still gets its entry, and the list must not
// be sorted. The loop ends at the smaller of LangCount and LangNameRows.
void TfrmTestSet::FillLangList(QComboBox* combo) {
    combo->clear();
    UiFontOn(combo);
    combo->setMaxVisibleItems(std::max(1, LangCount));
    for (int L = 1; L <= LangCount && L <= LangNameRows; ++L) {
        const std::string name = UiLangName(L);
        AddItem(combo, UiText(name), name);
    }
    // No language is chosen at first.
    combo->setCurrentIndex(-1);
}

// ---------------------------------------------------------------------------------------
// The handlers

void TfrmTestSet::Act(const std::function<void()>& step) {
    // Whatever the step changed of the list and the run is shown, also when it ended in an
    // error (which goes to the standard error box).
    struct Show {
        TfrmTestSet* w;
        ~Show() { w->ShowRun(); }
    };
    RunGuarded([&] {
        // On an error, show is destroyed while the stack unwinds, before the error is handled, so
        // the window is up to date by then. ShowRun must let no exception out here: leaving a
        // destructor, it would end the program.
        Show show{this};
        step();
    });
}

void TfrmTestSet::BuildList() {
    Act([this] { run_.BuildList(); });
}

void TfrmTestSet::sgTestListClick() {
    // Qt counts the table's rows from 0 and gives -1 for none, the run counts from 1 below its
    // header: -1 becomes 0, 0 becomes 1 and 8 becomes 9. On 0 the run hides the buttons and
    // selects nothing.
    const int row = sgTestList->currentRow();
    Act([this, row] { run_.sgTestListClick(row < 0 ? 0 : row + 1); });
}

void TfrmTestSet::btnGoClick() {
    Act([this] { run_.btnGoClick(); });
}

void TfrmTestSet::FormActivate() {
    // The run does nothing while TestSetItem is 0, so activating the window outside a run only
    // shows the same state again.
    Act([this] { run_.FormActivate(); });
}

void TfrmTestSet::btnResetClick() {
    Act([this] { run_.btnResetClick(); });
}

void TfrmTestSet::FormClose() {
    // The object lives on until the deferred delete, so a second close can still arrive; without
    // this the bounds and flags would be handled twice.
    if (closed_) return;
    closed_ = true;
    if (Moved) StoreFormPos(TestSetPos, Left(), Top(), Width(), Height());
    // Clears TestSetRunning. A test window still open then acts as outside a run: its result
    // button brings another question instead of closing it.
    run_.FormClose();
    TestSetOpen = false;
    // Destroyed once the event being handled is done: a handler of this window may still
    // be running.
    deleteLater();
}

void TfrmTestSet::closeEvent(QCloseEvent* event) {
    FormClose();
    event->accept();
}

bool TfrmTestSet::eventFilter(QObject* watched, QEvent* event) {
    // btnGo receiving the focus starts the run like its click, when the learner moves the
    // focus there with the keyboard. A press of the mouse gives it the focus too, but its
    // click follows; and the focus that comes back with the window's activation is no move
    // of the learner's.
    if (watched == btnGo && event->type() == QEvent::FocusIn) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason) btnGoClick();
    }
    return ChromeForm::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------------------
// What the window shows

void TfrmTestSet::ShowRun() {
    const auto& grid = run_.Grid();
    for (int col = 0; col < TestSetColumns; ++col) {
        sgTestList->horizontalHeaderItem(col)->setText(UiText(grid[0][col]));
        for (int row = 1; row <= TestSetRows; ++row)
            sgTestList->item(row - 1, col)->setText(UiText(grid[row][col]));
    }
    SetCaption(lbSel, UiText(run_.SelText()));
    const bool shown = run_.ButtonsShown();
    for (QPushButton* b : {btnGo, btnReset}) {
        b->setVisible(shown);
        b->setEnabled(shown);
    }
    // Comes last because the buttons change the extent of the visible controls. As designed they
    // reach down to 200 + 25 = 225; without them lbSel is lowest, at 206 + 14 = 220.
    FitToControls();
}

void TfrmTestSet::FitToControls() {
    // The window takes the size of its visible controls.
    fitClientToControls();
}

// ---------------------------------------------------------------------------------------
// The windows around the run

std::vector<std::string> TfrmTestSet::FindTestSets() {
    return FindFiles(ExePath, "*.LXT").files;
}

int TfrmTestSet::LangListIndex(int list) {
    return (list == 1 ? cbLang1 : cbLang2)->currentIndex();
}

void TfrmTestSet::CloseTestWindow(int kind) {
    QPointer<Form>* window = KindWindow(kind);
    // close() delivers the close event before it returns, so the test window's FormClose has
    // cleared its open flag and set any stop mark when the run goes on. The object itself is
    // deleted later.
    if (window && *window) (*window)->close();
}

void TfrmTestSet::OpenTestWindow(int kind) {
    // KindWindow serves only as a range test ahead of the cast; the window need not exist yet.
    if (KindWindow(kind)) ShowTestWindow(static_cast<TestKind>(kind));
}

} // namespace lex
