// Fonts of the languages' texts and of the window designs.
#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

namespace lex {

// The families to ask for when a font is wanted by name: the name itself, then, for the
// Windows faces of the window designs that Linux lacks, faces of the same kind. Of these,
// only the first that is installed is asked for (all of them when none is): the font
// database settles on that one anyway, and a face it lacks would make it search every font
// for a substitute first.
QStringList FontFamilies(const QString& name);

// A font asked for by name, with those fallbacks, at a pixel height.
QFont NamedFont(const QString& name, int pixelHeight);

// The font of language L: FontName[L] at a pixel height.
QFont LangFont(int L, int pixelHeight);

// base with the face of language L (its size and style kept); base itself for a number
// outside 1..11.
QFont LangFont(int L, const QFont& base);

} // namespace lex
