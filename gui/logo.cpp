/*
 * Paints the logo from vector shapes in design units, back to front: shadow, globe, book, letters.
 * LogoPicture sets the scale once, and the helpers draw on the same painter with fixed design
 * coordinates. Each helper sets the pens and brushes it needs, so only the clip and the transform
 * have to be right between them.
 */
#include "logo.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>

namespace lex {

namespace {

// The logo is designed on a 253 by 224 grid and scaled to the size asked for.
constexpr double kDesignW = 253;
constexpr double kDesignH = 224;

void DrawGlobe(QPainter& p) {
    const QPointF c(126.5, 88);
    const double r = 76;
    // The gradient is centred up and left of the globe's middle, which puts the light there and
    // the dark blue at the lower right.
    QRadialGradient sea(c + QPointF(-26, -30), r * 1.35);
    sea.setColorAt(0, QColor(0xa6, 0xdc, 0xff));
    sea.setColorAt(0.45, QColor(0x3d, 0x8e, 0xdb));
    sea.setColorAt(1, QColor(0x14, 0x45, 0x8c));
    p.setPen(QPen(QColor(0x12, 0x3c, 0x78), 2));
    p.setBrush(sea);
    p.drawEllipse(c, r, r);

    QPainterPath disc;
    disc.addEllipse(c, r - 1, r - 1);
    p.save();
    // Confines the grid lines and the shine to the disc, one unit inside its outline so that the
    // dark rim stays whole.
    p.setClipPath(disc);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 255, 255, 80), 1.6));
    // Meridians are ellipses of full height and shrinking width: 0 collapses to the straight
    // middle line, 0.74 is about 56 units to each side.
    for (double w : {0.0, 0.38, 0.74})
        p.drawEllipse(c, r * w, r);
    for (double k : {-0.62, -0.3, 0.0, 0.3, 0.62}) {
        const double y = c.y() + k * r;
        // Half the chord of the circle at this height: for k = 0.62 it is about 59.6 of the radius
        // 76, so the parallel ends on the rim. The max keeps the root's argument from going below
        // 0.
        const double half = std::sqrt(std::max(0.0, r * r - (k * r) * (k * r)));
        p.drawEllipse(QPointF(c.x(), y), half, half * 0.12);
    }
    QRadialGradient shine(c + QPointF(-30, -38), r * 0.7);
    shine.setColorAt(0, QColor(255, 255, 255, 110));
    shine.setColorAt(1, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(shine);
    p.drawEllipse(c, r, r);
    // Drops the clip; otherwise the book would be cut to the globe's disc.
    p.restore();
}

// One page of the open book, from the spine outwards (side -1: left, +1: right).
QPainterPath PagePath(double side, double lift) {
    // Each x is the spine plus side times an offset, so one set of numbers gives two mirrored
    // pages that meet exactly at the spine.
    const double spine = 126.5;
    QPainterPath page;
    page.moveTo(spine, 150 + lift);
    page.cubicTo(spine + side * 30, 134 + lift, spine + side * 62, 130 + lift, spine + side * 90,
                 138 + lift);
    page.lineTo(spine + side * 88, 196 + lift);
    page.cubicTo(spine + side * 62, 188 + lift, spine + side * 30, 192 + lift, spine, 206 + lift);
    page.closeSubpath();
    return page;
}

void DrawBook(QPainter& p) {
    // Cover, a little larger than the pages and below them.
    p.setPen(QPen(QColor(0x6e, 0x1d, 0x1a), 1.5));
    p.setBrush(QColor(0xb0, 0x35, 0x2e));
    QPainterPath cover;
    cover.moveTo(126.5, 158);
    cover.cubicTo(156, 142, 190, 138, 222, 146);
    cover.lineTo(220, 206);
    cover.cubicTo(188, 198, 156, 202, 126.5, 214);
    cover.cubicTo(97, 202, 65, 198, 33, 206);
    cover.lineTo(31, 146);
    cover.cubicTo(63, 138, 97, 142, 126.5, 158);
    p.drawPath(cover);

    for (double side : {-1.0, 1.0}) {
        // A larger lift lies lower, since y grows downwards. Drawing 4, then 2, then the open page
        // at 0 leaves a thin strip of each sheet showing at the bottom.
        for (double lift : {4.0, 2.0}) { // page edges under the open pages
            p.setPen(QPen(QColor(0xb8, 0xae, 0x98), 1));
            p.setBrush(QColor(0xf2, 0xec, 0xdc));
            p.drawPath(PagePath(side, lift));
        }
        // Runs from the spine outwards on either side, darkest in the fold.
        QLinearGradient paper(126.5, 0, 126.5 + side * 90, 0);
        paper.setColorAt(0, QColor(0xe6, 0xdf, 0xcc));
        paper.setColorAt(0.25, QColor(0xff, 0xfd, 0xf6));
        paper.setColorAt(1, QColor(0xfb, 0xf7, 0xea));
        p.setPen(QPen(QColor(0x9c, 0x8f, 0x74), 1.2));
        p.setBrush(paper);
        p.drawPath(PagePath(side, 0));

        p.setPen(QPen(QColor(0xb9, 0xb2, 0xa2), 1.4, Qt::SolidLine, Qt::RoundCap));
        for (int line = 0; line < 4; ++line) {
            // Lines stand at 168, 175.5, 183 and 190.5, just below the letters, whose boxes end at
            // 166.
            const double y = 168 + line * 7.5;
            const double from = side < 0 ? 126.5 - 78 : 126.5 + 46;
            const double to = side < 0 ? 126.5 - 46 : 126.5 + 78;
            p.drawLine(QPointF(from, y), QPointF(to, y));
        }
    }
}

void DrawLetters(QPainter& p) {
    QFont font;
    font.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")});
    font.setBold(true);
    font.setPixelSize(24);
    p.setFont(font);
    p.setPen(QColor(0x1c, 0x55, 0xa3));
    p.drawText(QRectF(48, 138, 60, 28), Qt::AlignCenter, QStringLiteral("Aa"));
    p.setPen(QColor(0x2e, 0x8b, 0x3e));
    p.drawText(QRectF(145, 138, 60, 28), Qt::AlignCenter, QStringLiteral("\u042F\u044F"));
}

} // namespace

QPixmap LogoPicture(QSize size) {
    QPixmap picture(size);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    // Width and height scale separately, so a size of other proportions stretches the picture to
    // fill it.
    p.scale(size.width() / kDesignW, size.height() / kDesignH);

    QRadialGradient shadow(QPointF(126.5, 212), 100);
    shadow.setColorAt(0, QColor(0, 0, 0, 70));
    shadow.setColorAt(1, QColor(0, 0, 0, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(shadow);
    p.drawEllipse(QPointF(126.5, 212), 104, 10);

    DrawGlobe(p);
    DrawBook(p);
    DrawLetters(p);
    return picture;
}

} // namespace lex
