#include "tsyn_ant.h"

#include <algorithm>
#include <initializer_list>

#include "code_page.h"
#include "combo_items.h"
#include "identity.h"
#include "languages.h"
#include "random_below.h"
#include "row_flow.h"
#include "test_state.h"
#include "ui_texts.h"

namespace lex {

const SynAntWindowKind SynonymWindow{
    .test = SynonymTest,
    .windowName = "frmTSyn",
    .labelName = "lblSyn",
    .comboName = "cbSyn",
    .open = TSynOpen,
    .kept = TSynPos,
    .design = {.width = 804, .height = 147, .stayOnTop = true, .marksBeforeRunTest = true},
    .scoreLeft = 1,
    .levelCatImeOff = true,
};

const SynAntWindowKind AntonymWindow{
    .test = AntonymTest,
    .windowName = "frmTAnt",
    .labelName = "lblAnt",
    .comboName = "cbAnt",
    .open = TAntOpen,
    .kept = TAntPos,
    .design = {.width = 804, .height = 148, .stayOnTop = true, .sizesToControls = true},
    .scoreLeft = 5,
    .levelCatImeOff = false,
};

namespace {

// The name of language L in the interface language followed by its suffix; empty for a
// number outside 1..11.
std::string NameWithSuffix(int L) {
    return ValidLang(L) ? UiLangName(L) + LangSuffix[L] : std::string();
}

// The designed places of the question, its categories and the answer combo.
constexpr int kQuestionLeft = 128;
constexpr int kCatsLeft = 368;
constexpr int kComboLeft = 125;
constexpr int kComboWidth = 236;

// Rows the answer combo drops down.
constexpr int kChoiceRows = 11;

} // namespace

TSynAntWindow::TSynAntWindow(const SynAntWindowKind& kind, QWidget* parent)
    : TTestWindow(kind.design, kind.open, kind.kept, parent), kind_(kind) {
    setObjectName(QLatin1String(kind_.windowName));
    lblWord = MakeOwnLabel("lblWord", 1, 56);
    lblGWord = MakeOwnLabel("lblGWord", kQuestionLeft, 56);
    lblCats = MakeOwnLabel("lblCats", kCatsLeft, 56);
    lblAnswer = MakeOwnLabel(kind_.labelName, 1, 80);
    cbAnswer = MakeCombo(kind_.comboName, kComboLeft, 75, kComboWidth, kChoiceRows);
    Score->move(kind_.scoreLeft, Score->y());
    if (kind_.levelCatImeOff) {
        cbLevel->setAttribute(Qt::WA_InputMethodEnabled, false);
        cbCat->setAttribute(Qt::WA_InputMethodEnabled, false);
    }
    // The answer combo comes first in the tab order, the frame's controls after it in their
    // order: each is put right after the combo, the last one first.
    for (QWidget* next :
         std::initializer_list<QWidget*>{btnAnother, btnCheck, btnRes, cbType, cbCat, cbLevel})
        setTabOrder(cbAnswer, next);
    RunFormCreate();
}

TSynAntWindow::~TSynAntWindow() = default;

std::string TSynAntWindow::TitleText() const {
    return ProgName + " " + Msg(7) + " " + NameWithSuffix(SrcLang) + " " +
           Msg(kind_.test.titleMessage);
}

std::string TSynAntWindow::TypeLabelText() const {
    return Msg(7) + " " + Msg(22);
}

std::string TSynAntWindow::AnotherText() const {
    return Msg(13) + " " + Msg(4) + "?";
}

void TSynAntWindow::BuildOwnTexts() {
    SetUiFont(lblWord);
    SetLabelText(lblWord, NameWithSuffix(SrcLang) + " " + Msg(4), UiLang);
    SetUiFont(lblAnswer);
    SetLabelText(lblAnswer, Msg(kind_.test.answerLabelMessage), UiLang);
    SetUiFont(lblCats);
    KeepRowsClear();
}

void TSynAntWindow::SetAnswerFonts() {
    SetLabelText(lblGWord, std::string(), SrcLang);
    SetLangFont(lblGWord, SrcLang);
    cbAnswer->clear();
    SetLangFont(cbAnswer, SrcLang);
}

void TSynAntWindow::GenRec() {
    const int L = SrcLang;
    SetLabelText(lblGWord, std::string(), L);
    WordBoxes boxes;
    boxes.level = ChosenLevel();
    boxes.catIndex = std::max(0, cbCat->currentIndex());
    boxes.cat = ChosenCategory();
    boxes.type = TypeFilter;
    question_ = DrawSynAntQuestion(kind_.test, boxes, RandomFrom(ProgramGenerator()));
    if (!question_.asked) {
        // The previous question's choices stay, but its answer is gone: nothing can be
        // checked until a new question is drawn.
        btnCheck->setEnabled(false);
        btnCheck->hide();
        ReportNoQuestion();
        return;
    }
    questionLang_ = L;

    SetLabelText(lblGWord, question_.questionWord, L);
    SetLabelText(lblCats, question_.cats, UiLang);
    KeepRowsClear();
    // The combo sorts the choices itself and shows none chosen; each item keeps its bytes,
    // which are what is judged.
    cbAnswer->clear();
    for (const std::string& item : question_.items)
        AddSortedItem(cbAnswer, DecodeLang(item, L), item);
    cbAnswer->setCurrentIndex(-1);
    cbAnswer->setFocus();
    ShowAnswering();
}

void TSynAntWindow::KeepRowsClear() {
    KeepRightOf(lblGWord, kQuestionLeft, lblWord);
    KeepRightOf(lblCats, kCatsLeft, lblGWord);
    KeepRightOf(cbAnswer, kComboLeft, kComboWidth, lblAnswer);
}

TTestWindow::Verdict TSynAntWindow::JudgeAnswer() {
    const lex::Verdict v = JudgeSynAntAnswer(kind_.test, question_, TextBytes(cbAnswer));
    return {v.right, " " + v.rightAnswer, v.rightAnswer};
}

int TSynAntWindow::AnswerLang() const {
    return question_.asked ? questionLang_ : SrcLang;
}

int TSynAntWindow::AnswerComboLang(const QString& name) const {
    return name == QLatin1String(kind_.comboName) ? AnswerLang() : 0;
}

TfrmTSyn::TfrmTSyn(QWidget* parent) : TSynAntWindow(SynonymWindow, parent) {}

TfrmTAnt::TfrmTAnt(QWidget* parent) : TSynAntWindow(AntonymWindow, parent) {}

} // namespace lex
