// Language numbers and codes, category and sentence-type lookup by name, and the font check.
#pragma once

#include <cstdint>
#include <string>

#include "text_pieces.h"

namespace lex {

// "en" -> "01" ... "ru" -> "11"; any other text -> "99".
std::string LangCodeToNum(const std::string& code);
// "01" -> "en" ... "11" -> "ru"; any other text -> "xx".
std::string LangNumToCode(const std::string& numberText);

// True for 1..11: a language number that may index the per-language tables.
bool ValidLang(int L);

// The name of language L in the interface language (LangName); empty when L or the
// interface language is no language number.
std::string UiLangName(int L);

// Category number whose name in language `language` equals name (ASCII case-blind);
// 0 when name is blank or not found.
uint8_t FindCategory(int language, const std::string& name);
// Sentence-type number whose name in the interface language equals name exactly; 0 if none.
int FindSentType(const std::string& name);

// Whether the host's list of installed screen fonts holds the name (case-blind).
bool FontInstalled(const std::string& fontName);

// The message naming the missing fonts, or "" when every language's font is installed.
std::string MissingFontsMessage();
// The same in pieces: each font name in the code page of its language's texts file, the
// fixed English and the program folder as the system's own text.
PieceText MissingFontsText();
// Checks every language's font. When one is missing, hands the message to the host, which
// shows it and ends the program; returns false in that case (only a test host returns).
bool CheckFonts();

} // namespace lex
