// The main window of the test program: the buttons that open the tests, the flag button
// that switches the interface language between the two languages of the pair, the flags
// of the pair, the running score and the record counts. Its creation handler loads
// everything the tests need; its close ends the program.
#pragma once

#include <QLabel>
#include <QPushButton>

#include "chrome_form.h"
#include "entry.h"

namespace lex {

class TfrmTestMenu : public ChromeForm {
    Q_OBJECT
  public:
    // The window as designed, frame included.
    static constexpr int DesignWidth = 751;
    static constexpr int DesignHeight = 390;
    static constexpr int DesignBorderWidth = 2;

    // Creates the window and runs its creation handler (which loads everything).
    explicit TfrmTestMenu(QWidget* parent = nullptr);
    ~TfrmTestMenu() override;

    // The controls; every one carries its name as its object name.
    QLabel* lblLang = nullptr;
    QPushButton* btnLang = nullptr;
    Arr1<QPushButton*, 11> BitBtn{}; // BitBtn1 .. BitBtn11: the flag glyph of each language
    Arr1<QLabel*, 11> Image{};       // Image1 .. Image11: the flag picture of each language
    QLabel* ImageA = nullptr;
    QLabel* ImageB = nullptr;
    QPushButton* btnTest12 = nullptr;
    QPushButton* btnTest21 = nullptr;
    QPushButton* btnTestSyn1 = nullptr;
    QPushButton* btnTestSyn2 = nullptr;
    QPushButton* btnTestAnt1 = nullptr;
    QPushButton* btnTestAnt2 = nullptr;
    QPushButton* btnTestSent1 = nullptr;
    QPushButton* btnTestSent2 = nullptr;
    QPushButton* btnTestSet = nullptr;
    QLabel* Score = nullptr;
    QLabel* lblRecords = nullptr;
    QLabel* Image0 = nullptr;
    QLabel* lblNotice = nullptr;

    // Start-up and shutdown.
    void FormCreate();
    void FormActivate();
    void FormClose();
    void TermAppl();

    // The test buttons and the interface-language switch.
    void btnTest12Click();
    void btnTest21Click();
    void btnTestSyn1Click();
    void btnTestSyn2Click();
    void btnTestAnt1Click();
    void btnTestAnt2Click();
    void btnTestSent1Click();
    void btnTestSent2Click();
    void btnTestSetClick();
    void btnLangClick();

    // The window's texts, fonts and flags for the interface language, and its colours.
    void BuildForm();
    void SetBackground();

    // TermAppl has run (it runs once per run).
    bool Terminated() const { return terminated_; }

  protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void CreateControls();
    void ConnectHandlers();
    void PlaceAnchoredControls();
    void ReadBounds();
    void LoadLanguage(int L, QPushButton* sentenceButton);

    bool terminated_ = false;
};

// The main window while it exists.
extern TfrmTestMenu* frmTestMenu;

} // namespace lex
