#include "hint_window.h"

#include <QApplication>
#include <QToolTip>
#include <QWidget>

#include "identity.h"
#include "lang_font.h"

namespace lex {

std::string ApplicationHint;

QFont TCustHintWindow::HintFont() {
    return LangFont(UiLang, QToolTip::font());
}

void TCustHintWindow::Install() {
    const QFont font = HintFont();
    QToolTip::hideText();
    QToolTip::setFont(font);
    // A hint window that is still fading out would be shown again for the next hint: it
    // takes the new font too.
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->inherits("QTipLabel")) top->setFont(font);
}

} // namespace lex
