// The sentence test: a sentence of SrcLang with up to three gaps, one drop-down list of
// options per gap; the answer is right when every gap holds its right option. Built on the
// test window frame; the draw and the judging are those of sentence_test.h, the window lays
// out what they return.
#pragma once

#include <QComboBox>
#include <QLabel>
#include <QStatusBar>
#include <array>
#include <string>

#include "sentence_test.h"
#include "test_window.h"

namespace lex {

class TfrmTSnt : public TTestWindow {
    Q_OBJECT
  public:
    // The window as designed, frame included.
    static constexpr int DesignWidth = 1149;
    static constexpr int DesignHeight = 161;
    // The gap boxes' width.
    static constexpr int AnswerWidth = 121;

    // Creates the window and runs its creation handler, which draws the first sentence.
    explicit TfrmTSnt(QWidget* parent = nullptr);
    ~TfrmTSnt() override;

    // Its own controls; each carries its name as object name.
    QLabel* lblLevel = nullptr;
    QLabel* lbAnswer1 = nullptr;
    QLabel* lbAnswer2 = nullptr;
    QLabel* lbAnswer3 = nullptr;
    QLabel* lbSent1 = nullptr;
    QLabel* lbSent2 = nullptr;
    QLabel* lbSent3 = nullptr;
    QLabel* lbSent4 = nullptr;
    QComboBox* cbAnswer1 = nullptr;
    QComboBox* cbAnswer2 = nullptr;
    QComboBox* cbAnswer3 = nullptr;
    QStatusBar* StatusBar1 = nullptr;

    // The level box has no change handler: a new level applies from the next draw.
    void cbLevelChange() override;
    // A category or sentence type that no sentence can have with the other box's choice is
    // withdrawn (its box goes back to its empty item); then a new sentence is drawn.
    void cbCatChange() override;
    void cbTypeChange() override;

    // The sentence shown (not asked: none could be drawn).
    const SentenceQuestion& Question() const { return question_; }

  protected:
    std::string TitleText() const override;
    std::string TypeLabelText() const override;
    std::string AnotherText() const override;
    void BuildOwnTexts() override;
    void SetAnswerFonts() override;
    void GenRec() override;
    Verdict JudgeAnswer() override;
    int AnswerLang() const override;
    int AnswerComboLang(const QString& name) const override;

    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void CreateOwnControls();
    void PlaceFrameControls();
    void PlaceFilterRow();
    void PlaceStatusBar();
    SentenceBoxes Boxes() const;
    void ResetAnswerArea();
    void ShowSentence();
    static void SetPart(QLabel* label, const std::string& bytes);

    std::array<QLabel*, 4> parts_{};
    std::array<QComboBox*, 3> gaps_{};
    std::array<QLabel*, 3> gapLabels_{};
    SentenceQuestion question_;
    // The language of the sentence shown: the right sentence and the options are in its
    // code page, also after the menu has handed the window the other language.
    int sentenceLang_ = 0;
    int statusHeight_ = 0;
};

} // namespace lex
