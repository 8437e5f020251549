// Labels, fonts and texts of the window designs: the design face, labels whose width follows
// their text (right-aligned ones keep their right edge), and interface texts for display.
#pragma once

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QPalette>
#include <QString>
#include <string>

namespace lex {

// The designs' own face ("MS Sans Serif", or a face of its kind) at a pixel height.
QFont DesignFont(int px, bool bold = false);

// An interface text (bytes in the interface language's code page) for display.
QString UiText(const std::string& bytes);

// The same, with the two characters "\n" standing for a line break (message 128 and
// the like).
QString WithLineBreaks(const std::string& bytes);

// A label at its designed top-left corner, in the design face, whose width follows its
// text (through SetCaption).
QLabel* MakeLabel(QWidget* parent, const char* name, int left, int top, int px, bool bold,
                  int height);

// A right-aligned label: it keeps its right edge and grows to the left with its text
// (through SetCaption), never starting right of its designed left edge.
QLabel* MakeRightLabel(QWidget* parent, const char* name, int left, int top, int rightEdge,
                       int px, bool bold, int height);

// The notice label of every window: red, bold, a small serif face, right-aligned at
// rightEdge; the window's creation gives it NoticeText.
QLabel* MakeNoticeLabel(QWidget* parent, int left, int top, int rightEdge, int height);

// Moves the right edge that a right-aligned label keeps, and refits it.
void SetRightEdge(QLabel* label, int rightEdge);

// Makes a label left-aligned at left (a right-aligned one stops keeping its right edge),
// its width following its text.
void SetLeftEdge(QLabel* label, int left);

// Sets a label's text and fits its width to it in the label's present font; a
// right-aligned label keeps its right edge.
void SetCaption(QLabel* label, const QString& text);

// Refits a label's width to its text, after its font changed.
void FitCaption(QLabel* label);

// Sets one colour of a widget's palette (nothing when it already has it).
void SetTextColour(QWidget* w, QPalette::ColorRole role, const QColor& colour);

} // namespace lex
