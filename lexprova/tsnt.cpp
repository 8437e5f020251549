#include "tsnt.h"

#include <QEvent>
#include <QSignalBlocker>
#include <algorithm>

#include "code_page.h"
#include "combo_items.h"
#include "form_pos.h"
#include "identity.h"
#include "labels.h"
#include "languages.h"
#include "random_below.h"
#include "row_flow.h"
#include "test_state.h"
#include "ui_texts.h"

namespace lex {

namespace {

constexpr int kStatusTop = 115;
// Rows a gap box drops down: its options all at once.
constexpr int kGapRows = 8;

TTestWindow::Design SentenceDesign() {
    TTestWindow::Design d;
    d.width = TfrmTSnt::DesignWidth;
    d.height = TfrmTSnt::DesignHeight;
    d.stayOnTop = false;
    d.sentenceTypes = true;
    d.resultWidth = 801;
    return d;
}

} // namespace

TfrmTSnt::TfrmTSnt(QWidget* parent) : TTestWindow(SentenceDesign(), TSntOpen, TSntPos, parent) {
    setObjectName(QStringLiteral("frmTSnt"));
    CreateOwnControls();
    PlaceFrameControls();
    RunFormCreate();
}

TfrmTSnt::~TfrmTSnt() = default;

void TfrmTSnt::CreateOwnControls() {
    lblLevel = MakeOwnLabel("lblLevel", 408, 0);
    lblLevel->resize(lblLevel->width(), ComboHeight);

    lbAnswer1 = MakeOwnLabel("lbAnswer1", 160, 24);
    lbAnswer2 = MakeOwnLabel("lbAnswer2", 440, 24);
    lbAnswer3 = MakeOwnLabel("lbAnswer3", 720, 24);
    lbSent1 = MakeOwnLabel("lbSent1", 0, 44);
    lbSent2 = MakeOwnLabel("lbSent2", 280, 44);
    lbSent3 = MakeOwnLabel("lbSent3", 560, 44);
    lbSent4 = MakeOwnLabel("lbSent4", 840, 44);
    cbAnswer1 = MakeCombo("cbAnswer1", 160, 40, AnswerWidth, kGapRows);
    cbAnswer2 = MakeCombo("cbAnswer2", 440, 40, AnswerWidth, kGapRows);
    cbAnswer3 = MakeCombo("cbAnswer3", 720, 40, AnswerWidth, kGapRows);
    parts_ = {lbSent1, lbSent2, lbSent3, lbSent4};
    gaps_ = {cbAnswer1, cbAnswer2, cbAnswer3};
    gapLabels_ = {lbAnswer1, lbAnswer2, lbAnswer3};

    StatusBar1 = new QStatusBar(client());
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    // As designed it fills the client area below its top.
    statusHeight_ = std::max(1, clientHeight() - kStatusTop);
    PlaceStatusBar();
    // The status bar keeps to the bottom edge, across the whole width.
    client()->installEventFilter(this);
}

void TfrmTSnt::PlaceFrameControls() {
    // The filter row: category, sentence type, level (placed with their texts).
    SetLeftEdge(lblCat, 0);
    cbCat->move(56, 0);
    lblType->setGeometry(216, 0, lblType->width(), ComboHeight);
    cbType->move(248, 0);
    cbLevel->move(448, 0);

    btnRes->setGeometry(0, 64, ShortResultWidth, ButtonHeight);
    lblRes1->move(112, 72);
    lblRes2->move(184, 72);
    btnCheck->move(808, 64);
    btnAnother->move(888, 64);
    Score->move(8, 96);
}

void TfrmTSnt::PlaceStatusBar() {
    StatusBar1->setGeometry(0, clientHeight() - statusHeight_, clientWidth(), statusHeight_);
}

bool TfrmTSnt::eventFilter(QObject* watched, QEvent* event) {
    if (watched == client() && event->type() == QEvent::Resize && StatusBar1) PlaceStatusBar();
    return TTestWindow::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------------------
// Texts and fonts

std::string TfrmTSnt::TitleText() const {
    return ProgName + " " + Msg(7) + " " + UiLangName(SrcLang) + Msg(42);
}

std::string TfrmTSnt::TypeLabelText() const {
    return Msg(22);
}

std::string TfrmTSnt::AnotherText() const {
    return Msg(13) + "?";
}

void TfrmTSnt::BuildOwnTexts() {
    SetUiFont(lblLevel);
    SetCaption(lblLevel, UiText(Msg(60)));
    for (QLabel* label : gapLabels_) {
        SetUiFont(label);
        SetCaption(label, UiText(Msg(45)));
    }
    SetUiFont(btnRes);
    btnRes->setEnabled(false);
    btnRes->hide();
    SetUiFont(StatusBar1);
    PlaceFilterRow();
}

void TfrmTSnt::PlaceFilterRow() {
    // Each control at its designed place, unless the one before it reaches that far (a
    // label whose text is wider than the room the design gives it): the box after it, and
    // the pairs after that, move to the right. The boxes keep their width.
    KeepRightOf(static_cast<QWidget*>(cbCat), 56, lblCat);
    KeepRightOf(lblType, 216, cbCat);
    KeepRightOf(static_cast<QWidget*>(cbType), 248, lblType);
    KeepRightOf(lblLevel, 408, cbType);
    KeepRightOf(static_cast<QWidget*>(cbLevel), 448, lblLevel);
}

void TfrmTSnt::SetAnswerFonts() {
    for (QComboBox* gap : gaps_)
        SetLangFont(gap, SrcLang);
    for (QLabel* part : parts_) {
        SetLangFont(part, SrcLang);
        // A script with taller letters keeps them whole.
        part->resize(part->width(), std::max(LabelHeight, part->fontMetrics().height()));
    }
}

int TfrmTSnt::AnswerLang() const {
    return question_.asked ? sentenceLang_ : SrcLang;
}

int TfrmTSnt::AnswerComboLang(const QString& name) const {
    for (QComboBox* gap : gaps_)
        if (gap && gap->objectName() == name) return AnswerLang();
    return 0;
}

// ---------------------------------------------------------------------------------------
// The draw

SentenceBoxes TfrmTSnt::Boxes() const {
    SentenceBoxes boxes;
    boxes.level = ChosenLevel();
    boxes.catIndex = std::max(0, cbCat->currentIndex());
    boxes.cat = ChosenCategory();
    boxes.typeIndex = std::max(0, cbType->currentIndex());
    boxes.type = ChosenSentType();
    return boxes;
}

void TfrmTSnt::SetPart(QLabel* label, const std::string& bytes) {
    SetLabelText(label, bytes, SrcLang);
    // Exactly as wide as its text, so that the gaps stand 5 pixels after their parts: an
    // empty part takes no room.
    const QString text = label->text();
    label->resize(label->fontMetrics().horizontalAdvance(text), label->height());
}

void TfrmTSnt::ResetAnswerArea() {
    for (QComboBox* gap : gaps_) {
        gap->clear();
        gap->hide();
        gap->setEnabled(false);
    }
    for (QLabel* part : parts_)
        SetPart(part, std::string());
    for (QLabel* label : gapLabels_)
        label->hide();
    lblRes1->hide();
    lblRes2->hide();
}

void TfrmTSnt::GenRec() {
    StatusBar1->clearMessage();
    sentenceLang_ = SrcLang;
    question_ = DrawSentence(Boxes(), RandomFrom(ProgramGenerator()));
    ResetAnswerArea();
    if (!question_.asked) {
        StatusBar1->showMessage(UiText(Msg(61)));
        // No sentence is shown, so there is nothing to check until one is drawn.
        btnCheck->hide();
        btnCheck->setEnabled(false);
        return;
    }
    ShowSentence();
    ShowAnswering();
}

void TfrmTSnt::ShowSentence() {
    for (int k = 0; k < 4; ++k)
        SetPart(parts_[k], question_.parts[k + 1]);

    const SentenceLayout at =
        LayOutSentence(lbSent1->width(), cbAnswer1->width(), lbSent2->width(), cbAnswer2->width());
    cbAnswer1->move(at.answer1, cbAnswer1->y());
    lbAnswer1->move(at.answer1, lbAnswer1->y());
    lbSent2->move(at.sent2, lbSent2->y());
    cbAnswer2->move(at.answer2, cbAnswer2->y());
    lbAnswer2->move(at.answer2, lbAnswer2->y());
    lbSent3->move(at.sent3, lbSent3->y());
    cbAnswer3->move(at.answer3, cbAnswer3->y());
    lbAnswer3->move(at.answer3, lbAnswer3->y());
    lbSent4->move(at.sent4, lbSent4->y());

    for (int g = 1; g <= 3; ++g) {
        QComboBox* gap = gaps_[g - 1];
        if (!question_.gapShown[g]) continue;
        for (const std::string& option : question_.options[g])
            AddSortedItem(gap, DecodeLang(option, sentenceLang_), option);
        // No option is chosen until the learner chooses one.
        gap->setCurrentIndex(-1);
        gap->setEnabled(true);
        gap->show();
        gapLabels_[g - 1]->show();
    }
}

// ---------------------------------------------------------------------------------------
// Judging

TTestWindow::Verdict TfrmTSnt::JudgeAnswer() {
    const lex::Verdict v = JudgeSentence(
        question_, {TextBytes(cbAnswer1), TextBytes(cbAnswer2), TextBytes(cbAnswer3)});
    return {v.right, v.rightAnswer, v.rightAnswer};
}

// ---------------------------------------------------------------------------------------
// The filter boxes

void TfrmTSnt::cbLevelChange() {}

void TfrmTSnt::cbCatChange() {
    if (Bare()) return;
    if (WithdrawSentenceCategory(Boxes())) {
        const QSignalBlocker quiet(cbCat);
        cbCat->setCurrentIndex(0);
    }
    GenRec();
}

void TfrmTSnt::cbTypeChange() {
    if (Bare()) return;
    if (WithdrawSentenceType(Boxes())) {
        const QSignalBlocker quiet(cbType);
        cbType->setCurrentIndex(0);
    }
    GenRec();
}

} // namespace lex
