/*
 * Draws the flags and button pictures as vector shapes on transparent pixmaps. Each public
 * function makes a cleared pixmap, returns it unpainted when the size is empty, and otherwise
 * scales a painter from a small design grid to the pixels asked for. From there on coordinates and
 * pen widths are in grid units. FlagPicture alone goes through a dispatcher by language number,
 * which picks stripes or a flag's own function.
 */
#include "pictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <cmath>
#include <initializer_list>
#include <utility>

namespace lex {

namespace {

// Flags are designed on a 30 by 20 grid and scaled to the size asked for.
constexpr double kW = 30;
constexpr double kH = 20;

// Stripes of equal weight (or the given weights) across the flag, top to bottom.
void HorizontalStripes(QPainter& p, std::initializer_list<std::pair<QColor, double>> stripes) {
    double total = 0;
    for (const auto& s : stripes)
        total += s.second;
    double y = 0;
    for (const auto& s : stripes) {
        // Weights are shares of their sum: 1, 1, 2, 1, 1 on a height of 20 give a middle stripe of
        // 6.67 and others of 3.33.
        const double h = kH * s.second / total;
        // The extra 0.05 runs under the next stripe, so that antialiasing leaves no see-through
        // seam between them; after the last stripe the caller's clip cuts it off.
        p.fillRect(QRectF(0, y, kW, h + 0.05), s.first);
        y += h;
    }
}

// Stripes from left to right.
void VerticalStripes(QPainter& p, std::initializer_list<std::pair<QColor, double>> stripes) {
    double total = 0;
    for (const auto& s : stripes)
        total += s.second;
    double x = 0;
    for (const auto& s : stripes) {
        // Weights 2 and 3 on a width of 30 give 12 and 18.
        const double w = kW * s.second / total;
        p.fillRect(QRectF(x, 0, w + 0.05, kH), s.first);
        x += w;
    }
}

// A five-pointed star around c with outer radius r, its first point at angle a (radians,
// 0 = straight up).
QPolygonF Star(QPointF c, double r, double a = 0) {
    QPolygonF star;
    for (int i = 0; i < 10; ++i) {
        // Even corners are the points and odd ones the notches; 0.382 is the radius ratio at which
        // the edges of a regular five-pointed star run straight through.
        const double rad = i % 2 == 0 ? r : r * 0.382;
        const double t = a + i * M_PI / 5;
        // Sine for x and minus cosine for y make angle 0 point up and let angles grow clockwise,
        // as y grows downwards.
        star << QPointF(c.x() + rad * std::sin(t), c.y() - rad * std::cos(t));
    }
    return star;
}

void UnionFlag(QPainter& p) {
    const QColor blue(0x01, 0x21, 0x69), red(0xc8, 0x10, 0x2e);
    p.fillRect(QRectF(0, 0, kW, kH), blue);
    // The order builds the borders: white diagonals, narrower red ones on them, then the upright
    // cross over both. The white bars of 6.8 under red ones of 4 leave 1.4 of white on each side.
    p.setPen(QPen(Qt::white, 4));
    p.drawLine(QPointF(0, 0), QPointF(kW, kH));
    p.drawLine(QPointF(0, kH), QPointF(kW, 0));
    p.setPen(QPen(red, 1.4));
    p.drawLine(QPointF(0, 0), QPointF(kW, kH));
    p.drawLine(QPointF(0, kH), QPointF(kW, 0));
    p.setPen(Qt::NoPen);
    p.fillRect(QRectF(0, kH / 2 - 3.4, kW, 6.8), Qt::white);
    p.fillRect(QRectF(kW / 2 - 3.4, 0, 6.8, kH), Qt::white);
    p.fillRect(QRectF(0, kH / 2 - 2, kW, 4), red);
    p.fillRect(QRectF(kW / 2 - 2, 0, 4, kH), red);
}

void PortugalFlag(QPainter& p) {
    VerticalStripes(p, {{QColor(0x04, 0x6a, 0x38), 2}, {QColor(0xda, 0x29, 0x1c), 3}});
    // 0.4 of the width is 12, the line where the 2 to 3 stripes meet, so the ring sits astride it.
    // A change of the weights must move this too.
    const QPointF c(kW * 0.4, kH / 2);
    p.setPen(QPen(QColor(0xff, 0xe9, 0x00), 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, 5, 5);
    p.setPen(QPen(Qt::white, 0.6));
    p.setBrush(QColor(0xda, 0x29, 0x1c));
    p.drawRoundedRect(QRectF(c.x() - 2.6, c.y() - 3.2, 5.2, 6), 1.5, 1.5);
    p.setBrush(QColor(0x00, 0x38, 0xa8));
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(QRectF(c.x() - 1.4, c.y() - 2, 2.8, 3.4), 0.8, 0.8);
}

void ChinaFlag(QPainter& p) {
    const QColor yellow(0xff, 0xde, 0x00);
    p.fillRect(QRectF(0, 0, kW, kH), QColor(0xde, 0x29, 0x10));
    p.setPen(Qt::NoPen);
    p.setBrush(yellow);
    p.drawPolygon(Star(QPointF(5, 5), 3));
    const QPointF small[] = {{10, 2}, {12, 4}, {12, 7}, {10, 9}};
    for (const QPointF& s : small) {
        // Turns one point of each small star towards the big one at (5, 5). atan2 counts from the
        // x axis and Star from straight up, hence the added quarter turn.
        const double toBig = std::atan2(5 - s.y(), 5 - s.x());
        p.drawPolygon(Star(s, 1, toBig + M_PI / 2));
    }
}

void IndiaFlag(QPainter& p) {
    HorizontalStripes(
        p, {{QColor(0xff, 0x99, 0x33), 1}, {Qt::white, 1}, {QColor(0x13, 0x88, 0x08), 1}});
    const QColor navy(0x00, 0x00, 0x80);
    const QPointF c(kW / 2, kH / 2);
    p.setPen(QPen(navy, 0.7));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, 2.9, 2.9);
    p.setPen(QPen(navy, 0.35));
    // Each line is a whole diameter, so 12 of them at steps of 15 degrees make 24 spokes.
    for (int i = 0; i < 12; ++i) {
        const double t = i * M_PI / 12;
        p.drawLine(c + QPointF(2.9 * std::cos(t), 2.9 * std::sin(t)),
                   c - QPointF(2.9 * std::cos(t), 2.9 * std::sin(t)));
    }
}

void DrawFlag(QPainter& p, int L) {
    // Numbers follow the language numbering 1 to 11 that FlagPicture checks; any other draws
    // nothing.
    switch (L) {
    case 1:
        UnionFlag(p);
        break;
    case 2:
        HorizontalStripes(
            p, {{QColor(0xae, 0x1c, 0x28), 1}, {Qt::white, 1}, {QColor(0x21, 0x46, 0x8b), 1}});
        break;
    case 3:
        HorizontalStripes(
            p, {{Qt::black, 1}, {QColor(0xdd, 0x00, 0x00), 1}, {QColor(0xff, 0xce, 0x00), 1}});
        break;
    case 4:
        VerticalStripes(
            p, {{QColor(0x00, 0x23, 0x95), 1}, {Qt::white, 1}, {QColor(0xed, 0x29, 0x39), 1}});
        break;
    case 5:
        PortugalFlag(p);
        break;
    case 6: {
        const QColor red(0xa5, 0x19, 0x31), blue(0x2d, 0x2a, 0x4a);
        HorizontalStripes(p, {{red, 1}, {Qt::white, 1}, {blue, 2}, {Qt::white, 1}, {red, 1}});
        break;
    }
    case 7:
        HorizontalStripes(p, {{QColor(0xaa, 0x15, 0x1b), 1},
                              {QColor(0xf1, 0xbf, 0x00), 2},
                              {QColor(0xaa, 0x15, 0x1b), 1}});
        break;
    case 8:
        VerticalStripes(
            p, {{QColor(0x00, 0x92, 0x46), 1}, {Qt::white, 1}, {QColor(0xce, 0x2b, 0x37), 1}});
        break;
    case 9:
        ChinaFlag(p);
        break;
    case 10:
        IndiaFlag(p);
        break;
    case 11:
        HorizontalStripes(
            p, {{Qt::white, 1}, {QColor(0x00, 0x39, 0xa6), 1}, {QColor(0xd5, 0x2b, 0x1e), 1}});
        break;
    default:
        break;
    }
}

QPixmap Transparent(QSize size) {
    QPixmap pm(size);
    // A new pixmap's contents are undefined, so it is cleared before anything is drawn on it.
    pm.fill(Qt::transparent);
    return pm;
}

} // namespace

QPixmap FlagPicture(int L, QSize size) {
    QPixmap pm = Transparent(size);
    // An unknown language gives a blank picture of the full size. An empty size makes a null
    // pixmap, on which a painter cannot begin.
    if (L < 1 || L > 11 || size.isEmpty()) return pm;
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.scale(size.width() / kW, size.height() / kH);
    // Cuts off what sticks out of the flag, such as the ends of the wide diagonals and the overlap
    // of the last stripe.
    p.setClipRect(QRectF(0, 0, kW, kH));
    DrawFlag(p, L);
    // A thin grey edge, so that white stripes stand out against the button.
    p.setClipping(false);
    p.setPen(QPen(QColor(0, 0, 0, 90), 0.5));
    p.setBrush(Qt::NoBrush);
    // The inset of 0.25 is half the pen's width, so the line's outer side falls exactly on the
    // flag's edge and is not cut by the pixmap.
    p.drawRect(QRectF(0.25, 0.25, kW - 0.5, kH - 0.5));
    return pm;
}

QPixmap SearchPicture(QSize size) {
    QPixmap pm = Transparent(size);
    if (size.isEmpty()) return pm;
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.scale(size.width() / 20.0, size.height() / 20.0);
    // The handle, then the lens over its end.
    p.setPen(QPen(QColor(0x5a, 0x3a, 0x1e), 3.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(12.5, 12.5), QPointF(18, 18));
    // Centred up and left of the lens's own centre at (8, 8), so that the glass looks lit from
    // there.
    QRadialGradient glass(QPointF(6.5, 6.5), 7);
    glass.setColorAt(0, QColor(0xe8, 0xf6, 0xff));
    glass.setColorAt(1, QColor(0x8c, 0xc4, 0xee));
    p.setBrush(glass);
    p.setPen(QPen(QColor(0x3c, 0x4a, 0x5e), 1.8));
    p.drawEllipse(QPointF(8, 8), 6, 6);
    p.setPen(QPen(QColor(255, 255, 255, 200), 1.2, Qt::SolidLine, Qt::RoundCap));
    // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock: this gleam
    // runs from 100 to 170 degrees, at the upper left.
    p.drawArc(QRectF(4.5, 4.5, 7, 7), 100 * 16, 70 * 16);
    return pm;
}

QPixmap SwapPicture(QSize size) {
    QPixmap pm = Transparent(size);
    if (size.isEmpty()) return pm;
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.scale(size.width() / 24.0, size.height() / 16.0);
    p.setPen(Qt::NoPen);
    // Right-pointing arrow on top, left-pointing arrow below.
    const QPolygonF right{{2, 3}, {15, 3}, {15, 0.5}, {22, 4.5}, {15, 8.5}, {15, 6}, {2, 6}};
    // The first arrow mirrored about x = 12 and moved down by 7. The heads share the rows from 7.5
    // to 8.5 but lie at opposite ends, so they do not touch.
    const QPolygonF left{{22, 10}, {9, 10}, {9, 7.5}, {2, 11.5}, {9, 15.5}, {9, 13}, {22, 13}};
    p.setBrush(QColor(0x1c, 0x6e, 0x2c));
    p.drawPolygon(right);
    p.setBrush(QColor(0x1c, 0x4a, 0x8a));
    p.drawPolygon(left);
    return pm;
}

QPixmap OkGlyph(QSize size) {
    QPixmap pm = Transparent(size);
    if (size.isEmpty()) return pm;
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.scale(size.width() / 16.0, size.height() / 16.0);
    QPainterPath tick;
    tick.moveTo(2.5, 8.5);
    tick.lineTo(6.5, 12.5);
    tick.lineTo(13.5, 3.5);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0x0a, 0x5c, 0x1a), 3.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // The same path is stroked twice, dark at 3.4 and then bright at 2, which leaves a dark rim of
    // 0.7 all round.
    p.drawPath(tick);
    p.setPen(QPen(QColor(0x2e, 0xb0, 0x3c), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(tick);
    return pm;
}

QPixmap CancelGlyph(QSize size) {
    QPixmap pm = Transparent(size);
    if (size.isEmpty()) return pm;
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.scale(size.width() / 16.0, size.height() / 16.0);
    // The loop goes over the pens, not the strokes: both dark strokes come before either bright
    // one, so no dark rim cuts through the crossing.
    for (const auto& [pen, width] :
         {std::pair{QColor(0x80, 0x10, 0x10), 3.4}, std::pair{QColor(0xe0, 0x30, 0x30), 2.0}}) {
        p.setPen(QPen(pen, width, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(3.5, 3.5), QPointF(12.5, 12.5));
        p.drawLine(QPointF(3.5, 12.5), QPointF(12.5, 3.5));
    }
    return pm;
}

QPixmap TestSheetPicture(QSize size) {
    QPixmap pm = Transparent(size);
    if (size.isEmpty()) return pm;
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.scale(size.width() / 32.0, size.height() / 32.0);
    // The sheet, its ruled lines and a tick beside the first two.
    p.setPen(QPen(QColor(0x3c, 0x4a, 0x5e), 1));
    p.setBrush(QColor(0xfd, 0xfd, 0xf4));
    // With a pen of width 1, coordinates ending in .5 cover whole grid cells, which keeps the
    // edges sharp at 32 by 32 pixels.
    p.drawRect(QRectF(4.5, 2.5, 20, 27));
    p.setPen(QPen(QColor(0x8c, 0xa8, 0xd0), 1));
    for (int line = 0; line < 5; ++line)
        p.drawLine(QPointF(11, 8.5 + 4.5 * line), QPointF(22, 8.5 + 4.5 * line));
    p.setPen(QPen(QColor(0x1c, 0x8e, 0x2c), 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(QPolygonF{{6.5, 7.5}, {8, 9}, {10, 5.5}});
    // The first tick moved down by 4.5, the spacing of the ruled lines; a new spacing has to be
    // carried over here.
    p.drawPolyline(QPolygonF{{6.5, 12}, {8, 13.5}, {10, 10}});
    // A pencil lying across the lower right corner.
    p.translate(27, 19);
    // From here the pencil is drawn upright in its own frame, with its middle near the origin and
    // its point at (0, 8.5). The turn of 40 degrees brings that point to about (21.5, 25.5) on the
    // sheet.
    p.rotate(40);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xf2, 0xb1, 0x1c));
    p.drawRect(QRectF(-2, -10, 4, 14));
    p.setBrush(QColor(0xe8, 0x8a, 0x9a));
    p.drawRect(QRectF(-2, -12.5, 4, 2.5));
    p.setBrush(QColor(0xf0, 0xd8, 0xb0));
    p.drawPolygon(QPolygonF{{-2, 4}, {2, 4}, {0, 8.5}});
    p.setBrush(QColor(0x30, 0x30, 0x30));
    // The lead shares its point with the wood and is drawn after it, so that it covers the wood's
    // tip.
    p.drawPolygon(QPolygonF{{-0.7, 7}, {0.7, 7}, {0, 8.5}});
    return pm;
}

} // namespace lex
