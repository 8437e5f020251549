// The synonym and the antonym test: one window logic within one language, SrcLang. A
// headword is shown and ten headwords of the same language are offered in a drop-down
// list; the right one is the headword's first synonym (antonym). The two windows differ
// only in what a SynAntWindowKind holds; the question draw and the judging are those of
// syn_ant_test.h, and the window lays out what the draw returns.
#pragma once

#include <QComboBox>
#include <QLabel>
#include <string>

#include "form_pos.h"
#include "syn_ant_test.h"
#include "test_window.h"

namespace lex {

// What sets the synonym window and the antonym window apart.
struct SynAntWindowKind {
    const SynAntKind& test; // the lists, accepted answers, marks and messages it works on
    const char* windowName; // "frmTSyn", "frmTAnt"
    const char* labelName;  // the label of the answer combo: "lblSyn", "lblAnt"
    const char* comboName;  // the answer combo: "cbSyn", "cbAnt"
    bool& open;             // TSynOpen, TAntOpen
    TFormPos& kept;         // TSynPos, TAntPos
    TTestWindow::Design design;
    int scoreLeft;       // the left edge of Score
    bool levelCatImeOff; // cbLevel and cbCat take no input-method composition
};

extern const SynAntWindowKind SynonymWindow;
extern const SynAntWindowKind AntonymWindow;

class TSynAntWindow : public TTestWindow {
    Q_OBJECT
  public:
    ~TSynAntWindow() override;

    QLabel* lblWord = nullptr;     // name of the language + its suffix + "Word"
    QLabel* lblGWord = nullptr;    // the question headword
    QLabel* lblCats = nullptr;     // type, level and categories of the question
    QLabel* lblAnswer = nullptr;   // lblSyn / lblAnt
    QComboBox* cbAnswer = nullptr; // cbSyn / cbAnt

  protected:
    TSynAntWindow(const SynAntWindowKind& kind, QWidget* parent);

    std::string TitleText() const override;
    std::string TypeLabelText() const override;
    std::string AnotherText() const override;
    void BuildOwnTexts() override;
    void SetAnswerFonts() override;
    void GenRec() override;
    Verdict JudgeAnswer() override;
    int AnswerLang() const override;
    int AnswerComboLang(const QString& name) const override;

  private:
    // The question, its categories and the answer combo stand clear of the labels before
    // them.
    void KeepRowsClear();

    const SynAntWindowKind& kind_;
    SynAntQuestion question_;
    // The language of the question on show; SrcLang may have changed since it was drawn.
    int questionLang_ = 0;
};

class TfrmTSyn : public TSynAntWindow {
    Q_OBJECT
  public:
    explicit TfrmTSyn(QWidget* parent = nullptr);
    QLabel*& lblSyn = lblAnswer;
    QComboBox*& cbSyn = cbAnswer;
};

class TfrmTAnt : public TSynAntWindow {
    Q_OBJECT
  public:
    explicit TfrmTAnt(QWidget* parent = nullptr);
    QLabel*& lblAnt = lblAnswer;
    QComboBox*& cbAnt = cbAnswer;
};

} // namespace lex
