// The word test: a headword of the question language SrcLang is shown, and ten words of the
// answer language TgtLang are offered in a drop-down list under an empty item, one of them
// the headword's first translation. The question draw and the judging are those of
// word_test.h; the window lays out what the draw returns.
#pragma once

#include <QComboBox>
#include <QLabel>
#include <string>

#include "test_window.h"
#include "word_test.h"

namespace lex {

class TfrmTWord : public TTestWindow {
    Q_OBJECT
  public:
    explicit TfrmTWord(QWidget* parent = nullptr);
    ~TfrmTWord() override;

    QLabel* lblWord1 = nullptr; // name of the question language + "Word"
    QLabel* lblWord = nullptr;  // the question headword
    QLabel* lblCats = nullptr;  // type, level and categories of the question
    QLabel* lblWord2 = nullptr; // name of the answer language + "Word"
    QComboBox* cbWord2 = nullptr;

    static Design WordDesign();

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

  private:
    // The question, its categories and the answer combo stand clear of the labels before
    // them.
    void KeepRowsClear();

    WordQuestion question_;
};

} // namespace lex
