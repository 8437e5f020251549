// The main window of the word-list program: the word list of language A under its filters,
// the start box, the coloured detail lines of the chosen word, the pair swap, the
// interface-language switch and the menu.
#pragma once

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QToolButton>
#include <string>

#include "chrome_form.h"
#include "detail_lines.h"
#include "entry.h"
#include "word_grid.h"

namespace lex {

// How the user moved the detail lines' scroll bar.
enum TScrollCode {
    scLineUp,
    scLineDown,
    scPageUp,
    scPageDown,
    scPosition,
    scTrack,
    scTop,
    scBottom
};

class TfrmListMenu : public ChromeForm {
    Q_OBJECT
  public:
    static constexpr int DesignClientWidth = 839;
    static constexpr int DesignClientHeight = 529;
    static constexpr int DesignBorderWidth = 5;
    static constexpr int MenuBarHeight = 20;

    // Creates the window and runs its creation handler (which loads everything).
    explicit TfrmListMenu(QWidget* parent = nullptr);
    ~TfrmListMenu() override;

    // The controls; every one carries its name as its object name.
    QMenuBar* AboutMenu = nullptr;
    QMenu* File1 = nullptr;
    QAction* Exit1 = nullptr;
    QMenu* Help = nullptr;
    QAction* AboutApp1 = nullptr;
    // The client area below the menu bar, on which the controls stand at their places.
    QWidget* ClientArea = nullptr;
    QLabel* lblStart = nullptr;
    QLineEdit* edStart = nullptr;
    QPushButton* btnSearch = nullptr;
    QLabel* lblSearch = nullptr;
    QLabel* lblLangA = nullptr;
    QLabel* lblLangB = nullptr;
    TWordGrid* sgLangA = nullptr;
    QToolButton* btnSwitch = nullptr;
    Arr1<QLineEdit*, VisibleDetailLines> edLangB{}; // edLangB01 .. edLangB33
    QScrollBar* sbLangB = nullptr;
    QLabel* lblType = nullptr;
    QComboBox* cbType = nullptr;
    QLabel* lblCat = nullptr;
    QComboBox* cbCat = nullptr;
    QLabel* lblLang = nullptr;
    QPushButton* btnLang = nullptr;
    QLabel* lblRecA = nullptr;
    QLabel* lblRecB = nullptr;
    QLabel* lblNotice = nullptr;
    QStatusBar* StatusBar1 = nullptr;
    Arr1<QPushButton*, 11> BitBtn{}; // BitBtn1 .. BitBtn11: the flag of each language

    // Start-up, menus and shutdown.
    void FormCreate();
    void FormActivate();
    void FormClose();
    void Exit1Click();
    void AboutApp1Click();
    void btnLangClick();
    void BitBtnSwitchClick();
    void SetMenuText();
    void BuildForm();
    void TermAppl();

    // The word list.
    void BuildList();
    // Text is in language A's code page.
    int LocStart(const std::string& Text);
    void edStartChange();
    void cbTypeChange();
    void cbCatChange();
    void btnSearchClick();

    // The detail view.
    void ShowWord(int Row);
    void ShowText(int Top);
    void edLangBClear();
    void sgLangASelectCell(int ACol, int ARow, bool& CanSelect);
    void sbLangBScroll(TScrollCode ScrollCode, int& ScrollPos);

    // lblSearch: message 119 + " " + message 118 + ": " + SearchText when show, else empty.
    void ShowSearchCaption(bool show);

    // TermAppl has run (it runs once per run).
    bool Terminated() const { return terminated_; }

  protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void CreateControls();
    void ConnectHandlers();
    void PlaceBottomControls();

    bool terminated_ = false;
    // The bytes of each cbCat item, in the interface language's code page.
    std::vector<std::string> catItems_;
};

// The main window while it exists.
extern TfrmListMenu* frmListMenu;
// The far-east locale flag as it was at start; restored at shutdown.
extern bool SavedFarEast;

} // namespace lex
