// The modal search window: takes the wildcard pattern that narrows the word list.
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "chrome_form.h"

namespace lex {

class TfrmSearch : public ChromeForm {
    Q_OBJECT
  public:
    static constexpr int DesignClientWidth = 542;
    static constexpr int DesignClientHeight = 110;

    // Creates the window and runs its creation handler; the window stays hidden.
    explicit TfrmSearch(QWidget* parent = nullptr);
    ~TfrmSearch() override;

    QLabel* lbText = nullptr;
    QLineEdit* edSearch = nullptr;
    QPushButton* btnSearch = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QLabel* lbDesc = nullptr;

    void FormCreate();
    void btnSearchClick();
    void BitBtn1Click();

    // Shows the window modally and returns when it has closed.
    void ShowModal();

  signals:
    void closed();

  protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

// The search window made at program start (each search shows a new one).
extern TfrmSearch* frmSearch;

} // namespace lex
