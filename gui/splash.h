// The splash window that stands on the screen while a program loads its dictionaries and
// shows the load's progress.
#pragma once

#include <QLabel>
#include <QProgressBar>
#include <QWidget>
#include <string>

#include "chrome_form.h"
#include "host.h"

namespace lex {

class TfrmSplash : public ChromeForm, public SplashView {
    Q_OBJECT
  public:
    static constexpr int SplashCorner = 60;
    static constexpr int DefaultBarMax = 12000;

    explicit TfrmSplash(QWidget* parent = nullptr);
    ~TfrmSplash() override;

    // The design's controls.
    QWidget* Shape1 = nullptr;
    QLabel* Logo = nullptr;
    QLabel* lblNotice = nullptr;
    QLabel* Progress1 = nullptr;
    QLabel* Progress2 = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QLabel* Label1 = nullptr;

    // What the load writes; texts are bytes in the code page of the font's character set.
    void SetLabel1(const std::string& text) override;
    void SetProgress1Font(const std::string& fontName, int charset) override;
    void SetProgress1(const std::string& text) override;
    void SetProgress2Font(const std::string& fontName, int charset) override;
    void SetProgress2(const std::string& text) override;
    void SetBarMax(int max) override;
    void SetBarPos(int pos) override;
    void SetLoadProgress(int n, int max) override;
    void Flush() override;

    // The bar's bounds and position as last set (the widget may show them adjusted).
    int barMin() const { return barMin_; }
    int barMax() const { return barMax_; }
    int barPos() const { return barPos_; }

  private:
    void FormCreate();
    void ShowBar();

    std::string progress1Font_, progress2Font_;
    int progress1Charset_ = 0;
    int progress2Charset_ = 0;
    int barMin_ = 0;
    int barMax_ = 0;
    int barPos_ = 0;
    // The load sets the counter and the bar at every line: they reach the widgets at the
    // next Flush, when the window can paint anyway. The load's counter is kept as its two
    // numbers and written out then.
    std::string pendingProgress2_;
    bool progress2Pending_ = false;
    bool barPosPending_ = false;
    int loadCount_ = 0, loadMax_ = 0;
    bool loadCountPending_ = false;
};

// The splash window while it exists (one per run).
extern TfrmSplash* frmSplash;

// Takes the splash window down once the dictionaries are loaded: when SplashShown is set,
// it is cleared and the window hidden and freed.
void FreeSplash();

} // namespace lex
