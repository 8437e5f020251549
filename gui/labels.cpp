/*
 * Builds labels whose geometry follows their text and turns interface bytes into display strings.
 * A right-aligned label carries its two edges as dynamic properties, and FitCaption reads them
 * back to choose between growing left and growing right. The setters for caption and edges all end
 * in FitCaption; after a direct setText or a font change the caller must run it.
 */
#include "labels.h"

#include <algorithm>

#include "code_page.h"
#include "identity.h"
#include "lang_font.h"
#include "text.h"
#include "ui_texts.h"

namespace lex {

namespace {

// The right edge a right-aligned label keeps while its text changes, and its designed
// left edge.
const char* const kRightEdge = "rightEdge";
const char* const kDesignLeft = "designLeft";

} // namespace

QFont DesignFont(int px, bool bold) {
    QFont f = NamedFont(QStringLiteral("MS Sans Serif"), px);
    f.setBold(bold);
    return f;
}

QString UiText(const std::string& bytes) {
    // UiLang is read at each call, so a string decoded before a language switch must be made again
    // from its bytes.
    return DecodeLang(bytes, UiLang);
}

QString WithLineBreaks(const std::string& bytes) {
    return UiText(ReplaceAll(bytes, "\\n", "\n"));
}

QLabel* MakeLabel(QWidget* parent, const char* name, int left, int top, int px, bool bold,
                  int height) {
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setFont(DesignFont(px, bold));
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The width of 8 only stands in until a caption is set; FitCaption also uses it as the
    // smallest width of a left-aligned label.
    label->setGeometry(left, top, 8, height);
    return label;
}

QLabel* MakeRightLabel(QWidget* parent, const char* name, int left, int top, int rightEdge,
                       int px, bool bold, int height) {
    QLabel* label = MakeLabel(parent, name, left, top, px, bold, height);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setProperty(kRightEdge, rightEdge);
    label->setProperty(kDesignLeft, left);
    label->setGeometry(left, top, rightEdge - left, height);
    return label;
}

QLabel* MakeNoticeLabel(QWidget* parent, int left, int top, int rightEdge, int height) {
    auto* label = new QLabel(parent);
    label->setObjectName(QStringLiteral("lblNotice"));
    QFont notice = NamedFont(QStringLiteral("MS Serif"), 10);
    notice.setBold(true);
    label->setFont(notice);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setAttribute(Qt::WA_TranslucentBackground);
    SetTextColour(label, QPalette::WindowText, QColor(255, 0, 0));
    label->setProperty(kRightEdge, rightEdge);
    label->setProperty(kDesignLeft, left);
    label->setGeometry(left, top, rightEdge - left, height);
    return label;
}

void SetRightEdge(QLabel* label, int rightEdge) {
    label->setProperty(kRightEdge, rightEdge);
    FitCaption(label);
}

void SetLeftEdge(QLabel* label, int left) {
    // Setting an invalid QVariant removes the property, which sends FitCaption into its
    // left-aligned branch.
    label->setProperty(kRightEdge, QVariant());
    label->setProperty(kDesignLeft, QVariant());
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label->move(left, label->y());
    FitCaption(label);
}

void FitCaption(QLabel* label) {
    const QString text = label->text();
    int textW = 0;
    // Measures line by line, so a caption with breaks is as wide as its widest line, not as all of
    // them together.
    for (const QString& line : text.split(QLatin1Char('\n')))
        textW = std::max(textW, label->fontMetrics().horizontalAdvance(line));
    textW += 2;
    const QRect g = label->geometry();
    const QVariant right = label->property(kRightEdge);
    if (right.isValid()) {
        const int edge = right.toInt();
        // Starts from the designed left edge, not the present one, so the label shrinks back after
        // a long text. With design left 100 and edge 200, a width of 60 keeps left at 100 and one
        // of 130 moves it to 70.
        const int left = std::min(label->property(kDesignLeft).toInt(), edge - textW);
        label->setGeometry(left, g.top(), edge - left, g.height());
    } else {
        label->setGeometry(g.left(), g.top(), std::max(8, textW), g.height());
    }
}

void SetCaption(QLabel* label, const QString& text) {
    label->setText(text);
    FitCaption(label);
}

void SetTextColour(QWidget* w, QPalette::ColorRole role, const QColor& colour) {
    QPalette pal = w->palette();
    // Leaves early so that an unchanged colour causes no palette change and no repaint.
    if (pal.color(role) == colour) return;
    pal.setColor(role, colour);
    w->setPalette(pal);
}

} // namespace lex
