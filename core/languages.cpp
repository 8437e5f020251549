/*
 * Maps language numbers to codes and names, finds categories and sentence types by name, and
 * checks that each language's font is installed. Lookups scan tables from row 1, so 0 is free to
 * mean not found. The font check runs in layers: MissingFontsText collects the missing names,
 * MissingFontsMessage flattens them to bytes, and CheckFonts passes them to the current host.
 */
#include "languages.h"

#include <algorithm>
#include <array>
#include <vector>

#include "constants.h"
#include "host.h"
#include "identity.h"
#include "text.h"
#include "ui_texts.h"

namespace lex {

namespace {

// The two-letter code of language n is LangCodes[n - 1]; its number text is n with two digits.
constexpr std::array<const char*, NumLangs> LangCodes = {"en", "nl", "de", "fr", "po", "th",
                                                         "es", "it", "ch", "hi", "ru"};

bool FontIn(const std::vector<std::string>& fonts, const std::string& name) {
    return std::any_of(fonts.begin(), fonts.end(),
                       [&](const std::string& f) { return EqualsNoCaseAscii(f, name); });
}

// Without a host the list is empty, so every font name that is not blank counts as missing.
std::vector<std::string> InstalledFonts() {
    Host* host = CurrentHost();
    return host ? host->InstalledFonts() : std::vector<std::string>{};
}

} // namespace

std::string LangCodeToNum(const std::string& code) {
    for (int n = 1; n <= NumLangs; ++n)
        if (code == LangCodes[n - 1]) return TwoDigits(n);
    return "99";
}

std::string LangNumToCode(const std::string& numberText) {
    // Compared as text, so "1" without its leading zero gives "xx".
    for (int n = 1; n <= NumLangs; ++n)
        if (numberText == TwoDigits(n)) return LangCodes[n - 1];
    return "xx";
}

bool ValidLang(int L) {
    return L >= 1 && L <= NumLangs;
}

std::string UiLangName(int L) {
    // Both numbers are checked before LangName is indexed.
    return ValidLang(L) && ValidLang(UiLang) ? LangName[L][UiLang] : std::string();
}

uint8_t FindCategory(int language, const std::string& name) {
    // A blank name could otherwise match a row whose own name is empty.
    if (IsBlank(name) || !ValidLang(language)) return 0;
    const int rows = std::min(CatCount, CatRows);
    for (int k = 1; k <= rows; ++k)
        if (EqualsNoCaseAscii(CatName[k][language], name)) return static_cast<uint8_t>(k);
    return 0;
}

int FindSentType(const std::string& name) {
    if (IsBlank(name) || !ValidLang(UiLang)) return 0;
    // The smaller bound keeps the scan inside the table even if the count exceeds its rows.
    const int rows = std::min(SentTypeCount, SentTypeRows);
    for (int k = 1; k <= rows; ++k)
        if (SentTypeName[k][UiLang] == name) return k;
    return 0;
}

bool FontInstalled(const std::string& fontName) {
    return FontIn(InstalledFonts(), fontName);
}

PieceText MissingFontsText() {
    const std::vector<std::string> fonts = InstalledFonts();
    PieceText text;
    std::string list; // the names as one text, for the blank test of the list
    const int langs = std::min(LangCount, NumLangs);
    for (int L = 1; L <= langs; ++L) {
        // A language with no font name set is never reported.
        if (IsBlank(FontName[L]) || FontIn(fonts, FontName[L])) continue;
        // The first missing font brings the heading; later ones bring only a line break.
        if (IsBlank(list)) {
            list = FontName[L];
            text = PieceText().Add("The following font(s) are not installed:-\r\n");
        } else {
            list += "\r\n" + FontName[L];
            text.Add("\r\n");
        }
        text.Add(FontName[L], FontCharset[L]);
    }
    if (IsBlank(list)) return PieceText();
    text.Add("\r\nCheck " + ExePath + "README.TXT for further details");
    return text;
}

std::string MissingFontsMessage() {
    return MissingFontsText().Bytes();
}

bool CheckFonts() {
    const PieceText message = MissingFontsText();
    // No pieces means nothing is missing, as the heading comes only with a first name.
    if (message.Pieces().empty()) return true;
    // With no host nothing is shown, but the result is still false.
    if (Host* host = CurrentHost()) host->ShowFatalText(message);
    return false;
}

} // namespace lex
