/*
 * Shrinks a menu bar's font pixel by pixel until its visible items lie inside the bar.
 */
#include "menu_bar_font.h"

#include <QAction>
#include <QFontInfo>
#include <QMenuBar>

namespace lex {

namespace {

bool ItemsFit(const QMenuBar* bar) {
    for (QAction* action : bar->actions()) {
        if (!action->isVisible()) continue;
        const QRect item = bar->actionGeometry(action);
        if (item.isEmpty() || !bar->rect().contains(item)) return false;
    }
    return true;
}

} // namespace

void FitMenuBarFont(QMenuBar* bar, QFont font, int smallest) {
    bar->setFont(font);
    // From 12 pixels with smallest 8 it tries 11, 10, 9 and 8; the last is kept even if items
    // still do not fit.
    for (int px = QFontInfo(font).pixelSize() - 1; px >= smallest && !ItemsFit(bar); --px) {
        font.setPixelSize(px);
        bar->setFont(font);
    }
}

} // namespace lex
