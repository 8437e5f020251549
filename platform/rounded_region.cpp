/*
 * Builds the outline as a union: two crossing bands cover the area outside the corners, and four
 * ellipses, one per corner, fill in the rounded parts.
 */
#include "rounded_region.h"

#include <algorithm>

namespace lex {

QRegion RoundedRectRegion(int width, int height, int cornerW, int cornerH) {
    if (width <= 0 || height <= 0) return {};
    const int cw = std::clamp(cornerW, 0, width);
    const int ch = std::clamp(cornerH, 0, height);
    // A size of 1 halves to 0, which leaves no corner to cut, so the plain rectangle is returned.
    if (cw < 2 || ch < 2) return QRegion(0, 0, width, height);
    QRegion region(cw / 2, 0, width - 2 * (cw / 2), height);
    region += QRegion(0, ch / 2, width, height - 2 * (ch / 2));
    region += QRegion(0, 0, cw, ch, QRegion::Ellipse);
    region += QRegion(width - cw, 0, cw, ch, QRegion::Ellipse);
    region += QRegion(0, height - ch, cw, ch, QRegion::Ellipse);
    region += QRegion(width - cw, height - ch, cw, ch, QRegion::Ellipse);
    return region;
}

} // namespace lex
