#include "tword.h"

#include <algorithm>

#include "code_page.h"
#include "combo_items.h"
#include "form_pos.h"
#include "identity.h"
#include "languages.h"
#include "random_below.h"
#include "row_flow.h"
#include "test_state.h"
#include "ui_texts.h"

namespace lex {

namespace {

// The designed places of the question, its categories and the answer combo.
constexpr int kQuestionLeft = 128;
constexpr int kCatsLeft = 368;
constexpr int kComboLeft = 125;
constexpr int kComboWidth = 236;

// Rows cbWord2 drops down: the empty item and ten choices.
constexpr int kChoiceRows = 11;

} // namespace

TTestWindow::Design TfrmTWord::WordDesign() {
    return {.width = 804, .height = 152, .stayOnTop = true, .sizesToControls = true};
}

TfrmTWord::TfrmTWord(QWidget* parent) : TTestWindow(WordDesign(), TWordOpen, TWordPos, parent) {
    setObjectName(QStringLiteral("frmTWord"));
    lblWord1 = MakeOwnLabel("lblWord1", 1, 56);
    lblWord = MakeOwnLabel("lblWord", kQuestionLeft, 56);
    lblCats = MakeOwnLabel("lblCats", kCatsLeft, 56);
    lblWord2 = MakeOwnLabel("lblWord2", 1, 80);
    cbWord2 = MakeCombo("cbWord2", kComboLeft, 75, kComboWidth, kChoiceRows);
    RunFormCreate();
}

TfrmTWord::~TfrmTWord() = default;

std::string TfrmTWord::TitleText() const {
    return ProgName + " " + Msg(7) + " " + Msg(4) + " - " + UiLangName(SrcLang);
}

std::string TfrmTWord::TypeLabelText() const {
    return Msg(7) + " " + Msg(22);
}

std::string TfrmTWord::AnotherText() const {
    return Msg(13);
}

void TfrmTWord::BuildOwnTexts() {
    SetUiFont(lblWord1);
    SetLabelText(lblWord1, UiLangName(SrcLang) + " " + Msg(4), UiLang);
    SetUiFont(lblWord2);
    SetLabelText(lblWord2, UiLangName(TgtLang) + " " + Msg(4), UiLang);
    SetUiFont(lblCats);
    KeepRowsClear();
}

void TfrmTWord::SetAnswerFonts() {
    SetLabelText(lblWord, std::string(), SrcLang);
    SetLangFont(lblWord, SrcLang);
    cbWord2->clear();
    SetLangFont(cbWord2, TgtLang);
}

void TfrmTWord::GenRec() {
    WordBoxes boxes;
    boxes.level = ChosenLevel();
    boxes.catIndex = std::max(0, cbCat->currentIndex());
    boxes.cat = ChosenCategory();
    boxes.type = TypeFilter;
    question_ = DrawWordQuestion(boxes, RandomFrom(ProgramGenerator()));
    if (!question_.asked) {
        // The previous question's controls stay, but its answer is gone: nothing can be
        // checked until a new question is drawn.
        btnCheck->setEnabled(false);
        btnCheck->hide();
        ReportNoQuestion();
        return;
    }

    SetLabelText(lblWord, question_.questionWord, question_.srcLang);
    SetLabelText(lblCats, question_.cats, UiLang);
    KeepRowsClear();
    // The box sorts the choices itself, the empty item first; each item keeps its bytes,
    // which are what is judged.
    cbWord2->clear();
    for (const std::string& item : question_.items)
        AddSortedItem(cbWord2, DecodeLang(item, question_.tgtLang), item);
    cbWord2->setCurrentIndex(0);
    cbWord2->setFocus();
    ShowAnswering();
}

void TfrmTWord::KeepRowsClear() {
    KeepRightOf(lblWord, kQuestionLeft, lblWord1);
    KeepRightOf(lblCats, kCatsLeft, lblWord);
    KeepRightOf(cbWord2, kComboLeft, kComboWidth, lblWord2);
}

TTestWindow::Verdict TfrmTWord::JudgeAnswer() {
    const lex::Verdict v = JudgeWordAnswer(question_, TextBytes(cbWord2));
    return {v.right, " " + v.rightAnswer, v.rightAnswer};
}

int TfrmTWord::AnswerLang() const {
    // The words on show are those of the answer language the question was drawn for (the
    // menu may have set another one since).
    return question_.asked ? question_.tgtLang : TgtLang;
}

int TfrmTWord::AnswerComboLang(const QString& name) const {
    return name == QLatin1String("cbWord2") ? AnswerLang() : 0;
}

} // namespace lex
