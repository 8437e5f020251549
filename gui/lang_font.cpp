/*
 * Turns a font name or a language number into a QFont that names an installed family where there
 * is one. Both LangFont forms meet in the one taking a base font, which decodes the language's
 * face name and passes it to FontFamilies.
 */
#include "lang_font.h"

#include "code_page.h"
#include "languages.h"
#include "system_services.h"
#include "ui_texts.h"

namespace lex {

namespace {

QStringList Candidates(const QString& name) {
    // The wanted name stays first in its own spelling; only the lookup ignores case. "Tahoma"
    // gives Tahoma, Liberation Sans, DejaVu Sans, and an unlisted name gives just itself.
    QStringList families{name};
    const QString key = name.toLower();
    if (key == QLatin1String("courier new") || key == QLatin1String("courier"))
        families << QStringLiteral("Liberation Mono") << QStringLiteral("DejaVu Sans Mono");
    else if (key == QLatin1String("ms sans serif") || key == QLatin1String("tahoma") ||
             key == QLatin1String("arial") || key == QLatin1String("eras medium itc"))
        families << QStringLiteral("Liberation Sans") << QStringLiteral("DejaVu Sans");
    else if (key == QLatin1String("times new roman") || key == QLatin1String("ms serif"))
        families << QStringLiteral("Liberation Serif") << QStringLiteral("DejaVu Serif");
    return families;
}

} // namespace

QStringList FontFamilies(const QString& name) {
    const QStringList candidates = Candidates(name);
    for (const QString& family : candidates)
        if (FontFamilyInstalled(family)) return QStringList{family};
    return candidates;
}

QFont NamedFont(const QString& name, int pixelHeight) {
    QFont font;
    font.setFamilies(FontFamilies(name));
    font.setPixelSize(pixelHeight);
    return font;
}

QFont LangFont(int L, int pixelHeight) {
    QFont font;
    font.setPixelSize(pixelHeight);
    return LangFont(L, font);
}

QFont LangFont(int L, const QFont& base) {
    // Must come before FontName[L], which is indexed by the language number.
    if (!ValidLang(L)) return base;
    QFont font = base;
    // The name is stored in the language's own code page, like its texts.
    font.setFamilies(FontFamilies(DecodeLang(FontName[L], L)));
    return font;
}

} // namespace lex
