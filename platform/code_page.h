// Conversion between a language's 8-bit text and Qt's strings, by the code page of the
// language's character-set number.
#pragma once

#include <QString>
#include <string>
#include <string_view>

#include "text_pieces.h"

namespace lex {

// The iconv name of the code page of a character-set number ("WINDOWS-1252" for 0, 1 and
// anything unknown; "WINDOWS-1251" for 204; "CP932" for 128 ...).
const char* CodePageName(int charset);

// Decodes bytes of that code page for display; bytes that do not decode become U+FFFD.
QString DecodeText(std::string_view bytes, int charset);

// Encodes typed text back to that code page; characters it cannot hold become "?".
std::string EncodeText(const QString& text, int charset);

// A piece of a text for the user: a language's bytes by its code page, the system's own
// text (file names, fixed English) as UTF-8, and bytes of unknown origin as UTF-8 when they
// are valid UTF-8, else as Windows-1252.
QString DecodePiece(std::string_view bytes, int charset);
QString DecodePieces(const PieceText& text);

// The same for language L (its FontCharset); L outside 1..11 uses Windows-1252.
QString DecodeLang(std::string_view bytes, int L);
std::string EncodeLang(const QString& text, int L);

} // namespace lex
