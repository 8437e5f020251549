// Form: a frameless top-level window that draws its own frame (title bar with caption,
// minimise and close buttons; a border) around a client area on which the windows place
// their controls at their designed client coordinates.
#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QPoint>
#include <QRect>
#include <QRegion>
#include <QString>
#include <QWidget>
#include <vector>

namespace lex {

// The kinds of frame: none (no edge, no title bar; the border width still surrounds the
// client area), a single fixed frame, and a frame whose border resizes the window.
enum class FormBorder { None, Single, Sizeable };

// A text painted over the title bar: top-left corner of its text cell, in window pixels.
struct TitleText {
    QPoint pos;
    QFont font;
    QColor colour;
    QString text;
};

// A colour as the form library's colours are: a fixed colour, or a system colour (a role of
// the application's palette), which stands for whatever the desktop's colour scheme gives
// that role now.
class FormColour {
  public:
    FormColour() = default;
    FormColour(const QColor& fixed) : fixed_(fixed) {}
    static FormColour System(QPalette::ColorRole role);

    bool isValid() const;
    bool isSystem() const { return system_; }
    // The colour it stands for now.
    QColor value() const;
    operator QColor() const { return value(); }

  private:
    QColor fixed_;
    bool system_ = false;
    QPalette::ColorRole role_ = QPalette::Window;
};

class Form : public QWidget {
    Q_OBJECT
  public:
    // Metrics of the frame, in pixels.
    static constexpr int EdgeWidth = 1;       // the outline of a framed window
    static constexpr int TitleBarHeight = 20; // below the top edge
    static constexpr int ResizeGrip = 5;      // least depth of the resizing border zone

    explicit Form(QWidget* parent = nullptr);

    // Outer bounds, frame included.
    int Left() const { return x(); }
    int Top() const { return y(); }
    int Width() const { return width(); }
    int Height() const { return height(); }
    void SetLeft(int left);
    void SetTop(int top);
    void SetWidth(int width);
    void SetHeight(int height);
    void SetBounds(int left, int top, int width, int height);

    // The window's designed bounds: the outer size of the last setClientSize or
    // setDesignedBounds call is the designed size, which the first showing falls back to
    // (below).
    void setDesignedBounds(int left, int top, int width, int height);
    QSize designedSize() const { return designedSize_; }

    // The client area: its size, its place in the window, and the widget that holds the
    // window's controls.
    void setClientSize(int width, int height);
    // The client area takes the extent of its visible controls, as a window that sizes
    // itself to its controls does.
    void fitClientToControls();
    int clientWidth() const;
    int clientHeight() const;
    QRect clientRect() const;
    QWidget* client() const { return client_; }

    void setBorderStyle(FormBorder style);
    FormBorder borderStyle() const { return border_; }
    // Extra border between the frame and the client area, on every side.
    void setBorderWidth(int width);
    int borderWidth() const { return borderWidth_; }

    // The background colour of the frame's border and the client area. A system colour
    // follows the application's palette when the desktop's colour scheme changes.
    void setColor(const FormColour& colour);
    QColor color() const;

    // The caption text in the title bar; also the window-manager title.
    void setSystemCaption(const QString& caption);
    const QString& systemCaption() const { return caption_; }

    // When set, the window is centred on the desktop when it is first shown.
    void setCentredOnDesktop(bool centred) { centred_ = centred; }
    bool centredOnDesktop() const { return centred_; }

    // At its first showing every window checks the bounds it was given (stored, kept or
    // designed): a window too small to hold its title bar and buttons, more than twice the
    // desktop's width or height, or whose title bar would not be reachable on the desktop
    // (once centred, for a centred window) gets its designed size and is centred instead,
    // so that no stored value can leave it unmapped or out of reach. The desktop is the
    // area of all screens together; centring keeps the window's top left corner inside it.
    static constexpr int ReachableTitleWidth = 40; // of the title bar left of its buttons
    static constexpr int ReachableTitleHeight = TitleBarHeight / 2;
    // The least size the window can have with its frame, title bar and buttons.
    QSize minimumFrameSize() const;

    // Clips the window to a rectangle of its present size with corners rounded by an
    // ellipse of cornerW by cornerH. Later size changes do not renew the outline.
    void setRoundedOutline(int cornerW, int cornerH);
    bool hasRoundedOutline() const { return cornerW_ > 0 && cornerH_ > 0; }

    // Non-client parts, in window coordinates (empty when the frame has no title bar).
    QRect titleBarRect() const;
    QRect minimizeButtonRect() const;
    QRect closeButtonRect() const;

    // Paints text over the title bar with its top-left corner at pos. Inside the
    // non-client paint hook it is drawn at once; elsewhere it is drawn when the title bar
    // next paints, and the paint after that covers it again, as the frame is redrawn (on a
    // hidden window it is not drawn at all).
    void drawTitleText(QPoint pos, const QFont& font, const QColor& colour, const QString& text);

    // What the last paint of the title bar drew over it, and how many such paints ran.
    const std::vector<TitleText>& titleTextsPainted() const { return painted_; }
    int titlePaintCount() const { return titlePaints_; }

  signals:
    // The window has become the active window.
    void activated();

  protected:
    // Runs after each paint of the frame and the caption, before pending title texts.
    virtual void nonClientPaint() {}
    // Runs after the window became active or inactive (the title bar is then repainted).
    virtual void activationChanged(bool active) { (void)active; }
    // Runs when the user starts dragging the title bar or a resizing border, before the
    // window system takes over the move or the resize.
    virtual void enteredSizeMove() {}

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

  private:
    enum class Part { None, Title, Minimize, Close, Border };
    int edge() const;
    int frameLeft() const;
    int frameTop() const;
    int frameHorizontal() const;
    int frameVertical() const;
    Qt::Edges resizeEdges(QPoint pos) const;
    Part partAt(QPoint pos) const;
    void layoutClient();
    // The part of the window the client area covers, in window coordinates.
    QRegion clientRegion() const;
    void placeAtFirstShowing();
    void centreOnDesktop();
    bool titleBarReachable() const;
    void paintFrame(QPainter& p);
    void paintTitleBar(QPainter& p);
    void paintText(QPainter& p, const TitleText& t);
    void setHover(Part part);
    // Gives the palette the window's colour as it stands now (a system colour changes).
    void applyColour();

    QWidget* client_;
    FormBorder border_ = FormBorder::Single;
    int borderWidth_ = 0;
    QString caption_;
    FormColour colour_;
    bool centred_ = false;
    QSize designedSize_;
    bool shownOnce_ = false;
    int cornerW_ = 0, cornerH_ = 0;

    QPainter* titlePainter_ = nullptr; // set while the hook runs
    std::vector<TitleText> pending_;
    std::vector<TitleText> painted_;
    int titlePaints_ = 0;

    Part hover_ = Part::None;
    Part pressed_ = Part::None;
    // Fallback dragging when the window system cannot move or resize the window itself.
    bool dragging_ = false;
    Qt::Edges dragEdges_;
    QPoint dragStart_;
    QRect dragGeometry_;
};

} // namespace lex
