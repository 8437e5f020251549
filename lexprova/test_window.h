// The frame that the four test windows share: creation, the bounds kept while the program
// runs, the title, the filter boxes and their handlers, the check, result and
// another-question buttons with the verdict, the running score, the close, and the
// reporting to a running test set.
//
// A test window derives from TTestWindow:
//  - its constructor passes its Design, its open flag and its kept bounds to the frame's,
//    creates its own controls on client() (MakeOwnLabel, MakeCombo, or any widget
//    named as designed), moves the frame's controls where its design has them, and ends
//    with RunFormCreate(), which runs the creation handler once the window is complete;
//  - it supplies the texts of its title, its type label and its another-question button,
//    the texts and fonts of its own controls, the language of its answer, its question
//    draw GenRec and its judging step JudgeAnswer;
//  - an answer combo drawn in its language's font is named in AnswerComboLang;
//  - a filter box that does more (or nothing) when changed overrides its handler.
// GenRec ends with ShowAnswering when it drew a question, or calls ReportNoQuestion (the
// sentence test shows message 61 in its status line instead); the chosen filters are read
// through ChosenLevel, ChosenCategory, ChosenSentType and TypeFilter, and during a run
// through the run filters of the shared run state.
#pragma once

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <string>

#include "chrome_form.h"
#include "form_pos.h"

namespace lex {

// The glyph and default caption of a glyph button.
enum class BitBtnKind { Custom, OK, Cancel };

class TTestWindow : public ChromeForm {
    Q_OBJECT
  public:
    // How a test window's design differs from the others'.
    struct Design {
        // The window's size as designed, frame included.
        int width = 804;
        int height = 152;
        bool stayOnTop = true;
        // The window takes the size of its visible controls (and cannot be sized).
        bool sizesToControls = false;
        // cbType lists the sentence types instead of the word types; its chosen type is
        // then no TypeFilter.
        bool sentenceTypes = false;
        // Width of btnRes for a right answer, and for a wrong one that carries its answer.
        int resultWidth = 417;
        // InCreate, Moved and TypeFilter are set before the run test of the creation.
        bool marksBeforeRunTest = false;
    };

    // The judging step's verdict, with the texts of the right answer (in the code page of
    // the answer's language) for a wrong one.
    struct Verdict {
        bool right = false;
        // Follows message 15 + "! - " on btnRes.
        std::string answerOnButton;
        // Shown in lblRes1, in the answer language's font, when the answer cannot stand
        // on the button.
        std::string answerOnLabel;
    };

    static constexpr int ShortResultWidth = 105;
    static constexpr int ButtonHeight = 25;
    static constexpr int ComboHeight = 21;
    static constexpr int LabelHeight = 16;
    static constexpr int TextPixels = 12;

    ~TTestWindow() override;

    // The controls every test window has; each carries its design name as object name.
    QLabel* Score = nullptr;
    QLabel* lblNotice = nullptr;
    QLabel* lblType = nullptr;
    QComboBox* cbType = nullptr;
    QLabel* lblCat = nullptr;
    QComboBox* cbCat = nullptr;
    QComboBox* cbLevel = nullptr;
    QPushButton* btnCheck = nullptr;
    QPushButton* btnAnother = nullptr;
    QPushButton* btnRes = nullptr;
    QLabel* lblRes1 = nullptr;
    QLabel* lblRes2 = nullptr;

    // The window's word type filter (word-based tests), 0 = all types.
    int TypeFilter = 0;

    // The handlers.
    void FormCreate();
    void FormClose();
    void btnCheckClick();
    void btnResClick();
    void btnAnotherClick();
    // Outside a run a changed filter gives a new question; a test may do more (or less).
    virtual void cbLevelChange();
    virtual void cbCatChange();
    virtual void cbTypeChange();

    // The chosen filter values: the level (cbLevel's item index), the category (found by
    // its name in the interface language) and the sentence type (by its name); 0 = none.
    int ChosenLevel() const;
    int ChosenCategory() const;
    int ChosenSentType() const;

    // The window was created while a run's item was already answered or stopped: it set
    // nothing up, draws no question, takes no input, and its close leaves the open flag,
    // the kept bounds and the run alone.
    bool Bare() const { return bare_; }
    // The window has run its close (it is destroyed once the current event is handled).
    bool Closed() const { return closed_; }
    // The glyph btnRes shows.
    BitBtnKind ResultKind() const { return resultKind_; }
    const Design& design() const { return design_; }

  protected:
    TTestWindow(const Design& design, bool& openFlag, TFormPos& keptBounds,
                QWidget* parent = nullptr);

    // Runs FormCreate; an error raised there is shown in the standard error box and the
    // window still comes up. The last step of a test window's constructor.
    void RunFormCreate();

    // The title text, in the interface language's code page.
    virtual std::string TitleText() const = 0;
    // The texts of lblType and btnAnother.
    virtual std::string TypeLabelText() const = 0;
    virtual std::string AnotherText() const = 0;
    // The texts of the test's own labels, each in the interface font (creation).
    virtual void BuildOwnTexts() = 0;
    // The fonts of the question and answer controls, each of its language (creation).
    virtual void SetAnswerFonts() = 0;
    // Draws the next question under the filters and lays it out for answering
    // (ShowAnswering), or reports that none can be drawn (ReportNoQuestion).
    virtual void GenRec() = 0;
    // Judges the chosen answer.
    virtual Verdict JudgeAnswer() = 0;
    // The language of the answer (its font shows the right answer in lblRes1).
    virtual int AnswerLang() const = 0;

    // A bold label of the design at its place, whose width follows its text.
    QLabel* MakeOwnLabel(const char* name, int left, int top);
    // An owner-drawn combo of the design (items drawn by cbDrawItem in the font of the
    // language AnswerComboLang gives for its name) dropping down rows items.
    QComboBox* MakeCombo(const char* name, int left, int top, int width, int rows);
    // Gives w the interface font, or the font of language L, its size and style kept.
    void SetUiFont(QWidget* w) const;
    static void SetLangFont(QWidget* w, int L);
    // The frame's part of the answering state: btnCheck shown and enabled, btnRes hidden
    // and disabled, lblRes1 and lblRes2 hidden.
    void ShowAnswering();
    // No question under the filters: message 61 in a message box; during a run the window
    // then closes itself (which stops the run).
    void ReportNoQuestion();
    // Sets a label's text (bytes in the code page of language L) and fits its width.
    static void SetLabelText(QLabel* label, const std::string& bytes, int L);

    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void CreateControls();
    void ConnectHandlers();
    void FillFilterBoxes();
    void SetKind(QPushButton* button, BitBtnKind kind);
    void FitToControls();
    void WatchLayout(QObject* child);

    Design design_;
    bool& open_;
    TFormPos& kept_;
    bool bare_ = false;
    bool closed_ = false;
    bool fitting_ = false;
    BitBtnKind resultKind_ = BitBtnKind::Custom;
};

} // namespace lex
