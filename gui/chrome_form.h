// The window dressing that every window of both programs shares: the rounded outline, the
// title painted in the interface language's font when that language needs it, the mark
// that the user moved or sized the window, and combo items drawn in their language's font.
#pragma once

#include <QColor>
#include <QComboBox>
#include <QPainter>
#include <QRect>
#include <QString>
#include <string>

#include "form.h"

namespace lex {

// The language whose font the combo item being drawn gets (shared by all windows).
extern int DrawLang;

// When a window paints its own title instead of showing it as the system caption.
enum class TitleRule {
    CharsetAboveOne,    // FontCharset[UiLang] > 1 (most windows)
    InterfaceLanguage6, // UiLang = 6, whatever its character set (the test-set window)
    Never,              // the splash, search and about windows
};

class ChromeForm : public Form {
    Q_OBJECT
  public:
    static constexpr int CornerW = 15;
    static constexpr int CornerH = 15;
    // Where the painted title stands on the title bar, and its pixel height (that of a
    // fresh canvas font).
    static constexpr QPoint CaptionTextPos{20, 2};
    static constexpr int CaptionTextPixels = 11;

    explicit ChromeForm(QWidget* parent = nullptr);

    // The window's full title text, in the interface language's code page.
    std::string CaptionText;
    // The creation handler is running; bounds applied meanwhile are no user move.
    bool InCreate = false;
    // The user has started moving or sizing the window since its creation.
    bool Moved = false;

    // Gives the window its rounded outline at its present size (corners CornerW by
    // CornerH unless given). Made once per window: later calls change nothing.
    void RoundedOutline();
    void RoundedOutline(int cornerW, int cornerH);

    void setTitleRule(TitleRule rule) { titleRule_ = rule; }
    TitleRule titleRule() const { return titleRule_; }
    // The window's painting test, made with the interface language current now.
    bool PaintsOwnTitle() const;

    // The title rule: with the painting test holding, empties the system caption and
    // paints CaptionText at once; otherwise shows CaptionText as the system caption.
    void ApplyTitle();

    // Paints Text (bytes in Lang's code page) on the title bar at CaptionTextPos in the
    // font of Lang.
    void DrawCaptionText(int Lang, const QColor& Colour, const std::string& Text);

    // Handlers of the frame's paint, its activation change and the start of a move or
    // size loop.
    void WMNCPaint();
    void WMNCACTIVATE();
    void WMEnterSizeMove();

    // Draws item Index of Sender on canvas in Rect: the canvas's font, brush and pen are
    // those the list set up (selection colours included); the face becomes that of the
    // combo's language, which is stored in DrawLang.
    void cbDrawItem(QComboBox* Sender, int Index, const QRect& Rect, QPainter& canvas);
    // The language of a combo's items by its object name: "cbLevel", "cbCat" and "cbType"
    // hold interface texts; any other is asked of AnswerComboLang, and falls back to the
    // interface language when that gives no language.
    int ComboLang(const QString& name) const;
    // Has Sender's list and its closed box drawn by cbDrawItem; its list shows as many items
    // at once as its drop-down count (maxVisibleItems) says, with a scroll bar for the rest.
    void OwnerDrawCombo(QComboBox* combo);

  protected:
    // The language of the window's answer combo of that name (0: none).
    virtual int AnswerComboLang(const QString& name) const;

    void nonClientPaint() override { WMNCPaint(); }
    void activationChanged(bool) override { WMNCACTIVATE(); }
    void enteredSizeMove() override { WMEnterSizeMove(); }

  private:
    TitleRule titleRule_ = TitleRule::CharsetAboveOne;
    bool outlineMade_ = false;
};

} // namespace lex
