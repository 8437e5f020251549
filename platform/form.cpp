/*
 * Draws and runs a frameless top-level window that supplies its own edge, title bar and buttons
 * around a client widget. The frame's measures derive from the border style and border width, and
 * layoutClient fits the client into the rest whenever these or the size change. A paint draws the
 * frame and then runs the title-text hook; text requested outside a paint is queued for the next
 * one. Mouse events are first mapped to a part of the frame, which then decides between a button,
 * a move and a resize. The first showing falls back to the designed size, centred, when the window
 * could not be reached.
 */
#include "form.h"

#include <QApplication>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QScreen>
#include <QWindow>
#include <algorithm>

#include "rounded_region.h"

namespace lex {

namespace {

constexpr int kButtonWidth = 26;
constexpr int kButtonHeight = 16;
constexpr int kButtonGap = 2;
constexpr int kButtonMargin = 4;
constexpr int kCaptionLeft = 20;

const QColor kOutline(0x3c, 0x4a, 0x5e);
const QColor kActiveFrom(0x1c, 0x4a, 0x8a);
const QColor kActiveTo(0x4b, 0x86, 0xc6);
const QColor kInactiveFrom(0x5f, 0x6b, 0x7a);
const QColor kInactiveTo(0x85, 0x90, 0x9d);
const QColor kCloseHover(0xd9, 0x3b, 0x3b);

// The pixels of region that keep all four neighbours inside it: the region without the ring
// of pixels along its edge.
QRegion Inner(const QRegion& region) {
    // A pixel stays only if all four copies shifted by one still cover it: a 10 by 10 square
    // leaves the 8 by 8 square in its middle.
    QRegion inner = region;
    for (QPoint step : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)})
        inner &= region.translated(step);
    return inner;
}

// The area of all screens together.
QRegion DesktopRegion() {
    QRegion desk;
    for (const QScreen* s : QGuiApplication::screens())
        desk += s->geometry();
    return desk;
}

bool SameText(const TitleText& a, const TitleText& b) {
    return a.pos == b.pos && a.text == b.text && a.colour == b.colour && a.font == b.font;
}

} // namespace

Form::Form(QWidget* parent) : QWidget(parent, Qt::Window | Qt::FramelessWindowHint) {
    client_ = new QWidget(this);
    client_->setObjectName(QStringLiteral("client"));
    client_->setAutoFillBackground(true); // the frame's paints then leave it alone
    client_->setBackgroundRole(QPalette::Window);
    // Without tracking, Qt reports moves only while a button is held, and neither the resize
    // cursors nor the button highlight would follow the pointer.
    setMouseTracking(true);
    layoutClient();
}

void Form::SetLeft(int left) {
    move(left, y());
}
void Form::SetTop(int top) {
    move(x(), top);
}
void Form::SetWidth(int width) {
    SetBounds(x(), y(), width, height());
}
void Form::SetHeight(int height) {
    SetBounds(x(), y(), width(), height);
}
void Form::SetBounds(int left, int top, int width, int height) {
    setGeometry(left, top, width, height);
    layoutClient(); // a hidden window gets its resize event only when shown
}

int Form::edge() const {
    return border_ == FormBorder::None ? 0 : EdgeWidth;
}
int Form::frameLeft() const {
    return edge() + borderWidth_;
}
int Form::frameTop() const {
    return edge() + (border_ == FormBorder::None ? 0 : TitleBarHeight) + borderWidth_;
}
int Form::frameHorizontal() const {
    return 2 * (edge() + borderWidth_);
}
// frameTop already counts the title bar and the upper edge and border, so only the lower edge and
// border are added.
int Form::frameVertical() const {
    return frameTop() + edge() + borderWidth_;
}

// Adds the frame to the client size and records the outer size as the design, which the first
// showing accepts even below the minimum. Set the border style and width beforehand: they do not
// resize the window, so a later change takes its space from the client.
void Form::setClientSize(int width, int height) {
    resize(width + frameHorizontal(), height + frameVertical());
    designedSize_ = size();
    layoutClient();
}

// Shrinks or grows the client to the right and bottom ends of its controls; with no control to
// count, both ends are 0 and so is the client.
void Form::fitClientToControls() {
    QWidget* c = client();
    int right = 0;
    int bottom = 0;
    for (QObject* child : c->children()) {
        auto* w = qobject_cast<QWidget*>(child);
        // isVisibleTo asks whether the control would show if the client did, so the fit also works
        // on a form that is still hidden. Separate windows owned by the client do not count.
        if (!w || w->isWindow() || !w->isVisibleTo(c)) continue;
        // QRect::right() is the last column inside, so a control at x 10 with width 50 has right()
        // 59 and ends at 60.
        right = std::max(right, w->geometry().right() + 1);
        bottom = std::max(bottom, w->geometry().bottom() + 1);
    }
    if (right != clientWidth() || bottom != clientHeight()) setClientSize(right, bottom);
}

// Takes outer measures, frame included, whereas setClientSize takes the inner ones.
void Form::setDesignedBounds(int left, int top, int width, int height) {
    SetBounds(left, top, width, height);
    designedSize_ = size();
}

// Leaves room for both buttons and 40 pixels of title beside them, and 8 pixels of client height.
// The same limit holds for resizing by drag and for the size check at the first showing.
QSize Form::minimumFrameSize() const {
    return {frameHorizontal() + 2 * kButtonWidth + 40, frameVertical() + 8};
}

int Form::clientWidth() const {
    return std::max(0, width() - frameHorizontal());
}
int Form::clientHeight() const {
    return std::max(0, height() - frameVertical());
}
QRect Form::clientRect() const {
    return {frameLeft(), frameTop(), clientWidth(), clientHeight()};
}

void Form::layoutClient() {
    client_->setGeometry(clientRect());
}

void Form::setBorderStyle(FormBorder style) {
    border_ = style;
    layoutClient();
    update();
}

void Form::setBorderWidth(int width) {
    borderWidth_ = std::max(0, width);
    layoutClient();
    update();
}

// Stores the palette role and not a colour, so value() looks the colour up anew at each call and
// follows a changed scheme.
FormColour FormColour::System(QPalette::ColorRole role) {
    FormColour colour;
    colour.system_ = true;
    colour.role_ = role;
    return colour;
}

bool FormColour::isValid() const {
    return system_ || fixed_.isValid();
}

QColor FormColour::value() const {
    return system_ ? QApplication::palette().color(role_) : fixed_;
}

void Form::setColor(const FormColour& colour) {
    colour_ = colour;
    applyColour();
}

void Form::applyColour() {
    if (!colour_.isValid()) return;
    // Only system colours are applied again on a palette change, so only they need the early
    // return below. The brush must also be set in this palette itself: an equal colour that is
    // merely inherited does not count as applied.
    const QColor now = colour_.value();
    // Setting the palette sends a palette change of its own: nothing to do once it holds.
    if (colour_.isSystem() && palette().isBrushSet(QPalette::Active, QPalette::Window) &&
        palette().color(QPalette::Window) == now)
        return;
    QPalette pal = palette();
    pal.setColor(QPalette::Window, now);
    setPalette(pal);
}
QColor Form::color() const {
    return palette().color(QPalette::Window);
}

// The caption goes two ways: the window system gets it as the window's title, and caption_ is what
// paintTitleBar draws.
void Form::setSystemCaption(const QString& caption) {
    caption_ = caption;
    setWindowTitle(caption);
    update(titleBarRect());
}

// The mask is a fixed set of pixels computed from the present size and border, so this has to be
// called after both are set, and again when the size changes.
void Form::setRoundedOutline(int cornerW, int cornerH) {
    cornerW_ = cornerW;
    cornerH_ = cornerH;
    const QRegion outline = RoundedRectRegion(width(), height(), cornerW, cornerH);
    setMask(outline);
    // Where the rounded corners reach into the client area (a frame without a border width
    // beside it), the client area stops inside the frame's edge so that the edge is drawn
    // all round.
    if (border_ != FormBorder::None) {
        const QRect area = clientRect();
        // outline and area are in window coordinates, while a widget's mask counts from its own
        // corner; hence the shift back by the client's position when the mask is set.
        const QRegion inner = Inner(outline) & QRegion(area);
        if (inner != QRegion(area)) client_->setMask(inner.translated(-area.topLeft()));
    }
}

QRegion Form::clientRegion() const {
    const QRegion shape = client_->mask();
    // QWidget::mask() is empty when no mask was set, which here means the full client rectangle.
    // Otherwise the mask is moved back into window coordinates.
    return shape.isEmpty() ? QRegion(clientRect()) : shape.translated(clientRect().topLeft());
}

QRect Form::titleBarRect() const {
    if (border_ == FormBorder::None) return {};
    return {edge(), edge(), std::max(0, width() - 2 * edge()), TitleBarHeight};
}

QRect Form::closeButtonRect() const {
    const QRect bar = titleBarRect();
    if (bar.isEmpty()) return {};
    // The + 1 turns the last column inside the bar into its outer end. A bar at x 2 with width 300
    // has right() 301, so the button starts at 272, ends at 297 and leaves the four margin columns
    // 298 to 301.
    return {bar.right() + 1 - kButtonMargin - kButtonWidth,
            bar.top() + (TitleBarHeight - kButtonHeight) / 2, kButtonWidth, kButtonHeight};
}

QRect Form::minimizeButtonRect() const {
    const QRect close = closeButtonRect();
    if (close.isEmpty()) return {};
    return close.translated(-(kButtonWidth + kButtonGap), 0);
}

Qt::Edges Form::resizeEdges(QPoint pos) const {
    Qt::Edges edges;
    if (border_ != FormBorder::Sizeable) return edges;
    // The grip at the sides and the bottom is at least ResizeGrip wide and grows with a broader
    // border.
    const int side = std::max(ResizeGrip, edge() + borderWidth_);
    const int top = edge() + 2; // a thin strip, so that the title bar still drags
    // The four tests are independent, so a position near a corner sets two flags, which then mean
    // a diagonal resize.
    if (pos.x() < side) edges |= Qt::LeftEdge;
    if (pos.x() >= width() - side) edges |= Qt::RightEdge;
    if (pos.y() < top) edges |= Qt::TopEdge;
    if (pos.y() >= height() - side) edges |= Qt::BottomEdge;
    return edges;
}

// The order decides where areas overlap: the resize strip wins over the title bar, and the buttons
// must come before the title bar that contains them.
Form::Part Form::partAt(QPoint pos) const {
    if (resizeEdges(pos)) return Part::Border;
    if (closeButtonRect().contains(pos)) return Part::Close;
    if (minimizeButtonRect().contains(pos)) return Part::Minimize;
    if (titleBarRect().contains(pos)) return Part::Title;
    return Part::None;
}

void Form::drawTitleText(QPoint pos, const QFont& font, const QColor& colour, const QString& text) {
    TitleText t{pos, font, colour, text};
    // titlePainter_ is set only while paintEvent runs the hook. The text is then drawn at once and
    // noted in painted_, so that an equal queued text is not drawn a second time.
    if (titlePainter_) {
        paintText(*titlePainter_, t);
        painted_.push_back(std::move(t));
        return;
    }
    // Nothing shows on a hidden window; its first paint runs the hook anyway.
    if (!isVisible()) return;
    // An equal text that is still waiting is not queued twice, so repeated calls between two
    // paints do not pile up.
    if (std::any_of(pending_.begin(), pending_.end(),
                    [&](const TitleText& p) { return SameText(p, t); }))
        return;
    const QFontMetrics fm(font);
    update(QRect(pos, QSize(fm.horizontalAdvance(text) + 2, fm.height() + 1)));
    pending_.push_back(std::move(t));
}

void Form::paintText(QPainter& p, const TitleText& t) {
    p.save();
    p.setFont(t.font);
    p.setPen(t.colour);
    const QFontMetrics fm(t.font);
    // pos is the top left corner of the text, but drawText expects the baseline: with an ascent of
    // 11, a text at y 5 is drawn at y 16.
    p.drawText(t.pos + QPoint(0, fm.ascent()), t.text);
    p.restore();
}

void Form::paintEvent(QPaintEvent* event) {
    const QRegion nonClient = QRegion(rect()) - clientRegion();
    // A repaint confined to the client area ends here, with the hook not run and the queued texts
    // still waiting.
    if (!event->region().intersects(nonClient)) return;
    QPainter p(this);
    // paintFrame narrows the clip and paintTitleBar changes font and pen; the saved state keeps
    // all of that away from the title texts drawn afterwards.
    p.save();
    paintFrame(p);
    paintTitleBar(p);
    p.restore();

    ++titlePaints_;
    painted_.clear();
    titlePainter_ = &p;
    nonClientPaint();
    titlePainter_ = nullptr;
    // Queued texts come after the hook, so they lie on top, and those the hook has just drawn are
    // left out.
    for (const TitleText& t : pending_) {
        const bool again = std::any_of(painted_.begin(), painted_.end(),
                                       [&](const TitleText& d) { return SameText(d, t); });
        if (again) continue;
        paintText(p, t);
        painted_.push_back(t);
    }
    // A queued text is drawn for one paint only; at later paints it is up to the hook to draw it
    // again.
    pending_.clear();
}

void Form::paintFrame(QPainter& p) {
    if (border_ == FormBorder::None) {
        p.fillRect(rect(), color());
        return;
    }
    // The edge is the ring of pixels just inside the window's outline, so that it follows
    // the rounded corners pixel for pixel.
    const QRegion outline = hasRoundedOutline() ? mask() : QRegion(rect());
    p.fillRect(rect(), kOutline);
    // The second fill leaves a ring one pixel wide in the outline colour. The clip stays in force
    // for the title bar too, so the bar cannot paint over the ring.
    p.setClipRegion(Inner(outline), Qt::IntersectClip);
    p.fillRect(rect(), color());
}

void Form::paintTitleBar(QPainter& p) {
    const QRect bar = titleBarRect();
    if (bar.isEmpty()) return;
    const bool active = isActiveWindow();
    QLinearGradient fill(bar.topLeft(), bar.topRight());
    fill.setColorAt(0, active ? kActiveFrom : kInactiveFrom);
    fill.setColorAt(1, active ? kActiveTo : kInactiveTo);
    p.fillRect(bar, fill);

    const QRect minimize = minimizeButtonRect();
    QFont captionFont = QApplication::font();
    captionFont.setBold(true);
    captionFont.setPixelSize(12);
    p.setFont(captionFont);
    p.setPen(Qt::white);
    const QRect captionRect(kCaptionLeft, bar.top(), minimize.left() - 4 - kCaptionLeft,
                            bar.height());
    // In a very narrow window captionRect can get a negative width, so elidedText is given at
    // least 0.
    const QString shown =
        p.fontMetrics().elidedText(caption_, Qt::ElideRight, std::max(0, captionRect.width()));
    p.drawText(captionRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, shown);

    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    for (Part part : {Part::Minimize, Part::Close}) {
        const QRect r = part == Part::Close ? closeButtonRect() : minimize;
        // A pressed button stays lit while the pointer is dragged off it, until the mouse button
        // is released.
        const bool hot = hover_ == part || pressed_ == part;
        if (hot) {
            QColor back = part == Part::Close ? kCloseHover : QColor(255, 255, 255, 60);
            if (pressed_ == part) back = back.darker(120);
            p.setPen(Qt::NoPen);
            p.setBrush(back);
            p.drawRoundedRect(QRectF(r), 3, 3);
        }
        p.setPen(QPen(Qt::white, 1.6, Qt::SolidLine, Qt::RoundCap));
        const QPointF c = QRectF(r).center();
        if (part == Part::Close) {
            p.drawLine(c + QPointF(-4, -4), c + QPointF(4, 4));
            p.drawLine(c + QPointF(-4, 4), c + QPointF(4, -4));
        } else {
            p.drawLine(c + QPointF(-4, 4), c + QPointF(4, 4));
        }
    }
    p.restore();
}

void Form::resizeEvent(QResizeEvent* event) {
    layoutClient();
    QWidget::resizeEvent(event);
}

void Form::showEvent(QShowEvent* event) {
    // Spontaneous show events come from the window system, for example when a minimized window
    // returns. They, and later calls of show(), must not move the window from where the user left
    // it.
    if (!event->spontaneous() && !shownOnce_) {
        shownOnce_ = true;
        placeAtFirstShowing();
    }
    QWidget::showEvent(event);
}

void Form::placeAtFirstShowing() {
    const QRect desk = DesktopRegion().boundingRect();
    if (desk.isEmpty()) return;
    const QSize least = minimumFrameSize();
    // The designed size passes unchecked. Another size needs at least the minimum and at most
    // twice the desktop each way: on a desktop of 1920 by 1080, up to 3840 by 2160.
    const bool usableSize =
        size() == designedSize_ || (width() >= least.width() && height() >= least.height() &&
                                    width() <= 2 * desk.width() && height() <= 2 * desk.height());
    if (usableSize) {
        // Centring comes before the test, as it can bring a window into reach whose given position
        // was off the screens.
        if (centred_) centreOnDesktop();
        if (titleBarReachable()) return;
    }
    // The bounds given would hide the window: its design, centred.
    QSize fallback = designedSize_;
    // Without a recorded design the current size is raised to the minimum and then cut to the
    // desktop, so the desktop has the last word.
    if (!fallback.isValid()) fallback = size().expandedTo(least).boundedTo(desk.size());
    // The size is set first because centreOnDesktop computes the position from the window's width
    // and height.
    SetBounds(x(), y(), fallback.width(), fallback.height());
    centreOnDesktop();
}

void Form::centreOnDesktop() {
    const QRect desk = DesktopRegion().boundingRect();
    // The maximum keeps a window larger than the desktop at its left and top edge: 1200 pixels on
    // a desktop 1000 wide would give -100 and is placed at 0.
    move(std::max(desk.left(), desk.left() + (desk.width() - width()) / 2),
         std::max(desk.top(), desk.top() + (desk.height() - height()) / 2));
}

bool Form::titleBarReachable() const {
    // Where a press starts a move: the title bar left of its buttons (for a window without
    // a title bar, its top strip).
    QRect grab = titleBarRect();
    if (grab.isEmpty())
        grab = QRect(0, 0, width(), std::min(height(), TitleBarHeight));
    else if (const QRect buttons = minimizeButtonRect(); !buttons.isEmpty())
        grab.setRight(buttons.left() - 1);
    // pos() moves the strip into desktop coordinates. It is compared with the screens themselves
    // and not their bounding rectangle, because screens of unequal size leave corners in which
    // nothing shows.
    const QRegion onDesktop = DesktopRegion() & QRegion(grab.translated(pos()));
    for (const QRect& r : onDesktop)
        if (r.width() >= ReachableTitleWidth && r.height() >= ReachableTitleHeight) return true;
    return false;
}

void Form::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // The application's palette changed (the desktop's colour scheme): a system colour
    // takes its new value.
    if (event->type() == QEvent::PaletteChange && colour_.isSystem()) applyColour();
    // The bar's gradient depends on activation, so it is repainted either way. The hook runs on
    // gain and on loss and before the signal, which is emitted on gain only.
    if (event->type() == QEvent::ActivationChange) {
        update(titleBarRect());
        const bool active = isActiveWindow();
        activationChanged(active);
        if (active) emit activated();
    }
}

void Form::setHover(Part part) {
    // Only the two buttons have a highlighted look, so the title bar and the border count as no
    // hover.
    if (part == Part::Title || part == Part::Border) part = Part::None;
    // Mouse moves arrive in quick succession; without this return each of them would repaint the
    // buttons.
    if (part == hover_) return;
    hover_ = part;
    update(minimizeButtonRect().united(closeButtonRect()));
}

void Form::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
    const QPoint pos = event->position().toPoint();
    const Part part = partAt(pos);
    switch (part) {
    case Part::Minimize:
    case Part::Close:
        // A press only arms the button; the action waits for the release.
        pressed_ = part;
        update(minimizeButtonRect().united(closeButtonRect()));
        break;
    case Part::Title:
    case Part::Border: {
        const Qt::Edges edges = part == Part::Border ? resizeEdges(pos) : Qt::Edges();
        enteredSizeMove();
        QWindow* w = windowHandle();
        // The window system is asked to run the move or resize. If there is no window handle or it
        // declines, the start position and geometry are recorded and mouseMoveEvent does the work.
        const bool system = w && (edges ? w->startSystemResize(edges) : w->startSystemMove());
        if (!system) {
            dragging_ = true;
            dragEdges_ = edges;
            dragStart_ = event->globalPosition().toPoint();
            dragGeometry_ = geometry();
        }
        break;
    }
    case Part::None:
        break;
    }
    event->accept();
}

void Form::mouseMoveEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    if (dragging_) {
        // Measured in screen coordinates, since positions relative to the window would shift as
        // the window itself moves.
        const QPoint delta = event->globalPosition().toPoint() - dragStart_;
        // Each step starts from the geometry at the press and applies the whole distance, so a
        // drag past the limit and back brings the edge under the pointer again.
        QRect g = dragGeometry_;
        if (!dragEdges_) {
            g.moveTopLeft(g.topLeft() + delta);
        } else {
            // The limits hold the opposite edge still: with g.right() at 299 and minW at 120, the
            // left edge stops at 179.
            const int minW = minimumFrameSize().width();
            const int minH = minimumFrameSize().height();
            if (dragEdges_ & Qt::LeftEdge)
                g.setLeft(std::min(g.left() + delta.x(), g.right() - minW));
            if (dragEdges_ & Qt::RightEdge)
                g.setRight(std::max(g.right() + delta.x(), g.left() + minW));
            if (dragEdges_ & Qt::TopEdge)
                g.setTop(std::min(g.top() + delta.y(), g.bottom() - minH));
            if (dragEdges_ & Qt::BottomEdge)
                g.setBottom(std::max(g.bottom() + delta.y(), g.top() + minH));
        }
        setGeometry(g);
        return;
    }
    const Qt::Edges edges = resizeEdges(pos);
    // Comparing with both flags is needed for the corners; a test for nonzero would already be met
    // by a single edge.
    if ((edges & (Qt::LeftEdge | Qt::TopEdge)) == (Qt::LeftEdge | Qt::TopEdge) ||
        (edges & (Qt::RightEdge | Qt::BottomEdge)) == (Qt::RightEdge | Qt::BottomEdge))
        setCursor(Qt::SizeFDiagCursor);
    else if ((edges & (Qt::RightEdge | Qt::TopEdge)) == (Qt::RightEdge | Qt::TopEdge) ||
             (edges & (Qt::LeftEdge | Qt::BottomEdge)) == (Qt::LeftEdge | Qt::BottomEdge))
        setCursor(Qt::SizeBDiagCursor);
    else if (edges & (Qt::LeftEdge | Qt::RightEdge))
        setCursor(Qt::SizeHorCursor);
    else if (edges & (Qt::TopEdge | Qt::BottomEdge))
        setCursor(Qt::SizeVerCursor);
    else
        unsetCursor();
    setHover(partAt(pos));
}

void Form::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return QWidget::mouseReleaseEvent(event);
    dragging_ = false;
    const Part pressed = pressed_;
    // Cleared before close() or showMinimized() runs, so that the button is not still drawn as
    // pressed when the window comes back.
    pressed_ = Part::None;
    update(minimizeButtonRect().united(closeButtonRect()));
    // The release counts only over the button that was pressed, so sliding off it before letting
    // go cancels the action.
    if (pressed != Part::None && partAt(event->position().toPoint()) == pressed) {
        if (pressed == Part::Close)
            close();
        else if (pressed == Part::Minimize)
            showMinimized();
    }
    event->accept();
}

void Form::leaveEvent(QEvent* event) {
    // No further move event tells that the pointer is outside the window, so the highlight is
    // taken away here.
    setHover(Part::None);
    QWidget::leaveEvent(event);
}

} // namespace lex
