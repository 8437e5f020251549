// The modeless about window: the credit lines and the version line. It keeps its place and
// size while the program runs.
#pragma once

#include <QLabel>
#include <QPlainTextEdit>
#include <string_view>

#include "chrome_form.h"

namespace lex {

inline constexpr std::string_view VersionText = "1.5";

class TfrmAbout : public ChromeForm {
    Q_OBJECT
  public:
    static constexpr int DesignLeft = 247;
    static constexpr int DesignTop = 127;
    static constexpr int DesignWidth = 273;
    static constexpr int DesignHeight = 311;

    // Creates the window and runs its creation handler; the window stays hidden.
    explicit TfrmAbout(QWidget* parent = nullptr);
    ~TfrmAbout() override;

    QPlainTextEdit* Memo1 = nullptr;
    QLabel* lblNotice = nullptr;

    void FormCreate();
    void FormClose();

  protected:
    void closeEvent(QCloseEvent* event) override;
    // The notice label keeps its distance from the right edge when the window is sized.
    void resizeEvent(QResizeEvent* event) override;

  private:
    int noticeRightGap_ = 0;
};

// An about window exists (from its creation until it closes).
extern bool AboutOpen;
// The about window while it exists.
extern TfrmAbout* frmAbout;

} // namespace lex
