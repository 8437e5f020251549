// The test-set window: the test-set files of the program folder with their state, the two
// languages of a run, and the run itself, which opens the test window of each open item in
// turn and records the results in the set's file. The window shows what its TestSetRun
// holds and forwards its events to it; the run acts on the test windows through this
// window's TestSetWindows side.
#pragma once

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <functional>
#include <string>
#include <vector>

#include "chrome_form.h"
#include "test_set_run.h"

namespace lex {

class TfrmTestSet : public ChromeForm, private TestSetWindows {
    Q_OBJECT
  public:
    // The client area as designed.
    static constexpr int DesignClientWidth = 651;
    static constexpr int DesignClientHeight = 225;
    static constexpr int RowHeight = 21;
    // The background of the grid's header row: the colour of an inactive title bar.
    static const QColor HeaderColour;

    // Creates the window and runs its creation handler, which lists the sets.
    explicit TfrmTestSet(QWidget* parent = nullptr);
    ~TfrmTestSet() override;

    // The controls; each carries its name as object name. sgTestList's header row is the
    // grid's row 0, its table rows 0..8 are the grid's rows 1..9.
    QLabel* lbLang1 = nullptr;
    QLabel* lbLang2 = nullptr;
    QComboBox* cbLang1 = nullptr;
    QComboBox* cbLang2 = nullptr;
    QLabel* lbInstruct = nullptr;
    QTableWidget* sgTestList = nullptr;
    QLabel* lbSel = nullptr;
    QPushButton* btnGo = nullptr;
    QPushButton* btnReset = nullptr;
    QLabel* lblNotice = nullptr;

    // The window's title text.
    std::string& TestSetCaption = CaptionText;

    // The handlers.
    void FormCreate();
    void FormActivate();
    void FormClose();
    void sgTestListClick();
    void btnGoClick();
    void btnResetClick();
    // Fills the grid with the sets of the program folder.
    void BuildList();

    // The list and the run the window shows.
    const TestSetRun& Run() const { return run_; }
    // The window has run its close (it is destroyed once the current event is handled).
    bool Closed() const { return closed_; }

  protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void CreateControls();
    void ConnectHandlers();
    void FillLangList(QComboBox* combo);
    void Act(const std::function<void()>& step);
    void ShowRun();
    void FitToControls();

    // What the run needs of the windows around it.
    std::vector<std::string> FindTestSets() override;
    int LangListIndex(int list) override;
    void CloseTestWindow(int kind) override;
    void OpenTestWindow(int kind) override;

    TestSetRun run_{static_cast<TestSetWindows&>(*this)};
    bool closed_ = false;
};

} // namespace lex
